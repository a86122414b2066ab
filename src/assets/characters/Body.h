#pragma once

#include "runtime/data/Value.h"

#include <QPointF>

#include <array>
#include <map>

namespace korvel {

struct SkinInfo;

/// Where the two eyes look, as offsets from the middle in the units of the eye pad.
using EyePositions = std::array<QPointF, 2>;

/// The pose of one placed character: rotations and expressions by part index, and the extra position data
/// {m pupils, t turns, h hidden parts}.
///
/// All three stay in the form in which they are stored, so that a pose nobody touched is saved as it came.
class Body {
public:
    /// Records the rotation, in degrees, that a part has in the art and so in every new body.
    static void setDefaultRotation(int skinType, const QString& partName, double a);

    explicit Body(int skinType);

    const Value& getPositionData() const { return _rotations; }
    const Value& getExpressionData() const { return _expressions; }
    /// Facing the viewer and looking ahead, until something else is set.
    const Value& getExtraPositionData() const;
    void setPositionData(const Value& data, bool doFace = true, bool doBody = true);
    void setExpressionData(const Value& data, bool doFace = true, bool doBody = true);
    void setExtraPositionData(const Value& data);

    void setPartRotation(const QString& partName, double value);
    int getExpression(const QString& partName) const;
    void setExpression(const QString& partName, int value);
    /// Turns are kept as given; the engine wraps them.
    int getTurn(const QString& partName) const;
    void setTurn(const QString& partName, int value);
    EyePositions getEyePos(double flipX) const;
    void setEyePos(const EyePositions& a, double flipX);

    /// Mirrors the pose from left to right.
    void flipPose();

private:
    void copyChosen(Value& to, const Value& from, bool doFace, bool doBody) const;
    Value currentExtraPositions() const;
    /// The rotations that can be read as numbers, by part index.
    std::map<int, double> readRotations() const;
    /// False when the skin has neither a part nor a pair of that name.
    bool mirrorPart(const QString& name, const std::map<int, double>& rotations);

    const SkinInfo* _skin;
    Value _rotations = Value::list();
    Value _expressions = Value::list();
    Value _extraPositions;
};

} // namespace korvel
