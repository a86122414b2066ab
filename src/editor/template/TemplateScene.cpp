/*
 * Merges a ready-made scene with the user's panel and puts the result into the editor.
 * mergedWith() builds a new record from the scene's, filling in the cast and joining the two sets
 * of bubbles by index. loadInto() gathers the old panel, replaces its content with that record,
 * and gives the new characters the expressions of the old ones before it fits the scene and
 * reports the change.
 */
#include "editor/template/TemplateScene.h"

#include "assets/characters/Char.h"
#include "comics/ComicLimits.h"
#include "core/Globals.h"
#include "editor/Editor.h"
#include "editor/panel/OpenPanel.h"
#include "editor/surface/Camera.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelView.h"
#include "utils/Utils.h"

#include <algorithm>

namespace korvel {
namespace {

// The scene sets the number of bubbles: with three in the scene and five in the panel, the last
// two texts are dropped.
Value withTexts(const Value& sceneBubbles, const Value& panelBubbles)
{
    Value bubbles = Value::list(sceneBubbles.items());
    for (qsizetype i = 0; i < bubbles.size(); ++i)
        bubbles.edit(i).set("t", panelBubbles[i]["t"].toString());
    return bubbles;
}

// Here the panel sets the number; bubbles beyond the scene's keep their own target.
Value withTargets(Value panelBubbles, const Value& sceneBubbles)
{
    for (qsizetype i = 0; i < panelBubbles.size(); ++i) {
        if (sceneBubbles[i].isObject())
            panelBubbles.edit(i).set("tgt", sceneBubbles[i]["tgt"]);
    }
    return panelBubbles;
}

void removeGlow(Value& character)
{
    // `ex` is itself an encoded object, so it is decoded, changed and encoded again; if it does
    // not decode to an object it stays as it is.
    if (Value extra = Utils::decode(character["ex"].toString()); extra.isObject())
        character.set("ex", Utils::encode(extra.set("gv", 0)));
}

void letSpeakersSpeak(const PlacedAssets& placed, const Value& bubbles)
{
    for (const Value& bubble : bubbles.items()) {
        if (const auto speaker = std::dynamic_pointer_cast<Char>(placed.getTarget(bubble["tgt"].toInt(-1))))
            speaker->speak(!bubble["t"].toString().isEmpty());
    }
}

/// The scenes are posed for people, so an animal keeps its whole pose.
void keepFace(Char& character, const Value& entry)
{
    const bool keepsPose = entry["skinType"].toInt() != Globals::HUMAN;
    if (keepsPose)
        character.body().setPositionData(Utils::decode(entry["p"].toString()));
    character.body().setExpressionData(Utils::decode(entry["e"].toString()), true, keepsPose);
}

/// The scenes are made for a panel of the default width.
void autoFitScene(Editor& editor)
{
    // A panel 1.5 times the default width enlarges the scene by 1.5; a narrower one leaves it
    // unscaled.
    const double ratio = static_cast<double>(PanelView::panelSize().width()) / ComicLimits::DEF_WIDTH;
    if (ratio > 1)
        editor.camera().scaleBy(ratio, editor.getContainer().transformTo(editor.containerC()).map(QPointF()));
}

} // namespace

Value TemplateScene::mergedWith(const PanelRecord& panel, bool isTemplateMode) const
{
    Value chars = Value::list();
    for (size_t i = 0; Value entry : record["c"].items()) {
        // An entry without a character is not placed, but keeps the bubbles' indexes right.
        entry.set("id", i < charIDs.size() ? charIDs[i++] : 0);
        if (!isTemplateMode)
            removeGlow(entry);
        chars.append(std::move(entry));
    }

    const Value bubbles = Value::list(panel.dialogs);
    Value merged = record;
    return merged.set("c", std::move(chars))
        .set("d", isTemplateMode ? withTexts(record["d"], bubbles) : withTargets(bubbles, record["d"]))
        .set("extraData", Utils::encode({{"st", setting}, {"sc", scene}}));
}

void TemplateScene::loadInto(Editor& editor, bool isTemplateMode) const
{
    // Has to precede replaceContent(), since the old texts, bubbles and faces are needed below.
    const PanelRecord before = editor.panel().gather();
    const Value merged = mergedWith(before, isTemplateMode);
    const PlacedAssets placed = editor.panel().replaceContent(merged);

    if (isTemplateMode)
        letSpeakersSpeak(placed, merged["d"]);
    // Old and new characters are paired by position, not by ID; a place without a character is
    // null and is skipped.
    for (size_t i = 0; i < std::min(placed.chars.size(), before.chars.size()); ++i) {
        if (placed.chars[i])
            keepFace(*placed.chars[i], before.chars[i]);
    }
    autoFitScene(editor);
    editor.layers().updateHashAll(true);
    editor.onChange();
}

} // namespace korvel
