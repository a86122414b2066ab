/*
 * Turns loaded movies and their meta trees into named, classified clips and gives a skin type one
 * shared renderer. `init` filters the server's list, from which the remote and cached file names
 * are derived. Movies and metas wait in a staging map until `buildSkins` walks both trees in step
 * and files roots and addons by skin type. `requireSkin` later merges the addons into the root and
 * makes the renderer on first demand. All of this state is process-wide.
 */
#include "assets/flash/Skins.h"

#include "assets/characters/CharRenderer.h"
#include "assets/flash/FlashSkinManager.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "utils/ClipUtils.h"

#include <QRegularExpression>

namespace korvel {

namespace {

enum class Kind { Part, Look, Expression };

constexpr std::pair<const char*, Kind> KIND_KEYS[] = {{"p", Kind::Part}, {"l", Kind::Look}, {"e", Kind::Expression}};

struct Files {
    QStringList skins;
    QStringList metas;
    bool allowAnimals = false;
};

struct LoadedFile {
    ClipPtr movie;
    Value meta;
};

struct Skin {
    ClipPtr root;
    std::vector<ClipPtr> addons;
    std::shared_ptr<CharRenderer> renderer;
};

Files files;
// Holds both halves of a file by index, so the movie and its meta may arrive in either order
// before `buildSkins`.
std::map<int, LoadedFile> loadedFiles;
std::map<int, Skin> skins;
// Weak keys keep no clip alive, and owner_less keeps the order valid after a clip has died.
std::map<std::weak_ptr<const VectorNode>, Kind, std::owner_less<>> kinds;

/// A remote name without its version, such as "skins/character-0", and the extension of the movie that it names.
struct FileName {
    QString stem;
    QString extension;

    // "character-0-1.2.swf.json" gives the stem "character-0" and the extension ".swf". Without a
    // match both stay empty.
    explicit FileName(const QString& remote)
    {
        static const QRegularExpression pattern(
            R"(^(.*character-[0-9]+[^0-9]*)-[0-9.]+(?:-codeless)?(\.[A-Za-z]{3})(?:\.json)?$)");
        const auto match = pattern.match(remote);
        stem = match.captured(1);
        extension = match.captured(2);
    }

