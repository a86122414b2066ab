#pragma once

#include "editor/selection/SelectionButton.h"

#include <map>

namespace korvel {

class Asset;
class Dialog;
class Selection;

/// The handles of the selected speech bubble, with which its tail is attached, aimed and freed, or a recording begun.
class BubbleHandles {
public:
    static constexpr QLatin1StringView BTN_ATTACH{"icon-attach"};
    static constexpr QLatin1StringView BTN_ATTACHED{"icon-attached"};
    static constexpr QLatin1StringView BTN_DETACH{"icon-detach"};
    static constexpr QLatin1StringView BTN_RECORD{"icon-record"};

    explicit BubbleHandles(Selection& overlay) : _overlay(overlay) {}

    /// Shows the handles that the bubble and the mode call for, and places them anew whenever the bubble is drawn.
    void follow(Dialog& bubble);
    void hide();

    /// A touch that began on a handle.
    void onTouch(const Touch& touch);

private:
    void place(const Dialog& bubble);
    void show(const QString& key, QPointF stagePoint);
    void release(const QString& key, Dialog& bubble, QPointF stagePoint);

    Selection& _overlay;
    std::map<QString, std::shared_ptr<SelectionButton>> _buttons;
    Lifetime _following;
};

} // namespace korvel
