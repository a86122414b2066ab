#pragma once

#include "runtime/data/Value.h"

#include <vector>

namespace korvel {

/// A ready-made body pose or face, and at class level the catalogue of them all.
class Pose final {
public:
    /// Builds the catalogue anew from the platform data.
    static void setData(const Value& rawData);
    /// Null for an unknown id. The pointer lasts until the next `setData`.
    static const Pose* getPose(int id);
    /// Ids in catalogue order. `kind` is `EXPR_BODY` or `EXPR_HEAD`.
    static std::vector<int> getList(int pool, int targetType, int skinType, int kind);
    /// The data of a pose drawn from that list; missing when the list is empty.
    static Value getRandom(int targetType, int skinType, int kind, int pool);
    /// The thumbnail of a part's expression or look in those two editor modes, and of a pose (no part) in any other.
    static QString getURL(int mode, int skinType, const QString& partName, int value);

    explicit Pose(const Value& record);

    int id() const { return _id; }
    const QString& name() const { return _name; }
    int targetType() const { return _targetType; }
    /// The skin type.
    int targetSubtype() const { return _targetSubtype; }
    /// The kind.
    int targetMode() const { return _targetMode; }
    /// {p rotations, px extra positions, e expressions}.
    const Value& getPoseData() const { return _data; }

private:
    int _id;
    QString _name;
    int _targetType;
    int _targetSubtype;
    int _targetMode;
    Value _data;
};

} // namespace korvel
