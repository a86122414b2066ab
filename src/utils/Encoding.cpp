#include "runtime/data/Amf3.h"
#include "runtime/data/ImageCodec.h"
#include "runtime/data/Json.h"
#include "runtime/data/Zlib.h"
#include "utils/Utils.h"

#include <QHash>

namespace korvel::Utils {

namespace {

constexpr qsizetype MAX_UNPACKED_SIZE = 1 << 20;
/// What `encode` and `decode` remember: small values only, and so many of them.
constexpr qsizetype MAX_KEPT_SIZE = 4096;
constexpr qsizetype MAX_KEPT = 1024;

} // namespace

QString encode(const Value& value)
{
    // A panel's record is gathered anew after every change, and nearly all of its packed fields come out as they did
    // the last time. Compressing them costs more than gathering them, so the texts of small values are kept.
    static QHash<QByteArray, QString> packed;
    const QByteArray bytes = Amf3::encode(value, Amf3::KeyOrder::Sorted);
    if (const auto found = packed.constFind(bytes); found != packed.cend())
        return *found;
    QString text = encodeBase64(Zlib::compress(bytes));
    if (bytes.size() <= MAX_KEPT_SIZE) {
        if (packed.size() >= MAX_KEPT)
            packed.clear();
        packed.insert(bytes, text);
    }
    return text;
}

Value decode(const QString& packed)
{
    // A character's looks are unpacked from its genome whenever it is bound to be drawn, the same few texts again and
    // again, so the values of short texts are kept. A copy of a value does not change with the original.
    static QHash<QString, Value> unpacked;
    if (const auto found = unpacked.constFind(packed); found != unpacked.cend())
        return *found;
    const auto bytes = Zlib::uncompress(decodeBase64(packed), MAX_UNPACKED_SIZE);
    Value value = (bytes ? Amf3::decode(*bytes) : std::nullopt).value_or(nullptr);
    if (packed.size() <= MAX_KEPT_SIZE) {
        if (unpacked.size() >= MAX_KEPT)
            unpacked.clear();
        unpacked.insert(packed, value);
    }
    return value;
}

QString encodeBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray decodeBase64(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

QString bmd2String(const QImage& image)
{
    return encodeImageBA(ImageCodec::encodePng(image));
}

QString encodeImageBA(const QByteArray& png)
{
    return encodeBase64(Zlib::compress(png));
}

Value encodedPNG(const QImage& image, double scale)
{
    return {{"s", scale},
            {"imageWidth", image.width()},
            {"imageHeight", image.height()},
            {"data", bmd2String(image)},
            {"t", IMAGE_PNG},
            {"w", image.width()},
            {"h", image.height()}};
}

QString encodeJSON(const Value& value)
{
    return QString::fromUtf8(Json::encode(value));
}

Value decodeJSON(const QString& text)
{
    return Json::decode(text.toUtf8()).value_or(nullptr);
}

} // namespace korvel::Utils
