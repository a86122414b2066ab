#pragma once

#include <QSslCertificate>
#include <QSslKey>

#include <optional>

namespace korvel::demo {

/// A self-signed certificate for the loopback address, with its key.
struct Certificate {
    QSslCertificate certificate;
    QSslKey key;
    /// The certificate alone, for the app's --ca-file.
    QString path;

    /// Reads the one kept in `folder`, or makes and keeps one when there is none that is still valid.
    static std::optional<Certificate> obtain(const QString& folder);
};

} // namespace korvel::demo
