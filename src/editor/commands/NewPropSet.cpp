/*
 * Groups loose props of the scene into one set, has the user name it and sends it to the server.
 * start picks the props and turns down unsuitable ones; the constructor groups them, and
 * askForName, save and onSavePropSet follow one another through callbacks. The callbacks hold a
 * shared pointer to the object, which start itself does not keep, so that it lives while an answer
 * is due. A missing prompt, a dismissed one and a failed save all end in cancel, which undoes the
 * grouping.
 */
#include "editor/commands/NewPropSet.h"

#include "assets/props/PropSet.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/SnapShot.h"
#include "editor/panel/OpenPanel.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelView.h"
#include "io/Net.h"
#include "lang/L.h"
#include "runtime/display/Texture.h"
#include "ui/Popup.h"

namespace korvel {
namespace {

constexpr int MAX_NAME_LENGTH = 32;

struct SetProps {
    std::vector<AssetPtr> props;
    /// The props that stand in front of a character and are left out for that.
    size_t numIgnored = 0;
};

// Splits the unlocked props at the first character in the layer's order. With prop A, a character,
// then props B and C, a group takes B and C, while a background takes A and reports 2 ignored. A
// group with nothing in front falls back to the props behind, so its ignored count is 0.
SetProps getSetProps(const PanelLayers& layers, bool isBkgd)
{
    std::vector<AssetPtr> back;
    std::vector<AssetPtr> front;
    bool isPastCharacter = false;
    for (const AssetPtr& asset : layers.assetsOf(layers.scene())) {
        if (asset->getTypeName() == Asset::TYPE_CHAR)
            isPastCharacter = true;
        else if (!asset->isLocked())
            (isPastCharacter ? front : back).push_back(asset);
    }
    return !isBkgd && !front.empty() ? SetProps{front} : SetProps{back, front.size()};
}

/// Why no set can be made of these; empty when one can.
QString objection(const SetProps& found, bool isBkgd)
{
    if (found.props.empty())
        return found.numIgnored > 0 ? L::text("no-bkgd-set-n", found.numIgnored) : L::text("no-bkgd-set");
    // A single prop may become a set, but a single set may not, as that would only wrap it in
    // another.
    if (found.props.size() == 1 && found.props[0]->getTypeName() == Asset::TYPE_PROPSET)
        return L::text(isBkgd ? "already-bkgd" : "already-propset");
    return {};
}

void dropTemporarySize(Editor& editor)
{
    if (const auto& panel = Comic::getInstance().getActivePanel()) {
        panel->resetTempWidth();
        panel->resetTempHeight();
        editor.onResize();
        editor.view().updateBkgd();
    }
}

} // namespace

void NewPropSet::start(Editor& editor, bool saveAsBkgd)
{
    if (Selection& selection = Selection::getInstance(); selection.getActive())
        selection.setActive(nullptr);
    const SetProps found = getSetProps(editor.layers(), saveAsBkgd);
    if (const QString text = objection(found, saveAsBkgd); !text.isEmpty())
        Popup::show({.type = PopupType::Alert, .text = text});
    else
        std::make_shared<NewPropSet>(editor, found.props, saveAsBkgd)->askForName();
}

// The old stack is copied before addProps runs, because cancel needs the order from before the
// grouping. Asking for the name has to wait until construction is over: shared_from_this works
// only once a shared_ptr owns the object.
NewPropSet::NewPropSet(Editor& editor, const std::vector<AssetPtr>& props, bool saveAsBkgd)
    : _editor(editor),
      _stackBefore(editor.layers().assetsOf(editor.containerC())),
      _set(std::make_shared<PropSet>())
{
    _set->addProps(props);
    if (saveAsBkgd) {
        _set->setBkgd(editor.getBkgdColorID(), editor.getGradientID());
        _set->setRelativeClipRect(editor.getEditorRect(), editor);
    } else {
        _set->setBorderData();
    }
    _set->onLoaded();
    editor.onTimeout();
}

void NewPropSet::askForName()
{
    const PopupOptions prompt{.type = PopupType::Input,
                              .title = L::text(_set->isBkgd() ? "name-bkgd-set" : "name-set"),
                              .texture = Texture::fromImage(SnapShot::ofPropSet(_editor, *_set, Qt::white)),
                              .autoCapitalize = TextInput::Capitalization::Sentence,
                              .maxLength = MAX_NAME_LENGTH};
    const bool isAsked = Popup::ask(&_editor.panel(), prompt, [self = shared_from_this()](const PopupAnswer& answer) {
        if (const auto name = answer.text())
            self->save(*name);
        else
            self->cancel();
    });
    // Without a prompt no answer will come, so the grouping has to be undone here.
    if (!isAsked)
        cancel();
}

void NewPropSet::save(const QString& name)
{
    const auto onReply = [self = shared_from_this(), name](const Value& reply) { self->onSavePropSet(name, reply); };
    shell().showSpinner();
    Net::remote("saveScene", _set->getSetData().set("n", name), whileAlive(&_editor.panel(), onReply));
}

void NewPropSet::onSavePropSet(const QString& name, const Value& reply)
{
    shell().hideSpinner();
    const int id = reply["id"].toInt();
    // A reply without a positive id counts as a failure even when no error is detected in it.
    if (Net::detectFailure(reply, false) || id <= 0) {
        cancel();
        shell().showSaveError();
        return;
    }

    // A bubble can point at a set, but not into one.
    for (const auto& member : _set->props())
        member->unlinkTargets(true);
    dropTemporarySize(_editor);
    const int version = reply["v"].toInt();
    _set->setSaved(id, reply["scene"].toString(), name);
    PropSet::add(*_set, version);
    Net::remote("saveSnapshot",
                SnapShot::upload({{"propset", id}, {"v", version}}, SnapShot::ofPropSet(_editor, *_set)));
    _editor.onChange();
}

void NewPropSet::cancel()
{
    // The whole former stack is added again in its old order, not just the grouped props, so that
    // these return to their places among the other assets.
    _set->removeFromParent();
    for (const AssetPtr& asset : _stackBefore)
        _editor.containerC().addChild(asset);
}

} // namespace korvel
