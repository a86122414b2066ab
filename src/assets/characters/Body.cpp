#include "assets/characters/Body.h"

#include "assets/flash/FlashSkinManager.h"
#include "core/Shell.h"

namespace korvel {

namespace {

/// Where a pupil that looks straight ahead is stored, and how far one unit of the eye pad moves it.
constexpr QPointF PUPIL_REST(-4.85, -0.45);
constexpr double PUPIL_REACH = 5;

/// The second eye is a mirror image of the first, so its pupil moves the other way.
constexpr struct {
    const char* name;
    double direction;
} EYES[] = {{"eye1", 1}, {"eye2", -1}};

std::map<int, SkinInfo::ByPart<double>> defaultRotations;

const SkinInfo* skinOf(int skinType)
{
    static const SkinInfo partless;
    const SkinInfo* skin = FlashSkinManager::getInfo(skinType);
    return skin ? skin : &partless;
}

void reportFlipFailure(AppError id)
{
    shell().logError(id, "flipPose");
}

/// Replaces a stored number by its mirror image about `axis`. Where nothing is stored, there is nothing to mirror;
/// anything else cannot be mirrored and stays, which `failed` learns.
Value mirrored(const Value& stored, double axis, bool& failed)
{
    if (const auto number = stored.number())
        return 2 * axis - *number;
    failed |= !stored.isNull();
    return stored;
}

} // namespace

void Body::setDefaultRotation(int skinType, const QString& partName, double a)
{
    defaultRotations[skinType][partName] = a;
}

Body::Body(int skinType) : _skin(skinOf(skinType))
{
    for (const QString& part : _skin->parts)
        setPartRotation(part, defaultRotations[skinType].value(part));
}

const Value& Body::getExtraPositionData() const
{
    static const Value atRest{{"m", Value::object()}, {"t", Value{{"head", 0}, {"ribs", 0}}}};
    const auto isSet = [](const Value::Member& member) { return !member.value.isNull(); };
    return std::ranges::any_of(_extraPositions.members(), isSet) ? _extraPositions : atRest;
}

void Body::setPositionData(const Value& data, bool doFace, bool doBody)
{
    copyChosen(_rotations, data, doFace, doBody);
}

void Body::setExpressionData(const Value& data, bool doFace, bool doBody)
{
    copyChosen(_expressions, data, doFace, doBody);
}

void Body::setExtraPositionData(const Value& data)
{
    _extraPositions = data;
}

void Body::setPartRotation(const QString& partName, double value)
{
    if (const int index = _skin->indexOf(partName); index >= 0)
        _rotations.set(index, value);
}

int Body::getExpression(const QString& partName) const
{
    return _expressions[_skin->indexOf(partName)].toInt();
}

void Body::setExpression(const QString& partName, int value)
{
    if (const int index = _skin->indexOf(partName); index >= 0)
        _expressions.set(index, value);
}

int Body::getTurn(const QString& partName) const
{
    return currentExtraPositions()["t"][partName].toInt();
}

void Body::setTurn(const QString& partName, int value)
{
    _extraPositions = currentExtraPositions();
    _extraPositions.edit("t").set(partName, value);
}

EyePositions Body::getEyePos(double flipX) const
{
    const Value pupils = currentExtraPositions()["m"];
    EyePositions offsets;
    for (std::size_t eye = 0; eye < offsets.size(); ++eye) {
        const Value& stored = pupils[EYES[eye].name];
        const QPointF pupil(stored["x"].toNumber(PUPIL_REST.x()), stored["y"].toNumber(PUPIL_REST.y()));
        offsets[eye] = (pupil - PUPIL_REST) / PUPIL_REACH;
        offsets[eye].rx() *= flipX * EYES[eye].direction;
    }
    return offsets;
}

void Body::setEyePos(const EyePositions& a, double flipX)
{
    _extraPositions = currentExtraPositions();
    for (std::size_t eye = 0; eye < a.size(); ++eye) {
        const QPointF pupil = PUPIL_REST + QPointF(flipX * EYES[eye].direction * a[eye].x(), a[eye].y()) * PUPIL_REACH;
        _extraPositions.edit("m").set(EYES[eye].name, Value{{"x", pupil.x()}, {"y", pupil.y()}});
    }
}

void Body::flipPose()
{
    // Each step reports its own failure once, and a step that failed leaves the others to do their part.
    const std::map<int, double> rotations = readRotations();
    bool reflected = true;
    for (const QString& name : _skin->reflectParts)
        reflected &= mirrorPart(name, rotations);
    if (!reflected)
        reportFlipFailure(AppError::FlipPoseParts);

    const Value before = _extraPositions = currentExtraPositions();
    bool turnFailed = false;
    for (const char* part : {"head", "ribs"}) {
        if (before["t"].has(part))
            _extraPositions.edit("t").set(part, mirrored(before["t"][part], 0, turnFailed));
    }
    if (turnFailed)
        reportFlipFailure(AppError::FlipPoseTurn);
    bool eyesFailed = false;
    for (const auto& eye : EYES) {
        if (const Value& x = before["m"][eye.name]["x"]; !x.isMissing())
            _extraPositions.edit("m").edit(eye.name).set("x", mirrored(x, PUPIL_REST.x(), eyesFailed));
    }
    if (eyesFailed)
        reportFlipFailure(AppError::FlipPoseEyes);
}

void Body::copyChosen(Value& to, const Value& from, bool doFace, bool doBody) const
{
    if (from.isNull())
        return;
    if (doFace && doBody && from.isList()) {
        to = from;
        return;
    }
    for (int index = 0; index < _skin->parts.size(); ++index) {
        if (_skin->isChosen(_skin->parts[index], doFace, doBody))
            to.set(index, from[index]);
    }
}

/// The older form of the data has no "m": it maps parts straight to their pupils, and can hold nothing else.
Value Body::currentExtraPositions() const
{
    const Value& stored = getExtraPositionData();
    if (!stored["m"].isNull())
        return stored;
    Value pupils = Value::object();
    for (const auto& [part, pupil] : stored.members()) {
        if (pupil.has("x"))
            pupils.set(part, pupil);
    }
    return {{"m", pupils}, {"t", Value::object()}};
}

std::map<int, double> Body::readRotations() const
{
    std::map<int, double> readable;
    bool failed = false;
    for (int index = 0; index < _rotations.size(); ++index) {
        if (const auto number = _rotations[index].number())
            readable[index] = *number;
        else
            failed |= !_rotations[index].isNull();
    }
    if (failed)
        reportFlipFailure(AppError::FlipPoseCopy);
    return readable;
}

bool Body::mirrorPart(const QString& name, const std::map<int, double>& rotations)
{
    // The limbs of a pair point in opposite directions when they stand alike, which puts their mirror axis at 90
    // degrees.
    constexpr double PAIR_AXIS = 90;
    const int single = _skin->indexOf(name);
    const int first = _skin->indexOf(name + '1');
    const int second = _skin->indexOf(name + '2');
    // What could not be read stays as it is; where nothing is stored, the other side's nothing is taken.
    const auto reflection = [&](int index, double axis) -> Value {
        const auto found = rotations.find(index);
        return found != rotations.end() ? Value(2 * axis - found->second) : _rotations[index];
    };
    if (single >= 0) {
        if (rotations.contains(single))
            _rotations.set(single, reflection(single, 0));
        return true;
    }
    if (first < 0 || second < 0)
        return false;
    const Value firstAfter = reflection(second, PAIR_AXIS);
    _rotations.set(second, reflection(first, PAIR_AXIS)).set(first, firstAfter);
    if (name == "hand") {
        const Value expressions = _expressions;
        _expressions.set(first, expressions[second]).set(second, expressions[first]);
    }
    return true;
}

} // namespace korvel
