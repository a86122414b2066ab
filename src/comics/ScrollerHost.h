#pragma once

#include "runtime/data/Value.h"

#include <QRectF>
#include <QString>

namespace korvel {

class TrashArea;

/// What the panel grid asks of the comic screen.
class GridHost {
public:
    /// What the top of the screen shows. All but Title also hide the screen's buttons.
    enum class HeaderState { Title, Trash, Hidden, Number };

    virtual void setHeaderState(HeaderState state) = 0;
    /// The text for the Number state.
    virtual void setNumber(const QString& text) = 0;
    virtual TrashArea& getTrashArea() = 0;

protected:
    ~GridHost() = default;
};

/// What the panel strip asks of the editor's menu and, through it, of the editor.
class StripHost {
public:
    /// True for a column at the right, false for a row along the bottom.
    virtual bool isLandscapeScroller() const = 0;
    /// The open panel on the stage.
    virtual QRectF getEditorRect() const = 0;
    /// Pastes another panel's record into the open one.
    virtual void pastePanel(const Value& record) = 0;

protected:
    ~StripHost() = default;
};

} // namespace korvel
