#pragma once

#include <QCryptographicHash>
#include <QString>

namespace korvel {

/// The MD5 digest of the text's UTF-8 bytes, in lower-case hexadecimal. For cache keys, not for security.
inline QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace korvel
