/*
 * Puts a panel record on the screen and gathers it back from there. Loading reads the record by
 * the comic's rules, then `build` empties the layers, sets the size, template choice, camera and
 * background, and places the assets last. Title, description and save time have no place in the
 * layers, so they are kept here and joined with the layers' assets when the record is gathered.
 * The dirty flag is worked out after the build, because that check asks the layers which
 * characters they hold.
 */
#include "editor/panel/OpenPanel.h"

#include "assets/AssetPool.h"
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropLibrary.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/surface/Camera.h"
#include "editor/surface/PanelBackground.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelView.h"
#include "editor/template/Template.h"
#include "lang/L.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

#include <QtMath>

#include <algorithm>

namespace korvel {
namespace {

constexpr int MAX_TITLE_LENGTH = 64;
/// The largest letters are a fifth of the panel's longer side.
constexpr int PANEL_SIZE_PER_FONT_SIZE = 5;

PanelRecord readRecord(const Value& data)
{
    const Comic& comic = Comic::getInstance();
    return PanelRecord::read(data, {.defaultSize = QSize(comic.limits().defWidth, comic.limits().defHeight),
                                    .isPhotoEssay = comic.isPhotoEssay(),
                                    .isSmallScreen = shell().isSmallScreen()});
}

/// A saved panel keeps the size that it has in the comic, whatever its record says.
void takeSize(const PanelRecord& record)
{
    const Comic& comic = Comic::getInstance();
    const int width = toInt32(record.size.width());
    const int height = toInt32(record.size.height());
    // The limit on the letters below follows the record's size even where the panel keeps its own.
    if (const auto& panel = comic.getActivePanel(); panel && (comic.getPanelKey().isEmpty() || record.resized)) {
        panel->setWidth(width);
        panel->setHeight(height);
    }
    // Whole-number division: a record of 800 by 600 gives 800 / 5 = 160, which counts only if it
    // is above the default limit.
    Dialog::setMaxFontSize(std::max(Dialog::MAX_FONT_SIZE_DEF, std::max(width, height) / PANEL_SIZE_PER_FONT_SIZE));
}

} // namespace

void OpenPanel::load(const Value& data, Source source)
{
    const PanelRecord record = readRecord(data);
    // Pasted content leaves the open panel its own title, description and save time, and
    // `needsSaving` then compares with that time.
    if (source != Source::Pasted) {
        _title = record.title;
        _description = record.description;
        _modTime = record.modTime;
    }
    build(record);
    _editor.layers().updateHashAll(true);
    // `History::restore` sets the flag from the undo entry before it loads, so working it out
    // again here would overwrite it.
    if (source != Source::Restored) {
        _dirty = needsSaving(record);
        // Only what is old goes, not the whole pool: what the last panel left and this one did not take back may still
        // serve the next one, so that going back to a panel does not draw every asset anew.
        AssetPool::getInstance().markDisused();
        PropLibrary::getInstance().purgeUnused();
    }

    if (source == Source::Pasted)
        _editor.onChange();
    else
        _editor.onOpened();
    if (Template::isActive() && !_editor.hasAssets())
        Template::addScene();
    editPendingTarget();
}

// Title, description, save time and dirty flag stay as they are, but a template choice in the
// record does take over, since `build` sets it.
PlacedAssets OpenPanel::replaceContent(const Value& data)
{
    return build(readRecord(data));
}

PlacedAssets OpenPanel::build(const PanelRecord& record)
{
    _editor.setVisible(true);
    _editor.emptyLayers();
    takeSize(record);
    // A record without a choice holds an encoded null, which is no object, so the choice of the
    // panel before stays in force.
    if (const Value choice = Utils::decode(record.extraData); choice.isObject()) {
        setTemplateChoice(choice["st"].toString(), choice["sc"].toString());
        Template::setSetting(_templateSetting);
    }

    // The record holds degrees and the camera radians: 90 becomes about 1.57 here, and `gather`
    // turns it back.
    _editor.camera().set(record.position, record.zoom, qDegreesToRadians(record.rotation));
    _editor.background().setColorID(record.colorID);
    _editor.background().setGradientID(record.gradientID);
    _editor.view().layOut();
    _editor.view().updateBkgd();
    // The editor's rectangle, which bounds the bubbles, is asked for after the view has been laid
    // out.
    return PlacedAssets::place(record, _editor.layers(), _editor.getEditorRect());
}

// One reason is enough. A character counts as changed when its time is later than the panel's:
// 1200 against 1000 does, an equal time does not. `_modTime` must already be that of the panel in
// question.
bool OpenPanel::needsSaving(const PanelRecord& record) const
{
    const Comic& comic = Comic::getInstance();
    const auto changedSince = [this](int id) { return Char::getData(id)["m"].toNumber() > _modTime; };
    return shell().isCharCreate() || record.resized || !record.hasImage || _modTime == 0 ||
           comic.getPanelKey().isEmpty() || comic.needsSaving(comic.getPanelKey()) ||
           std::ranges::any_of(_editor.layers().getCharIDs(), changedSince);
}

PanelRecord OpenPanel::gather() const
{
    // Half a choice is not kept: if either name is empty, null is encoded.
    const bool hasChoice = !_templateSetting.isEmpty() && !_templateScene.isEmpty();
    PanelRecord record{
        .title = _title,
        .description = _description,
        .size = PanelView::panelSize(),
        .zoom = _editor.getZoom(),
        .colorID = _editor.getBkgdColorID(),
        .gradientID = _editor.getGradientID(),
        .modTime = _modTime,
        .position = _editor.camera().getXY(),
        .rotation = qRadiansToDegrees(_editor.getRotation()),
        .extraData = Utils::encode(hasChoice ? Value{{"st", _templateSetting}, {"sc", _templateScene}} : nullptr),
    };
    // Whatever in the scene is not a character goes to the props; each list keeps the order in
    // which the layer gives its assets.
    const PanelLayers& layers = _editor.layers();
    for (const AssetPtr& asset : layers.assetsOf(layers.scene()))
        (asset->getTypeName() == Asset::TYPE_CHAR ? record.chars : record.props).push_back(asset->getSaveData());
    for (const AssetPtr& bubble : layers.assetsOf(layers.bubbles()))
        record.dialogs.push_back(bubble->getSaveData());
    return record;
}

void OpenPanel::setTemplateChoice(const QString& setting, const QString& scene)
{
    _templateSetting = setting;
    _templateScene = scene;
}

AssetPtr OpenPanel::getCharacter() const
{
    // A first child that is no asset gives null, so callers have to check.
    return std::dynamic_pointer_cast<Asset>(_editor.containerC().childAt(0));
}

void OpenPanel::editPendingTarget()
{
    // Read and reset in one step, so that the prompt opens for one load and not again for the
    // next.
    const int target = std::exchange(shell().state().pendingPanelTargetType, ComicPanel::TARGET_IMAGE);
    if (target == ComicPanel::TARGET_TITLE)
        editTitle();
    else if (target == ComicPanel::TARGET_DESC)
        editDescription();
}

void OpenPanel::editTitle()
{
    edit(_title, {.type = PopupType::Input,
                  .title = L::text("panel-title"),
                  .autoCapitalize = TextInput::Capitalization::Word,
                  .maxLength = MAX_TITLE_LENGTH});
}

void OpenPanel::editDescription()
{
    edit(_description, {.type = PopupType::Multiline,
                        .title = L::text("panel-desc"),
                        .autoCapitalize = TextInput::Capitalization::Sentence});
}

void OpenPanel::edit(std::optional<QString>& text, PopupOptions prompt)
{
    prompt.text = text.value_or(QString());
    // `text` refers to `_title` or `_description`, so the answer must not outlive this object, to
    // which the popup is tied.
    Popup::ask(this, prompt, [this, &text](const PopupAnswer& answer) {
        // The popup offers no text as an empty one, so confirming it as it came changes nothing.
        if (const auto entered = answer.text(); entered && *entered != text.value_or(QString())) {
            // A missing title confirmed as empty stays missing, while clearing "Hi" stores an
            // empty text, which the record keeps apart from null.
            text = entered;
            _editor.onChange();
        }
    });
}

} // namespace korvel
