/*
 * Works out the gaps that screens and popups share, and keeps a screen's one column fitted to the
 * stage. The first arrival on the stage runs init(), which may call addColumn(); after that, a new
 * size of the column or the stage leads back to centerColumn().
 */
#include "ui/ScreenBase.h"

#include "core/Shell.h"
#include "ui/UI.h"

namespace korvel {
namespace {

struct GapUnits {
    int onSmallScreens;
    int elsewhere;
};

/// By gap kind.
constexpr GapUnits GAPS[] = {{16, 72}, {16, 32}, {16, 32}, {4, 8}, {12, 24}, {12, 18}, {4, 8}};

} // namespace

ScreenBase::ScreenBase()
{
    setVisible(false);
    addedToStage.connect(this, [this] {
        // The flag is set before init() runs, so a screen that leaves the stage and returns is not
        // built twice.
        if (!std::exchange(_isBuilt, true))
            init();
    });
}

int ScreenBase::getGap(int kind)
{
    if (kind < 0 || kind >= std::ssize(GAPS))
        return 0;
    // At a scale of 1.5, GAP_OUTER_PADDING is 24 on a small screen and 108 elsewhere.
    return qRound(UI::scale() * (shell().isSmallScreen() ? GAPS[kind].onSmallScreens : GAPS[kind].elsewhere));
}

int ScreenBase::getWidthWithin(int gapKind)
{
    return std::max(0, std::min(shell().getStageWidth(), shell().getStageHeight()) - 2 * getGap(gapKind));
}

std::shared_ptr<LayoutGroup> ScreenBase::center(DisplayObjectPtr control)
{
    auto group = std::make_shared<LayoutGroup>(Layout::row(0, Align::Center));
    group->addChild(std::move(control));
    return group;
}

void ScreenBase::onResize()
{
    if (!_column)
        return;
    _column->setWidth(getContainerWidth());
    centerColumn();
}

LayoutGroup& ScreenBase::addColumn(const Layout& layout, const QString& styleName)
{
    _column = addNew<LayoutGroup>(layout, styleName);
    _column->resized.connect(this, [this] { centerColumn(); });
    _column->setWidth(getContainerWidth());
    return *_column;
}

DisplayObject* ScreenBase::hitContent(QPointF point)
{
    return hitChildren(point);
}

void ScreenBase::centerColumn()
{
    const QRectF whole(0, 0, shell().getStageWidth(), shell().getStageHeight());
    const double margin = getGap(GAP_INNER);
    // At least 1, so that the scale stays above zero on a very low stage.
    const double room = std::max(1.0, whole.height() - footerHeight() - 2 * margin);
    const double height = _column->size().height();
    _column->setScale(height > room ? room / height : 1);
    centerIn(*_column, whole);
    // Centring ignores the footer, so a tall column is moved up to clear it. On a stage 768 high
    // with a margin of 8 and a footer of 60, a column of 680 moves from 44 to 20.
    _column->setY(std::min(_column->y(), std::round(margin + room - _column->height())));
}

} // namespace korvel
