/*
 * Turns short sketches of named boxes and markers into skins, and stands up a standard human from
 * them for the tests. build() walks a Sketch tree and makes two trees side by side, the clips to
 * draw and the metadata that names and tags them; loadFile() hands both to the global Skins, where
 * buildSkins() makes the roots. A Rig wraps one root with the parts read from its description,
 * while install() also sets up the managers that a whole character needs. Skins and palette are
 * global, so each Rig loads its art anew.
 */
#include "assets/flash/Mannequin.h"

#include "assets/characters/Designer.h"
#include "assets/characters/Pose.h"
#include "assets/flash/FlashCharacter.h"
#include "assets/flash/FlashSkinManager.h"
#include "assets/flash/Skins.h"
#include "graphics/Palette.h"
#include "runtime/vector/Rasteriser.h"

namespace korvel::mannequin {

namespace {

// The place of a name in parts is its index in saved lists: torso 0, ribs 1, neck 3, hat 8, as the
// null takes up place 2. The tests quote these places and the look numbers further down, so a
// change here shifts what they expect.
constexpr const char* HUMAN = R"({
  "type": 0, "human": true, "rootBodyPart": "ribs", "rootHeadPart": "head",
  "parts": ["torso", "ribs", null, "neck", "head", "chin", "hair", "hairBehind", "hat", "eye1", "eye2", "brow1", "brow2",
            "earring1", "earring2", "nose", "mouth", "moustache", "beard", "eyewear", "collar", "belt", "detail",
            "breasts", "accessory", "cape", "capeBehind", "upperArm1", "upperArm2", "lowerArm1", "lowerArm2", "hand1",
            "hand2", "upperLeg1", "upperLeg2", "lowerLeg1", "lowerLeg2", "foot1", "foot2", "sock1", "sock2"],
  "pivots": {"torso": "ribs", "neck": "ribs", "collar": "ribs", "head": "neck", "belt": "torso", "detail": "ribs",
             "breasts": "ribs", "accessory": "ribs", "cape": "ribs", "capeBehind": "ribs",
             "chin": "head", "hair": "head", "hairBehind": "head", "hat": "head", "eye1": "head", "eye2": "head",
             "brow1": "head", "brow2": "head", "earring1": "head", "earring2": "head", "nose": "head", "mouth": "head",
             "moustache": "head", "beard": "head", "eyewear": "head",
             "upperArm1": "ribs", "lowerArm1": "upperArm1", "hand1": "lowerArm1",
             "upperArm2": "ribs", "lowerArm2": "upperArm2", "hand2": "lowerArm2",
             "upperLeg1": "torso", "lowerLeg1": "upperLeg1", "foot1": "lowerLeg1", "sock1": "lowerLeg1",
             "upperLeg2": "torso", "lowerLeg2": "upperLeg2", "foot2": "lowerLeg2", "sock2": "lowerLeg2"},
  "numTurns": 6, "turningParts": {"head": [0, 1, 2, 3, -2, -1], "ribs": [0, 1, 2, 3, -2, -1]},
  "headParts": [{"BACK": ["hairBehind"], "FRONT": ["head", "chin", "eye1", "eye2", "hair", "hat"]}],
  "armParts2": [["upperArm", "lowerArm", "hand"], ["hand", "lowerArm", "upperArm"]],
  "minHeight": 0.5, "maxHeight": 1.1, "minWidth": 0.5, "maxWidth": 2, "widthFactor": 0,
  "movableLooks": [{"name": "eye1", "sxy1": 0.5, "sxy2": 2}, {"name": "eye2", "sxy1": 0.5, "sxy2": 2},
                   {"name": "nose", "sx1": 0.5, "sx2": 2, "sy1": 0.5, "sy2": 2}, {"name": "chin", "sy1": 0.5, "sy2": 2},
                   {"name": "upperArm1", "sy1": 0.5, "sy2": 2}, {"name": "upperArm2", "sy1": 0.5, "sy2": 2},
                   {"name": "lowerArm1", "sy1": 0.5, "sy2": 2}, {"name": "lowerArm2", "sy1": 0.5, "sy2": 2}],
  "colorMap": [["head"], ["hair", "hairBehind"], ["mouth"], ["ribs", "upperArm1"], ["upperLeg1"], ["foot1"], ["hat"]],
  "colorParts": {"0": [["head", "ribs", "torso"], ["foot1", "upperArm1"]], "1": [["hair", "hairBehind"]],
                 "2": [["mouth"]], "3": [["ribs", "torso", "upperArm2"]], "4": [["upperLeg1"]], "5": [["foot1"]],
                 "6": [["hat"]], "7": [[], ["foot1", "hand1"]], "11": [["sock1"], ["foot1"]], "12": [["belt"]],
                 "16": [["cape"]]},
  "faceParts": ["eye1", "eye2", "nose", "mouth"],
  "armParts": ["upperArm1", "upperArm2", "lowerArm1", "lowerArm2"],
  "legParts": ["upperLeg1", "upperLeg2", "lowerLeg1", "lowerLeg2"], "torsoParts": ["torso", "ribs"],
  "reflectParts": ["head", "upperArm", "hand"], "speechExpressions": [1], "nonSpeechExpressions": [0],
  "looksShirtsLongSleeved": [1], "looksPantsShort": [2], "looksPantsShortish": [2, 3], "looksPantsSocked": [4],
  "looksPantsBoots": [1, 14], "looksShoesBoots": [6, 7], "looksSocksBoots": [4, 5], "looksSocksNone": [0],
  "looksSocksShort": [1]
})";

