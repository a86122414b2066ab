#include "editor/commands/Adding.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "comics/Comic.h"
#include "editor/Editor.h"
#include "editor/commands/Removing.h"
#include "editor/panel/OpenPanel.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelView.h"
#include "editor/template/Template.h"

#include <QStringList>

namespace korvel::Adding {
namespace {

// Where new bubbles go, in fractions of the panel.
constexpr QPointF PLACE_LEFT(0.2, 0.1);
constexpr QPointF PLACE_RIGHT(0.8, 0.2);
constexpr QPointF PLACE_TOP(0.5, 0.1);
constexpr QPointF PLACE_MIDDLE(0.5, 0.5);

void drawAndRecord(Editor& editor)
{
    editor.onTimeout();
    editor.onChange();
}

void attachFreeBubble(const PanelLayers& layers, const AssetPtr& character)
{
    for (const auto& bubble : layers.dialogs()) {
        if (!bubble->target() && bubble->canAutoAttach()) {
            bubble->setTarget(character);
            bubble->invalidate();
            return;
        }
    }
}

/// Notes the setting that a set stands for, if any. True when the setting's scene comes in place of the set.
bool chooseSetting(Editor& editor, int setID, bool asBackground)
{
    const PropSetRecord* record = PropSet::getData(setID);
    const QStringList parts = record ? record->setting.split('.') : QStringList();
    if (parts.size() != 2)
        return false;
    editor.panel().setTemplateChoice(parts[0], parts[1]);
    Template::setSetting(parts[0]);
    Template::setScene(parts[1]);
    return asBackground && editor.getNumChars() <= Template::MAX_NUM_CHARS &&
           Template::addScene(editor.layers().getCharIDs());
}

void updateSpeaking(Char& character, bool notEmpty)
{
    if (character.isSpeaking() != notEmpty) {
        character.speak(notEmpty);
        character.invalidate(true);
    }
}

/// A longer text grows a bubble downwards, over the speaker that its tail points down to, and may swallow the tail in
/// the speaker's face. Such a bubble rises instead, until its lower edge stands where the tail left it before, as far
/// as the panel has room. Any bubble that now reaches past the panel's edge is moved back in, so that none of its
/// text is cut off.
void keepInSight(Editor& editor, Dialog& bubble, const std::optional<SpikePosition>& former)
{
    const QRectF panel = editor.getEditorRect();
    bool moved = false;
    const auto& drawn = bubble.getSpikePosition();
    if (bubble.target() && drawn && former && former->base && former->tip.y() > former->base->y()) {
        const QPointF lowerEdge = drawn->base ? *drawn->base : bubble.boundsIn(bubble).bottomLeft();
        const double rise = bubble.localToGlobal(lowerEdge).y() - bubble.localToGlobal(*former->base).y();
        if (rise > 0) {
            const Container& layer = *bubble.parent();
            bubble.setPosition(layer.globalToLocal(layer.localToGlobal(bubble.position()) - QPointF(0, rise)));
            moved = true;
        }
    }
    moved = keepBubbleInside(bubble, panel) || moved;
    if (!moved)
        return;
    keepInBounds(bubble, panel);
    if (bubble.target())
        bubble.invalidate(true);
}

void changeText(Editor& editor, Dialog& bubble, const QString& text)
{
    const bool isNewText = text != bubble.getText();
    if (const auto speaker = std::dynamic_pointer_cast<Char>(bubble.target());
        speaker && isNewText && Template::isActive())
        updateSpeaking(*speaker, !text.isEmpty());

    if (text.isEmpty()) {
        Removing::doDelete(editor);
    } else if (isNewText) {
        const std::optional<SpikePosition> former = bubble.getSpikePosition();
        bubble.setText(text, true);
        keepInSight(editor, bubble, former);
        Selection::getInstance().update();
        editor.onChange();
    }
}

QPointF placeOfNextBubble(const PanelLayers& layers)
{
    const QSizeF panel = PanelView::panelSize();
    const auto bubbles = layers.dialogs();
    QPointF place = PLACE_MIDDLE;
    if (bubbles.size() < 2)
        place = !bubbles.empty() && bubbles[0]->x() < panel.width() / 2 ? PLACE_RIGHT : PLACE_LEFT;
    else if (bubbles.size() == 2)
        place = PLACE_TOP;
    return {place.x() * panel.width(), place.y() * panel.height()};
}

/// The first character from the back of the scene that is in view and has nothing to say yet.
AssetPtr firstSilentChar(const PanelLayers& layers)
{
    for (const auto& character : layers.chars()) {
        if (character->isInView() && !character->hasDialogs())
            return character;
    }
    return nullptr;
}

} // namespace

void addChar(Editor& editor, int id)
{
    const auto character = Char::add({{"id", id}, {"t", Char::getData(id)["t"]}}, &editor.containerC(), true);
    if (!character)
        return;
    attachFreeBubble(editor.layers(), character);

    // The scene for the new cast records the change as it arrives. Without it, the character stays where it is.
    const auto keepAsAdded = [&editor] { drawAndRecord(editor); };
    if (!Template::isActive() || !Template::addScene(editor.layers().getCharIDs(), {}, {}, keepAsAdded))
        keepAsAdded();
}

void addProp(Editor& editor, int id, int propType, bool asBackground)
{
    if (Comic::getInstance().isPhotoEssay())
        Removing::doClear(editor, true);
    if (propType == PropBase::TYPE_PROPSET && chooseSetting(editor, id, asBackground))
        return;

    const QSizeF area = QSizeF(PanelView::panelSize()) / editor.getZoom();
    const Value entry{{"id", id},
                      {"fit", Value{{"width", area.width()}, {"height", area.height()}, {"force", false}}},
                      {"propSetType", asBackground ? PropSet::BACKGROUND : PropSet::OBJECT}};
    if (PropBase::add(entry, &editor.containerC(), propType, {.resampleNow = true}))
        drawAndRecord(editor);
}

void addDialog(Editor& editor, const QString& text)
{
    if (const auto bubble = std::dynamic_pointer_cast<Dialog>(Selection::getInstance().getActive())) {
        changeText(editor, *bubble, text);
    } else if (!text.isEmpty()) {
        PanelLayers& layers = editor.layers();
        const QPointF place = placeOfNextBubble(layers);
        Dialog::add({{"t", text}, {"x", place.x()}, {"y", place.y()}}, layers.bubbles(), true, -1,
                    firstSilentChar(layers));
        drawAndRecord(editor);
    }
}

} // namespace korvel::Adding
