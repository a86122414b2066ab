/*
 * Keeps one self-signed certificate and its key as two PEM files in a folder. `obtain` first tries
 * `read`; when that finds nothing usable, `make` builds a new pair with OpenSSL and writes both
 * files, and `read` loads them. A new pair so goes through the same checks as an old one.
 */
#include "server/Certificate.h"

#include "server/Files.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace korvel::demo {

namespace {

constexpr auto CERTIFICATE_FILE = "certificate.pem";
constexpr auto KEY_FILE = "key.pem";
constexpr long DAY = 24L * 60 * 60;
constexpr long VALID_DAYS = 365;

// The deleter must return void, so the stream below is freed with BIO_free_all and not with
// BIO_free, which returns an int.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// What `write` puts into a memory stream.
template <typename Write>
QByteArray capture(Write write)
{
    const Owned<BIO> stream(BIO_new(BIO_s_mem()), BIO_free_all);
    char* data = nullptr;
    const long size = write(stream.get()) ? BIO_get_mem_data(stream.get(), &data) : 0;
    // The bytes are copied here, before `stream` is destroyed together with its buffer.
    return {data, size};
}

bool describe(X509* certificate)
{
    const auto* commonName = reinterpret_cast<const unsigned char*>("Korvel demo server");
    X509_NAME* name = X509_get_subject_name(certificate);
    const Owned<X509_EXTENSION> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    // The issuer is set after the name has got its entry, because the name is copied; the two are
    // then equal, as a self-signed certificate needs. X509_add_ext copies as well, so `hosts`
    // still frees its own extension. The start lies a day back, which leaves room for a client
    // whose clock is behind.
    return hosts && X509_set_version(certificate, X509_VERSION_3) &&
           ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64()) &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY) &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), VALID_DAYS * DAY) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
           X509_set_issuer_name(certificate, name) && X509_add_ext(certificate, hosts.get(), -1);
}

bool make(const QString& folder)
{
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    // Signing comes last, because the signature covers the name, the dates and the public key.
    if (!key || !certificate || !describe(certificate.get()) || !X509_set_pubkey(certificate.get(), key.get()) ||
        !X509_sign(certificate.get(), key.get(), EVP_sha256()))
        return false;

    const auto writeKey = [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    const auto writeCertificate = [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); };
    return writePrivate(folder + '/' + KEY_FILE, capture(writeKey)) &&
           writePrivate(folder + '/' + CERTIFICATE_FILE, capture(writeCertificate));
}

std::optional<Certificate> read(const QString& folder)
{
    const Certificate kept{QSslCertificate(readBelow(folder, CERTIFICATE_FILE).value_or(QByteArray())),
                           QSslKey(readBelow(folder, KEY_FILE).value_or(QByteArray()), QSsl::Ec),
                           folder + '/' + CERTIFICATE_FILE};
    // A certificate with a day or less left counts as unusable: one made for 365 days is replaced
    // after about 364.
    const bool usable = !kept.key.isNull() && !kept.certificate.isNull() &&
                        kept.certificate.expiryDate() > QDateTime::currentDateTimeUtc().addDays(1);
    return usable ? std::optional(kept) : std::nullopt;
}

} // namespace

std::optional<Certificate> Certificate::obtain(const QString& folder)
{
    if (auto kept = read(folder))
        return kept;
    return make(folder) ? read(folder) : std::nullopt;
}

} // namespace korvel::demo
