/*
 * Builds panel entries as the server would send them and plays editor commands without going
 * through the menu's buttons. `openWith` swaps the content of a scene reply before the panel is
 * tapped, and `send` puts a command on the menu's `changed` signal and settles. Text entry still
 * goes through real key events and a tap.
 */
#include "support/EditorFixture.h"

#include "assets/props/PropSimple.h"

namespace korvel {

Value EditorFixture::propAt(double x, int z, int index)
{
    return {{"id", PropSimple::getAll().at(index)},
            {"x", x},
            {"y", 0},
            {"z", z},
            {"r", 0},
            {"sz", 0.1},
            {"sx", 1},
            {"sy", 1},
            {"c", 4},
            {"a", 100},
            {"s", PropBase::TYPE_PROP}};
}

Value EditorFixture::charAt(double x, int z, int id)
{
    return {{"id", id}, {"x", x}, {"y", 180}, {"z", z}, {"r", 0}, {"sz", 1}};
}

Value EditorFixture::bubbleOn(int target, const QString& text)
{
    return {{"t", text}, {"x", 100}, {"y", 20}, {"r", 0}, {"tgt", target}};
}

void EditorFixture::openWith(const Value::Items& chars, const Value::Items& props, const Value::Items& bubbles)
{
    // The change must be in place before the tap below asks for the scene; the lists are captured
    // by copy, so it does not depend on the caller's.
    server().amendReplies("loadScene", [=](Value& reply) {
        reply.set("c", Value::list(chars)).set("p", Value::list(props)).set("d", Value::list(bubbles));
    });
    tapPanel(0);
    ASSERT_EQ(screen(), SCREEN_EDIT);
}

void EditorFixture::send(CommandName type, const Value& value)
{
    send({.type = type, .value = value});
}

void EditorFixture::send(const Command& command)
{
    Menu::getInstance().changed.dispatch(command);
    settle();
}

void EditorFixture::moveTo(const AssetPtr& asset, QPointF position)
{
    selection().setActive(asset);
    asset->setPosition(position);
    // The selection catches up with the new position before listeners hear of the move. Nothing
    // settles here, so a test that needs the outcome settles itself.
    selection().update();
    selection().changed.dispatch({.type = Dispatcher::ASSET_MOVED});
}

void EditorFixture::enter(const QString& text)
{
    Fingers::type(text);
    tap("okay");
}

std::vector<double> EditorFixture::column(const Value& entries, const char* key)
{
    std::vector<double> values;
    for (const Value& entry : entries.items())
        values.push_back(entry[key].toNumber());
    return values;
}

QStringList EditorFixture::calledMethods()
{
    QStringList methods;
    for (const auto& request : server().requests()) {
        // Requests without an argument are left out; repeated calls stay, in the order they came.
        if (!request.argument.isMissing())
            methods.push_back(request.name);
    }
    return methods;
}

} // namespace korvel
