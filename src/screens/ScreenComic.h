#pragma once

#include "comics/ScrollerHost.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Header.h"
#include "ui/ScreenBase.h"
#include "ui/TrashArea.h"

namespace korvel {

/// The home of a comic task: the panel grid under a header with the title and Done, and the buttons for options and
/// help. When a panel is to be reopened at once it stays unbuilt and only asks for that panel.
class ScreenComic final : public ScreenBase, public GridHost {
public:
    ~ScreenComic() override;

    /// Both do nothing while no comic screen is built.
    static void onDone(bool reloadComic = false);
    static void reload(bool rememberScrollPosition = false);

    /// Asks for a new title, unless a gesture has put the title away. A tap on the title band does this by itself.
    void onEditTitle();

    void onResize() override;
    void onUnload() override;

    void setHeaderState(HeaderState state) override;
    void setNumber(const QString& text) override;
    TrashArea& getTrashArea() override { return *_trash; }

protected:
    void init() override;

private:
    bool reopenPanel();
    void addHeader();
    void onHeaderTouch(const TouchEvent& event);
    std::shared_ptr<Button> addCornerButton(const QString& name);
    void place();
    void finish(bool reloadComic);
    void retire();

    std::shared_ptr<Header> _header;
    std::shared_ptr<Button> _done;
    std::shared_ptr<Button> _settings;
    std::shared_ptr<Button> _help;
    std::shared_ptr<TrashArea> _trash;
    HeaderState _headerState = HeaderState::Title;
    qint64 _builtAt = 0;
};

} // namespace korvel
