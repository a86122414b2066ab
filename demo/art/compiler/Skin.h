#pragma once

#include "Project.h"

namespace korvel::art {

/// One kind of figure. It turns the names that the sources use for parts, looks and expressions into the numbers that
/// genomes and poses hold.
class Skin {
public:
    /// Writes the skin's movies with their meta files and enters the skin into the platform data.
    Skin(Project& project, const QString& name);

    int type() const { return _description["type"].toInt(); }

    /// The looks array for looks by name: {"hair": "bob", "shirt": "sweater"}.
    Value looks(const Value& names) const;
    /// The extra looks of a figure whose parts are neither stretched nor shifted.
    Value plainExtraLooks() const;
    /// The {p, px, e} of a pose: `angles` clockwise from the art's own stance, `expressions` by name, `turn` and
    /// `gaze`.
    Value poseData(const Value& pose) const;
    /// Pose data seen in a mirror.
    Value mirrored(const Value& poseData) const;

private:
    struct Part {
        double rotation = 0;
        QStringList looks;
        QStringList expressions;
    };

    void writeFiles(Project& project, const Drawing& movie) const;
    void learnParts(const Drawing& movie);
    /// Spreads the values of groups ("shirt", "arm1") over their parts: one value for all, or a list with one for each.
    std::map<QString, Value> byPart(const Value& values) const;
    Value indexes(const Value& names, QStringList Part::*choices) const;
    qsizetype indexOf(const QString& partName) const { return _partNames.indexOf(partName); }

    Value _description;
    Value _groups;
    QStringList _partNames;
    std::map<QString, Part> _parts;
};

} // namespace korvel::art
