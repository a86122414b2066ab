#include "runtime/data/Amf3.h"
#include "runtime/data/ImageCodec.h"
#include "runtime/data/Json.h"
#include "runtime/data/Zlib.h"
#include "utils/Utils.h"

namespace korvel::Utils {

namespace {

constexpr qsizetype MAX_UNPACKED_SIZE = 1 << 20;

} // namespace

QString encode(const Value& value)
{
    return encodeBase64(Zlib::compress(Amf3::encode(value, Amf3::KeyOrder::Sorted)));
}

Value decode(const QString& packed)
{
    const auto bytes = Zlib::uncompress(decodeBase64(packed), MAX_UNPACKED_SIZE);
    return (bytes ? Amf3::decode(*bytes) : std::nullopt).value_or(nullptr);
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
