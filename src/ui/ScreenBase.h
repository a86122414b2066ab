#pragma once

#include "events/Dispatcher.h"
#include "runtime/controls/LayoutGroup.h"

namespace korvel {

/// What a screen asks the root controller to do. Each action uses its own few fields.
struct ScreenAction {
    CommandName action;
    /// SELECT_PANEL: the panel, or none for a new one; the width of a new one; one of ComicPanel's targets.
    QString key = {};
    int newPanelWidth = 0;
    int targetType = 0;
    /// CHANGE: the comic's new title.
    QString text = {};
    /// CONTINUE: the web page is to load the comic anew.
    bool reload = false;
};

/// The base of the screens. A screen starts hidden, builds itself when it first arrives on the stage, and shows itself
/// when its content is ready. The class also holds the spacing that screens and popups share.
class ScreenBase : public Control {
public:
    /// The greatest width of a popup, in stage pixels.
    static constexpr int MAX_WIDTH = 640;
    /// In theme units.
    static constexpr int MID_WIDTH = 480;

    static constexpr int GAP_OUTER_PADDING = 0;
    static constexpr int GAP_OUTER_PADDING_POPUP = 1;
    static constexpr int GAP_INNER_PADDING = 2;
    static constexpr int GAP_BUTTON_GROUP = 3;
    static constexpr int GAP_VERTICAL = 4;
    static constexpr int GAP_VERTICAL_LOADING = 5;
    static constexpr int GAP_INNER = 6;

    /// In stage pixels; 0 for an unknown kind.
    static int getGap(int kind);
    /// The shorter side of the stage less that gap at both ends.
    static int getWidthWithin(int gapKind);
    /// Wraps a control so that it keeps its own width, in the middle of a column that stretches its children.
    static std::shared_ptr<LayoutGroup> center(DisplayObjectPtr control);

    Signal<ScreenAction> changed;
    /// The screen is done. The text is the action of a message's button, and empty otherwise.
    Signal<QString> completed;

    /// The stage has a new size. Centres the column, if the screen has one.
    virtual void onResize();
    /// The screen is about to be left.
    virtual void onUnload() {}

protected:
    ScreenBase();

    virtual void init() = 0;
    virtual int getContainerWidth() const { return getWidthWithin(GAP_OUTER_PADDING); }

    /// Adds the screen's column, which is getContainerWidth() wide and stays centred on the stage. It is
    /// reduced when the stage is too low for it.
    LayoutGroup& addColumn(const Layout& layout, const QString& styleName = {});
    /// The height to keep free under the column.
    virtual double footerHeight() const { return 0; }
    /// Null until then.
    LayoutGroup* column() const { return _column.get(); }

    QSizeF measure() override { return {0, 0}; }
    DisplayObject* hitContent(QPointF point) override;

private:
    void centerColumn();

    std::shared_ptr<LayoutGroup> _column;
    bool _isBuilt = false;
};

} // namespace korvel