// Looks go in first and in order, so child n is look n, which lookAt() relies on; markers and
// numbered anchors follow.
Sketch part(const QString& name, const QRectF& art, std::vector<Sketch> markers = {},
            const std::vector<QPointF>& anchors = {})
{
    Sketch result{name, {}, "p"};
    // The looks differ in width, to tell them apart in a picture.
    for (int index = 0; index < NUM_LOOKS; ++index) {
        // Only the right edge moves: look 10 is 1 unit wider than look 0.
        const QRectF own = art.adjusted(0, 0, index * 0.1, 0);
        result.children.push_back(look({box("fill2", own), box("fill", own)}));
    }
    result.children.insert(result.children.end(), markers.begin(), markers.end());
    for (std::size_t number = 0; number < anchors.size(); ++number)
        result.children.push_back(marker("anchor" + QString::number(number), anchors[number].x(), anchors[number].y()));
    return result;
}

/// A part whose first look has three expressions with a pupil each, as has the last.
Sketch feature(const QString& name, const QRectF& art)
{
    Sketch result = part(name, art);
    for (const int index : {0, NUM_LOOKS - 1}) {
        // The height of the yoffset marker equals the index of its expression, so expression 2
        // reports 2.
        for (const double drop : {0, 1, 2}) {
            result.lookAt(index).children.push_back(
                expression({box("fill", art), box("movable", {0, 0, 1, 1}), marker("yoffset", 0, drop)}));
        }
    }
    return result;
}

// The nose stands at x equal to the variant, so its place tells which head is shown. The two empty
// anchors hold numbers 2 and 3, so that the last two are 4 and 5.
Sketch head(int variant)
{
    return part("head_" + QString::number(variant), {-15, -30, 30, 30},
                {marker("eye1", -6, -20), marker("eye2", 6, -20), marker("brow1", -6, -25), marker("brow2", 6, -25),
                 marker("nose", variant, -14), marker("moustache", 0, -10), marker("mouth", 0, -6),
                 marker("pivot", 0, -15)},
                {{-15, 0}, {15, 0}, {}, {}, {-5, 0}, {5, 0}});
}

Sketch ribs(int variant)
{
    return part("ribs_" + QString::number(variant), {-20, -40, 40, 40},
                {marker("torso", 0, 10), marker("neck", 0, -40), marker("upperArm1", -30, -40),
                 marker("upperArm2", 30, -40), marker("pivot", 0, -30)},
                {{-15, -40}, {15, -40}, {-20, -20}, {20, -20}, {-20, 0}, {20, 0}, {-24, 4}, {24, 4}});
}

