/*
 * Poses and dresses the vector figures of the skins and writes pictures of them as thumbnail
 * files. A figure belongs to its skin and not to the sitter that directs it, so what one drawing
 * sets stays until something sets it anew; the loops over poses and choices therefore end with a
 * reset. The catalogues and skins come from the app's shared state, which the constructor of
 * Studio fills, so a studio must exist before either public function runs.
 */
#include "Portraits.h"

#include "assets/characters/Char.h"
#include "assets/characters/CharRenderer.h"
#include "assets/characters/Pose.h"
#include "assets/flash/FlashBodyParts.h"
#include "common/Thumbnails.h"
#include "core/Globals.h"
#include "runtime/vector/Rasteriser.h"

namespace korvel::art {

namespace {

/// Margins as shares of what they surround. A head rectangle has no hair or hat in it.
constexpr double BODY_MARGIN = 0.02;
constexpr double FACE_MARGIN = 0.24;
constexpr double HAIR_MARGIN = 0.4;
constexpr double PART_MARGIN = 0.12;
/// A small part is shown with this much of the figure around it.
constexpr double MIN_PART_VIEW = 40;

/// The vector figure of a skin type, dressed as one character and standing in the default pose.
class Sitter {
public:
    explicit Sitter(int characterID)
        : _genome(FlashCharacter::getData(characterID)),
          _figure(*Char::requireSkin(skinType())->getCharacter())
    {
        // The figure may still wear the genome and pose of the last character drawn with this
        // skin.
        reset();
    }

    int skinType() const { return _genome["t"].toInt(); }

    void reset()
    {
        _figure.setGenome(_genome);
        _figure.resetPose();
        _figure.redraw();
    }

    void pose(const Pose& pose)
    {
        _figure.setPose(pose.getPoseData(), pose.targetMode());
        _figure.redraw();
    }

    // An expression is set on each part of the group, but a look only on the first, after which
    // enforceLooks() runs for that part. Choices add up from call to call until reset().
    void choose(int mode, const QStringList& parts, int index)
    {
        for (const QString& name : parts) {
            if (mode == Globals::MODE_PARTS_EXPR) {
                engine().getPart(name)->setExpression(index);
            } else if (name == parts.first()) {
                engine().getPart(name)->setLook(index);
                engine().enforceLooks(name);
            }
        }
        _figure.redraw();
    }

    int numChoices(int mode, const QString& name) const
    {
        const FlashBodyPart& part = *engine().getPart(name);
        return mode == Globals::MODE_PARTS_EXPR ? part.numExpressions() : part.numLooks();
    }

    QRectF body() const { return padded(engine().target().bounds(), BODY_MARGIN); }
    QRectF head(double margin) const { return padded(_figure.getHeadRect(), margin); }
    // Measured in the space of the engine's target, the same that draw() takes its area in.
    QRectF boundsOf(const QString& name) const { return engine().getPart(name)->target().boundsIn(&engine().target()); }

