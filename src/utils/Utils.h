#pragma once

#include "runtime/data/Value.h"
#include "runtime/device/Random.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

/// Small stateless operations that every part of the app shares. Those on vector clips are in ClipUtils.h.
namespace korvel::Utils {

// Packed fields and images

/// The image kind `t` of an upload.
inline constexpr int IMAGE_PNG = 1;

/// A packed field: AMF3, zlib, Base64. Equal values give equal texts.
QString encode(const Value& value);
/// Null for a text that is not a packed field.
Value decode(const QString& packed);
QString encodeBase64(const QByteArray& bytes);
QByteArray decodeBase64(const QString& text);
/// An image text: PNG, zlib, Base64.
QString bmd2String(const QImage& image);
QString encodeImageBA(const QByteArray& png);
/// The upload object {s, imageWidth, imageHeight, data, t, w, h}.
Value encodedPNG(const QImage& image, double scale = 1);
QString encodeJSON(const Value& value);
/// Null for a text that is not JSON.
Value decodeJSON(const QString& text);

// Collections

/// Copies every member of the source that is neither null nor missing onto the target.
Value& mergeObjects(Value& target, const Value& source);

template <typename... Sources>
Value& mergeObjects(Value& target, const Value& first, const Value& second, const Sources&... rest)
{
    return mergeObjects(mergeObjects(target, first), second, rest...);
}

/// A copy that shares nothing with the original, as every copy of a Value does.
Value clone(const Value& value);
/// Whether an entry is loosely equal to the value; false when `list` is no list.
bool inArray(const Value& value, const Value& list);
/// Sorts by text form (10 before 9) and keeps the last of each run of loosely equal entries.
void unique(Value& list);
void unique(std::vector<int>& list);
/// The same, sorting by the number in a field of each entry.
void unique(Value& list, const QString& field);

template <typename T>
void shuffle(std::vector<T>& list)
{
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::iter_swap(list.begin() + (count - 1), list.begin() + Random::below(count));
}

/// Makes sure that root[k1][k2]... exists and gives the innermost member.
Value& initObject(Value& root, std::initializer_list<QString> keys);
/// Null, missing, an empty list or text, 0 or false. An object is never empty in this sense.
bool empty(const Value& value);
/// An empty text, or any other value without a member that is set.
bool isEmpty(const Value& value);

// Texts and links

/// False for a null text.
bool startsWith(const QString& text, const QString& prefix);
QString toTitleCase(const QString& text);
/// Turns every "+" into a space.
QString sanitizeURL(const QString& text);
/// Adds a flag without a value to a link's query.
QString addGetVar(const QString& link, const QString& name);
/// A rendering for the trace log.
QString toString(const Value& value);

// Device and time

QString getSystemInfo();
bool isOldDevice();
bool isOldDevice(const QString& osDescription);
/// Unix time in whole seconds.
double time();

// Numbers and angles, in degrees

/// 0 for 0.
quint32 roundUpToPowerOfTwo(quint32 n);
/// `min` wins when it lies above `max`; not-a-number stays what it is.
double limit(double value, double min, double max);
/// Into [0, range). Not-a-number stays what it is; an infinite value or a range of 0 gives 0.
double wrap(double value, double range = 360);
/// Into [-180, 180). Not-a-number stays what it is; an infinite angle gives 0.
double normalizeAngle(double angle);
/// The mean of n uniform draws from [min, max).
double normalize(double min, double max, int n = 4);

// Points and lines

inline constexpr QPointF ORIGIN{0, 0};

double getDistance(QPointF a, QPointF b);
inline double distanceBetween(QPointF a, QPointF b)
{
    return getDistance(a, b);
}
QPointF getMidPoint(QPointF a, QPointF b);
/// Where the infinite lines cross; nothing when they are parallel or their directions are less than 5 degrees apart.
std::optional<QPointF> getIntersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2);
/// Where the segments a-b and c-d cross, end points included.
std::optional<QPointF> getIntersection2(QPointF a, QPointF b, QPointF c, QPointF d);
/// The control point of a curve from a to b that bulges away from the reference, or toward it for a negative factor.
QPointF getControlPoint(QPointF a, QPointF b, QPointF reference, double factor = 0.5);

} // namespace korvel::Utils