/// It hangs down from its origin, and leaves a gap of 5 at either end.
Sketch segment(const QString& name)
{
    // The pivot at 40 is 5 + 30 + 5, so the art of a segment hung there starts 10 below the end of
    // this one.
    return part(name, {-5, 5, 10, 30}, {marker("pivot", 0, 40)}, {{-5, 5}, {5, 5}, {5, 35}, {-5, 35}});
}

// Returns a clip with the node that describes it. Entry n under a belongs to child clip n, so both
// have to be added in the same step; the name goes only into the node, not onto the clip.
std::pair<ClipPtr, Value> build(const Sketch& sketch)
{
    auto clip = std::make_shared<VectorClip>();
    clip->setMatrix({sketch.mirrored ? -1.0 : 1.0, 0, 0, 1, sketch.position.x(), sketch.position.y()});
    if (!sketch.art.isNull()) {
        clip->graphics().beginFill(0);
        clip->graphics().drawRect(sketch.art);
        clip->graphics().endFill();
    }
    Value node = Value::object();
    if (!sketch.name.isEmpty())
        node.set(sketch.name.contains("::") ? "c" : "n", sketch.name);
    if (!sketch.kind.isEmpty())
        node.set(sketch.kind, 1);
    for (const Sketch& child : sketch.children) {
        const auto [childClip, childNode] = build(child);
        clip->addChild(childClip);
        node.edit("a").append(childNode);
    }
    return {clip, node};
}

Sketch rootOf(int skinType, const Sketch& art)
{
    return {"com.korvel.character::Skin" + QString::number(skinType), art.children};
}

// The order matters: buildSkins() works from what loadFile() has stored, and getRoot() from what
// buildSkins() made. The file index is always 0, so with several types each one is built before
// the next replaces the file.
ClipPtr taggedRoot(int skinType, const Sketch& art)
{
    initPalette();
    loadFile(0, {rootOf(skinType, art)});
    Skins::buildSkins();
    return Skins::getRoot(skinType);
}

} // namespace

// Finds the first child of that name or adds an empty one. The reference points into the vector,
// so use it before more children are added or removed.
Sketch& Sketch::operator[](const QString& childName)
{
    const auto found = std::ranges::find(children, childName, &Sketch::name);
    return found == children.end() ? children.emplace_back(Sketch{childName}) : *found;
}

void Sketch::drop(const QStringList& childNames)
{
    std::erase_if(children, [&](const Sketch& child) { return childNames.contains(child.name); });
}

Sketch& Sketch::lookAt(int index)
{
    return children.at(index);
}

Sketch marker(const QString& name, double x, double y)
{
    return {.name = name, .position = {x, y}};
}

Sketch box(const QString& name, const QRectF& art)
{
    return {.name = name, .art = art};
}

Sketch look(std::vector<Sketch> children)
{
    return {{}, std::move(children), "l"};
}

Sketch expression(std::vector<Sketch> children)
{
    return {{}, std::move(children), "e"};
}

Sketch humanArt()
{
    Sketch art;
    std::vector<Sketch>& parts = art.children;
    for (int variant = 0; variant <= 3; ++variant)
        parts.insert(parts.end(), {head(variant), ribs(variant)});
    parts.push_back(part("torso", {-20, 0, 40, 20},
                         {marker("upperLeg1", -10, 20), marker("upperLeg2", 10, 20), marker("pivot")},
                         {{-20, 0}, {20, 0}, {-22, -4}, {22, -4}, {-20, 15}, {20, 15}, {-1, 20}, {1, 20}}));
    parts.push_back(part("neck", {-5, -10, 10, 10}, {marker("head", 0, -15)}, {{-5, -10}, {5, -10}, {-5, 0}, {5, 0}}));
    for (const char* name :
         {"chin", "hair", "hairBehind", "hat", "brow1", "brow2", "earring1", "earring2", "nose", "moustache", "beard",
          "eyewear", "collar", "belt", "detail", "breasts", "accessory", "cape"})
        parts.push_back(part(name, {-2, -2, 4, 4}));
    for (const char* name : {"eye1", "eye2", "mouth", "capeBehind"})
        parts.push_back(feature(name, {-2, -2, 4, 4}));
    // Side 1 is mirrored, so its wider looks grow to the left: look 10 spans -6 to 5 and not -5 to
    // 6.
    for (const QString side : {"1", "2"}) {
        for (const char* base : {"upperArm", "lowerArm", "hand", "upperLeg", "lowerLeg", "foot", "sock"})
            parts.emplace_back(segment(base + side)).mirrored = side == '1';
    }
    return art;
}

