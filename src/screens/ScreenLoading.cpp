#include "screens/ScreenLoading.h"

#include "core/Shell.h"
#include "lang/L.h"
#include "runtime/controls/Header.h"
#include "ui/Pictures.h"

namespace korvel {
namespace {

constexpr int CREEP_INTERVAL_MS = 250;
constexpr double CREEP_SHARE = 0.01;

ScreenLoading* current = nullptr;

} // namespace

ScreenLoading::~ScreenLoading()
{
    retire();
}

void ScreenLoading::setProgressTotal(double total)
{
    if (current)
        current->_bar->setMaximum(total);
}

void ScreenLoading::setProgress(double value)
{
    if (!current)
        return;
    ProgressBar& bar = *current->_bar;
    bar.setValue(value <= 1 ? value : std::max(value, bar.value()));
    bar.setVisible(bar.value() > 0);
}

void ScreenLoading::onResize()
{
    const QSizeF stageSize(shell().getStageWidth(), shell().getStageHeight());
    const double side = std::max(stageSize.width(), stageSize.height());
    _banner->setSize(side, side);
    centerIn(*_banner, {{0, 0}, stageSize});
    ScreenBase::onResize();
}

void ScreenLoading::onUnload()
{
    retire();
}

void ScreenLoading::init()
{
    current = this;
    _banner = addNew<Image>(Texture::fromImage(Pictures::banner()));
    shell().hideSpinner();

    const int gap = getGap(GAP_VERTICAL_LOADING);
    LayoutGroup& column = addColumn(Layout::column(gap, Align::Stretch, gap));
    column.addNew<Header>(L::text("loading"), "korvel-bkgd-black");
    _bar = column.addNew<ProgressBar>("korvel-bkgd-black");
    setProgress(0);
    _creep.startRepeating(CREEP_INTERVAL_MS, [this] { setProgress(_bar->value() + CREEP_SHARE * _bar->maximum()); });
    onResize();
    setVisible(true);
}

void ScreenLoading::retire()
{
    _creep.stop();
    if (current == this)
        current = nullptr;
}

} // namespace korvel
