#pragma once

#include "runtime/data/Value.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace korvel {

/// The rule book of one skin type: everything about a species that its art cannot say.
///
/// The members carry the names of the server's keys. `read` fills in every default and drops what is malformed, so a
/// reader only has to allow for part names that the art lacks.
struct SkinInfo {
    /// Indexes of looks or of expressions.
    using Indexes = QList<int>;
    template <typename T>
    using ByPart = QHash<QString, T>;

    struct Limits {
        double min = 1;
        double max = 1;
    };
    /// Where a part's origin is held: on an anchor of its parent or, without one, on a pivot marker.
    struct Pivot {
        QString parent;
        QString anchor;
    };
    /// How far a part may rotate against another, in degrees. The part's turn cycles through `byTurn`.
    struct Range {
        std::vector<Limits> byTurn;
        QString reference;
    };
    /// The head parts behind and in front of the head. A name that begins with "/" counts only for a look marked on
    /// top.
    struct HeadParts {
        QStringList back;
        QStringList front;
    };
    /// An entry of a depth order: a part, a keyword, or with a side the whole limb that ends in "hand" or "foot".
    struct DepthToken {
        QString name;
        QString side;
    };
    struct BendyLimb {
        QString middle;
        QString end;
    };
    /// A look that the designer may shift, stretch and tilt.
    struct MovableLook {
        QString name;
        Limits x;
        Limits y;
        bool linked = true;
    };
    /// One factor for all the parts that a turn foreshortens, or one for each.
    struct Foreshortening {
        double common = 1;
        std::vector<double> each;
    };
    enum class Axis { Horizontal, Vertical, Neither };

    /// The width limits of a description that names none.
    static constexpr double SLIMMEST = 0.4;
    static constexpr double WIDEST = 1.5;

    static SkinInfo read(const Value& description);

    /// A part's index in the per-part lists, or -1.
    int indexOf(const QString& part) const;
    /// Whether a part belongs to the chosen halves of a pose.
    bool isChosen(const QString& part, bool doFace, bool doBody) const;
    const HeadParts& headPartsAt(int headTurn) const;
    /// Whether the head is one of those that face the way they lean.
    bool hasTiltingHead() const;

    int type = 0;
    bool human = false;
    bool locked = false;

    // Parts, skeleton and turns
    /// A name's position is the part's index in every per-part list. An empty name is a hole.
    QStringList parts;
    QString rootBodyPart;
    QString rootHeadPart;
    ByPart<Pivot> pivots;
    /// Whether the description limits rotations at all.
    bool hasRange = false;
    ByPart<Range> range;
    /// Between these angles to the ribs the accessory stays where the depth order put it.
    std::optional<Limits> accessoryRange;
    /// The steepest tilt of an animal's head against its neck, as a negative angle.
    std::optional<double> headTilt;
    ByPart<QStringList> movableDependents;
    QStringList allMovableDependents;
    ByPart<QString> flippedParts;
    ByPart<QString> yOffset;
    int numTurns = 1;
    int defTurn = 0;
    /// One code for each turn: the number of the variant to show, negative to mirror it.
    ByPart<QList<int>> turningParts;
    ByPart<Axis> turningAxis;
    QStringList saveTurningParts;
    std::vector<HeadParts> headParts;
    std::optional<std::vector<DepthToken>> orderParts;
    QStringList armPartsFacing;
    QStringList armPartsAway;
    std::optional<double> bodyScale;

    // Drawing
    double lineSize = 1;
    double lineAlpha = 1;
    QString lineScaleMode;
    double curviness = 1;
    ByPart<double> curveParts;
    std::optional<int> torsoColor;
    bool canConnectTorso = true;
    bool canDrawHead = true;
    bool canDrawArms = true;
    bool canDrawLegs = true;
    ByPart<BendyLimb> bendyParts;
    double bendyThickness = 1;
    /// True where a part's special lines belong to the bare torso, false where they belong to a shirt.
    ByPart<bool> lineParts;
    ByPart<QString> textureParts;

    // Body size
    double minHeight = 1;
    double maxHeight = 1;
    double minWidth = SLIMMEST;
    double maxWidth = WIDEST;
    double widthFactor = 0;
    ByPart<double> wExcludes;
    ByPart<double> hExcludes;
    /// The rib looks that go with narrow shoulders, if the skin tells the two kinds apart.
    std::optional<Indexes> narrowShoulders;
    ByPart<QStringList> foreshortenedParts;
    std::vector<Foreshortening> foreshortening;
    std::vector<double> limbForeshortening;
    std::vector<MovableLook> movableLooks;
    /// Each group maps a stretch field to the looks that share it.
    std::vector<QHash<QString, QStringList>> movableLooksGroups;
    ByPart<QStringList> matchScale;
    bool scaleMovables = true;

    // Colour
    /// By slot, the parts whose primary slot it is.
    std::vector<QStringList> colorMap;
    /// By slot and then by fill number, the parts that the slot paints.
    std::map<int, std::vector<QStringList>> colorParts;
    std::map<int, int> defaultColor;

    // Look groups, expressions and randomness
    QStringList faceParts;
    QStringList armParts;
    QStringList legParts;
    QStringList torsoParts;
    QStringList neckParts;
    std::vector<QStringList> lookGroups;
    QStringList symmetrical;
    QStringList reflectParts;
    QStringList movableParts;
    QStringList newRandomParts;
    ByPart<int> defaultLooks;
    QStringList biasedParts;
    ByPart<Indexes> randomLooks;
    std::optional<Indexes> speechExpressions;
    std::optional<Indexes> nonSpeechExpressions;

    // Look lists
    Indexes looksShirtsLongSleeved;
    Indexes looksPantsShort;
    Indexes looksPantsShortish;
    Indexes looksPantsSocked;
    Indexes looksPantsBoots;
    Indexes looksPantsNarrow;
    Indexes looksShoesBoots;
    Indexes looksSocksBoots;
    Indexes looksSocksNone;
    Indexes looksSocksShort;
    Indexes looksBeltsLong;
    Indexes looksBeardsFull;
    Indexes looksHairBig;
    Indexes looksHairFemale;
    Indexes looksHairMale;
    Indexes looksHatsFemale;
    Indexes looksChinsMale;
    Indexes looksRibsFemale;
    Indexes looksRibsMale;
    Indexes looksBrowsMale;
    Indexes looksAccessoriesMale;
    Indexes looksAccessoriesFemale;
    Indexes looksAccessoriesUnder;
};

} // namespace korvel