// A null removes the key, and another value replaces the old one whole: {"parts": ["ribs"]} leaves
// a skin of one part.
Value humanDescription(const char* changes)
{
    Value description = json(HUMAN);
    for (const auto& [key, value] : json(changes).entries()) {
        if (value.isNull())
            description.remove(key);
        else
            description.set(key, value);
    }
    return description;
}

// Text that gives null fails the test but does not stop it, and the caller still gets the null
// value.
Value json(const char* text)
{
    Value value = Utils::decodeJSON(text);
    EXPECT_FALSE(value.isNull()) << text;
    return value;
}

// Ids run from 1 to 199, each pure red of its own number apart from white, so a red value read
// back is the colour's id.
void initPalette()
{
    Value data;
    for (int id = 1; id < 200; ++id)
        data.edit("pal").append(
            {{"id", id}, {"v", id == Palette::WHITE_ID ? "255,255,255" : QString("%1,0,0").arg(id)}});
    Palette::init(data);
}

void loadFile(int index, const std::vector<Sketch>& clips)
{
    const auto [movie, meta] = build({{}, clips});
    Skins::setSkin(index, movie);
    Skins::setSkinMeta(index, meta);
}

// All art is loaded and the platform data completed before the managers read it.
void install(const std::vector<Value>& descriptions, Value platformData, const Sketch& art)
{
    platformData.set("skins", Value::listOf(descriptions)).set("animals", true).set("fem", 1);
    for (const Value& description : descriptions) {
        platformData.edit("fcs").append(description["type"]);
        taggedRoot(description["type"].toInt(), art);
    }
    FlashSkinManager::init(platformData);
    Skins::init(platformData);
    Designer::init(platformData);
    FlashCharacter::init(platformData);
    FlashCharacter::setData(platformData);
    Pose::setData(platformData);
}

// The art is loaded under the type that the description gives, so _skin has to be declared before
// _parts to be ready in time.
Rig::Rig(const char* changes, const Sketch& art)
    : _skin(SkinInfo::read(humanDescription(changes))),
      _parts(taggedRoot(_skin.type, art), _skin)
{
}

Rig& Rig::wear(const Numbers& looks)
{
    for (const auto& [name, index] : looks)
        (*this)[name].setLook(static_cast<int>(index));
    return *this;
}

// Renders even when no rotation is given, so pose() alone brings the figure up to date after other
// changes.
Rig& Rig::pose(const Numbers& rotations)
{
    for (const auto& [name, degrees] : rotations)
        (*this)[name].setRotation(degrees);
    _parts.render();
    return *this;
}

Value Rig::list(const Numbers& values) const
{
    Value result = Value::list();
    for (const auto& [name, value] : values)
        result.set(_skin.indexOf(name), value);
    return result;
}

QStringList Rig::stacked(QStringList names)
{
    std::ranges::sort(names, {}, [this](const QString& name) { return depth(name); });
    return names;
}

// Needs a look on show with a fill of this name. After setColor({9, 0, 0}, 0) a fill of that index
// gives 9; for a palette colour other than white the result is its id.
int Rig::paint(const QString& name, const QString& fill)
{
    const ClipPtr clip = (*this)[name].currentLook()->clip()->childNamed(fill);
    return static_cast<int>(clip->colorTransform().offsets[ColorTransform::RED]);
}

// The figure's origin lands at (150, 310), which leaves 150 units to each side, 310 above it and
// 10 below.
QImage picture(const VectorClip& figure)
{
    QImage image(300, 320, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Rasteriser::draw(figure, image, QTransform::fromTranslate(150, 310));
    return image;
}

} // namespace korvel::mannequin

// Stands outside the namespace because GoogleTest finds PrintTo through the namespace of its
// argument, and QPointF is in the global one.
void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}
