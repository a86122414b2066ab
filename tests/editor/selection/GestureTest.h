#pragma once

#include "core/Globals.h"
#include "runtime/device/Clock.h"
#include "support/EditorFixture.h"

namespace korvel {

/// Real fingers on an open panel.
class GestureTest : public EditorFixture {
protected:
    /// Opens a panel of the launched app with this content, and counts what the overlay tells the editor from then on.
    void open(const Value::Items& chars, const Value::Items& props, const Value::Items& bubbles = {})
    {
        openWith(chars, props, bubbles);
        pause();
        selection().changed.connect(this, [this](const Command& command) { _notices.push_back(command.type); });
    }

    /// How often that notice has been sent since the last question.
    int takeNotices(CommandName type) { return static_cast<int>(std::erase(_notices, type)); }

    static void setMode(int mode) { Menu::getInstance().setMode(mode); }
    /// A corner of the panel that the tests leave empty.
    static QPointF emptySpot() { return editor().getEditorRect().bottomLeft() + QPointF(40, -40); }
    static QPointF onStage(const DisplayObject& object) { return object.localToGlobal({}); }

    /// Two fingers on opposite sides of `center`, at these offsets before and after.
    static void pinchAround(QPointF center, QPointF from, QPointF to)
    {
        Fingers::pinch({center - from, center + from}, {center - to, center + to});
    }

private:
    std::vector<CommandName> _notices;
};

/// Within a pixel and a half, since touches land on whole pixels.
inline testing::AssertionResult isAt(QPointF point, QPointF expected)
{
    if (QLineF(point, expected).length() <= 1.5)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << point.x() << ',' << point.y() << " is not at " << expected.x() << ','
                                       << expected.y();
}

} // namespace korvel