    QImage draw(const QRectF& area, QSize tile) const
    {
        QImage image(tile * THUMBNAIL_DENSITY, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on
        // it.
        image.fill(Qt::transparent);
        Rasteriser::draw(engine().target(), image, fitInto(area, image.size()));
        return image;
    }

private:
    FlashBodyParts& engine() const { return _figure.bodyParts(); }

    // Must stay declared before the figure, whose initialiser calls skinType() and so reads this
    // genome.
    Value _genome;
    FlashCharacter& _figure;
};

/// The parts of a skin under the names that the pickers know them by: "arm" for all four arm segments.
std::map<QString, QStringList> partGroups(const Value& skin)
{
    std::map<QString, QStringList> groups;
    // Parts keep the order of the skin's list within their group. That order matters, since the
    // first part gives the number of choices and the file name, and the last decides whether the
    // group belongs to the head.
    for (const Value& part : skin["parts"].items())
        groups[Char::normalizePartName(part.toString())] << part.toString();
    return groups;
}

/// A view that holds every choice for a group of parts, so that the thumbnails of a picker differ only in the choice.
QRectF viewOfChoices(Sitter& sitter, int mode, const QStringList& parts)
{
    // Parts of the head get a view that depends on no choice, so none has to be tried on.
    if (Char::isHeadPart(parts.last()))
        return sitter.head(parts.last() == "hair" || parts.last() == "hat" ? HAIR_MARGIN : FACE_MARGIN);
    QRectF view;
    for (int index = 0; index < sitter.numChoices(mode, parts.first()); ++index) {
        sitter.choose(mode, parts, index);
        // Hands are too far apart for one small picture.
        for (const QString& name : parts.first() == "hand1" ? parts.mid(1) : parts)
            view |= sitter.boundsOf(name);
    }
    // Keeps a thin part from filling the tile: a view 10 wide and 60 high becomes at least 40
    // wide, while its height is left to the margin.
    QRectF least(0, 0, MIN_PART_VIEW, MIN_PART_VIEW);
    least.moveCenter(view.center());
    return padded(view, PART_MARGIN) | least;
}

void drawChoices(const Folder& files, Sitter& sitter, int mode, const QStringList& parts)
{
    const int count = sitter.numChoices(mode, parts.first());
    // With a single choice there is nothing to pick, so no files are written.
    if (count < 2)
        return;
    // Found once, ahead of the loop, because it tries on the choices itself and leaves the last
    // one in place.
    const QRectF view = viewOfChoices(sitter, mode, parts);
    for (int index = 0; index < count; ++index) {
        sitter.choose(mode, parts, index);
        files.writeImage(Pose::getURL(mode, sitter.skinType(), parts.first(), index), sitter.draw(view, PART_TILE));
    }
    sitter.reset();
}

void drawPoses(const Folder& files, Sitter& sitter, int kind)
{
    for (const int id : Pose::getList(Globals::POOL_PRESET, Globals::TARGET_CHARACTER, sitter.skinType(), kind)) {
        sitter.pose(*Pose::getPose(id));
        // Taken after the pose is set, as the bounds of the body change with it.
        const QRectF view = kind == Globals::EXPR_BODY ? sitter.body() : sitter.head(FACE_MARGIN);
        files.writeImage(Pose::getURL(Globals::MODE_EXPR_BODY, sitter.skinType(), {}, id),
                         sitter.draw(view, CHARACTER_TILE));
    }
    sitter.reset();
}

} // namespace

// Takes no studio but needs one to have been built, or the lists of characters are not filled.
void drawCharacterThumbnails(const Folder& files)
{
    for (const int pool : {Globals::POOL_MINE, Globals::POOL_COMMUNITY, Globals::POOL_PRESET, Globals::POOL_NEW,
                           Globals::POOL_PRESET_OUTFIT}) {
        for (const int id : FlashCharacter::getList(pool).array) {
            const Sitter sitter(id);
            const QRectF view = pool == Globals::POOL_PRESET_OUTFIT ? sitter.body() : sitter.head(HAIR_MARGIN);
            files.writeImage(FlashCharacter::getURL(id), sitter.draw(view, CHARACTER_TILE));
        }
    }
}

void drawSkinThumbnails(const Studio& studio, const Folder& files)
{
    for (const Value& skin : studio.platformData()["skins"].items()) {
        // Each skin must have a starter character, because the first entry is taken without a look
        // at the length of the list.
        Sitter sitter(FlashCharacter::getList(Globals::POOL_NEW, 0, 1, skin["type"].toInt()).array.at(0));
        for (const int kind : {Globals::EXPR_BODY, Globals::EXPR_HEAD})
            drawPoses(files, sitter, kind);
        for (const auto& [name, parts] : partGroups(skin)) {
            for (const int mode : {Globals::MODE_PARTS_LOOKS, Globals::MODE_PARTS_EXPR})
                drawChoices(files, sitter, mode, parts);
        }
    }
}

} // namespace korvel::art