    QString with(const QString& ending) const { return stem.isEmpty() ? QString() : stem + ending; }
};

void fileUnderSkin(const ClipPtr& clip, const QString& className)
{
    // The trailing number decides: Skin3_Addon2 is an addon of type 3, while Skin3 leaves the
    // third group empty, which reads as 0, and becomes the root.
    static const QRegularExpression pattern(R"(^com\.korvel\.character::Skin([0-9]+)(_Addon)?([0-9]*)$)");
    const auto match = pattern.match(className);
    if (!match.hasMatch())
        Debug::echo("Not a skin class: " + className);
    else if (match.captured(3).toInt() > 0)
        skins[match.captured(1).toInt()].addons.push_back(clip);
    else
        skins[match.captured(1).toInt()].root = clip;
}

void tag(const ClipPtr& clip, const Value& node)
{
    if (node.has("n"))
        clip->setName(node["n"].toString());
    // A node marked as a part, look or expression is not filed by class, even if it also has a "c"
    // key.
    const auto* kind = std::ranges::find_if(KIND_KEYS, [&](const auto& entry) { return node.has(entry.first); });
    if (kind != std::end(KIND_KEYS))
        kinds[clip] = kind->second;
    else if (node.has("c"))
        fileUnderSkin(clip, node["c"].toString());
    if (!node.has("a"))
        return;
    // Nodes and clips are matched by position alone, so a differing count is reported.
    const std::vector<ClipPtr> children = clip->childClips();
    if (node["a"].size() != std::ssize(children))
        Debug::echo("The meta tree does not match the children of " + clip->name());
    for (std::size_t index = 0; index < children.size(); ++index)
        tag(children[index], node["a"][index]);
}

void mergeAddon(VectorClip& root, VectorClip& addon)
{
    for (const ClipPtr& child : addon.childClips()) {
        // Matching relies on the names that `tag` has set. A child without a name or a namesake
        // moves over whole.
        const ClipPtr namesake = child->name().isEmpty() ? nullptr : root.childNamed(child->name());
        if (namesake && namesake != child) {
            Utils::mergeMCs(*namesake, *child);
            child->removeFromParent();
        } else {
            root.addChild(child);
        }
    }
}

bool isKind(const VectorClip& clip, Kind kind)
{
    const auto found = kinds.find(clip.weak_from_this());
    return found != kinds.end() && found->second == kind;
}

} // namespace

void Skins::init(const Value& platformData)
{
    // The flag has to be set before the loop, because `isAllowed` reads it.
    files = {.allowAnimals = platformData["animals"].toBool()};
    for (int i = 0; i < platformData["fc"].size(); ++i) {
        if (isAllowed(platformData["fcs"][i].toInt())) {
            // Both lists grow together, so one index serves both. If the second of three files is
            // not allowed, the third gets index 1.
            files.skins.append(platformData["fc"][i].toString());
            files.metas.append(platformData["fcm"][i].toString());
        }
    }
}

void Skins::restart()
{
    // This also withdraws the permission for animals until `init` runs again.
    files = {};
}

bool Skins::isAllowed(int skinType)
{
    return files.allowAnimals || skinType == Globals::HUMAN;
}

int Skins::getNumSkins()
{
    return static_cast<int>(files.skins.size());
}

QString Skins::getRemoteFileName(int i)
{
    return files.skins.value(i);
}

QString Skins::getLocalFileName(int i)
{
    const FileName name(files.skins.value(i));
    return name.with(name.extension);
}

QString Skins::getVersionFileName(int i)
{
    return FileName(files.skins.value(i)).with("-version.json");
}

QString Skins::getMetaFileName(int i, bool isRemote)
{
    return isRemote ? files.metas.value(i) : FileName(files.metas.value(i)).with(".json");
}

void Skins::setSkin(int i, ClipPtr mc)
{
    loadedFiles[i].movie = std::move(mc);
}

void Skins::setSkinMeta(int i, const Value& data)
{
    loadedFiles[i].meta = data;
}

void Skins::buildSkins()
{
    // The exchange empties the staging map, so a later call handles only files handed in since.
    for (const auto& [index, file] : std::exchange(loadedFiles, {})) {
        if (file.movie)
            tag(file.movie, file.meta);
    }
}

CharRenderer* Skins::requireSkin(int skinType)
{
    const auto found = skins.find(skinType);
    if (found == skins.end() || !FlashSkinManager::getInfo(skinType)) {
        shell().logError(AppError::SkinMissing, QString("skins[%1] is null").arg(skinType));
        return nullptr;
    }
    Skin& skin = found->second;
    // The renderer is only ever made from a root, so this path returns null.
    if (!skin.root) {
        shell().logError(AppError::SkinRootMissing, QString("root is null (skinType %1)").arg(skinType));
    } else if (const int first = FlashCharacter::getFirstSkinType();
               !FlashCharacter::hasSkin(skinType) && skinType != first) {
        // The test against `first` ends the recursion after one step, even if that type is itself
        // unlisted.
        return requireSkin(first);
    } else if (!skin.renderer) {
        // Emptying the list as it is read merges each addon only once.
        for (const ClipPtr& addon : std::exchange(skin.addons, {}))
            mergeAddon(*skin.root, *addon);
        skin.renderer = std::make_shared<CharRenderer>(skin.root, *FlashSkinManager::getInfo(skinType));
    }
    return skin.renderer.get();
}

ClipPtr Skins::getRoot(int skinType)
{
    const auto found = skins.find(skinType);
    return found == skins.end() ? nullptr : found->second.root;
}

bool Skins::isPart(const VectorClip& mc)
{
    return isKind(mc, Kind::Part);
}

bool Skins::isLook(const VectorClip& mc)
{
    return isKind(mc, Kind::Look);
}

bool Skins::isExpression(const VectorClip& mc)
{
    return isKind(mc, Kind::Expression);
}

} // namespace korvel
