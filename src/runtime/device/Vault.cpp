#include "runtime/device/Vault.h"

#include "runtime/device/Device.h"
#include "runtime/device/Files.h"
#include "runtime/device/KeyStore.h"

#include <sodium.h>

namespace korvel::Vault {

namespace {

// A sealed file is the signature, the nonce and the box.
constexpr QByteArrayView SIGNATURE = "SEALED1\n";
constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype TAG_SIZE = crypto_secretbox_MACBYTES;

std::optional<QByteArray> systemKey;

unsigned char* bytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

const unsigned char* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<size_t>(count));
    return bytes;
}

QString keyFilePath()
{
    return Device::storageDirectory() + "/storage.key";
}

/// A key file reached through a link that leads out of the storage folder is missing: whoever put the link there
/// would know the key. Writing a new key replaces the link.
std::optional<QByteArray> keyFile()
{
    return Files::readInside(Device::storageDirectory(), keyFilePath());
}

std::optional<QByteArray> existingKey()
{
    const auto key = systemKey ? systemKey : keyFile();
    return key && key->size() == KEY_SIZE ? key : std::nullopt;
}

std::optional<QByteArray> existingOrNewKey()
{
    if (auto key = existingKey())
        return key;
    const QByteArray key = randomBytes(KEY_SIZE);
    return Files::write(keyFilePath(), key) ? std::optional(key) : std::nullopt;
}

} // namespace

void useSystemKeyStore()
{
    // A key file means that files were sealed while no store was running; they must stay readable.
    if (sodium_init() < 0 || keyFile())
        return;
    const auto key = KeyStore::fetchOrStore(Device::storageDirectory(), randomBytes(KEY_SIZE));
    if (key && key->size() == KEY_SIZE)
        systemKey = key;
}

std::optional<QByteArray> seal(const QByteArray& plain)
{
    const auto key = sodium_init() < 0 ? std::nullopt : existingOrNewKey();
    if (!key)
        return std::nullopt;
    const QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray box(TAG_SIZE + plain.size(), Qt::Uninitialized);
    crypto_secretbox_easy(bytesOf(box), bytesOf(plain), static_cast<size_t>(plain.size()), bytesOf(nonce),
                          bytesOf(*key));
    return SIGNATURE.toByteArray() + nonce + box;
}

bool isSealed(const QByteArray& bytes)
{
    return bytes.startsWith(SIGNATURE);
}

std::optional<QByteArray> open(const QByteArray& sealed)
{
    const auto key = existingKey();
    const QByteArray nonce = sealed.mid(SIGNATURE.size(), NONCE_SIZE);
    const QByteArray box = sealed.mid(SIGNATURE.size() + NONCE_SIZE);
    if (!key || !isSealed(sealed) || box.size() < TAG_SIZE || sodium_init() < 0)
        return std::nullopt;
    QByteArray plain(box.size() - TAG_SIZE, Qt::Uninitialized);
    const int result = crypto_secretbox_open_easy(bytesOf(plain), bytesOf(box), static_cast<size_t>(box.size()),
                                                  bytesOf(nonce), bytesOf(*key));
    return result == 0 ? std::optional(plain) : std::nullopt;
}

} // namespace korvel::Vault
