#include "runtime/device/Vault.h"

#include "runtime/device/Device.h"

#include <QFile>

#include <gtest/gtest.h>

namespace korvel {

TEST(Vault, OpensOnlyWhatItSealedWithItsOwnPrivateKey)
{
    const QByteArray sealed = Vault::seal("a secret").value();
    EXPECT_FALSE(sealed.contains("secret"));
    EXPECT_NE(Vault::seal("a secret"), sealed);
    EXPECT_EQ(Vault::open(sealed), "a secret");

    for (qsizetype index = 0; index < sealed.size(); ++index) {
        QByteArray changed = sealed;
        changed[index] ^= 1;
        EXPECT_FALSE(Vault::open(changed)) << index;
        EXPECT_FALSE(Vault::open(sealed.left(index))) << index;
    }

    QFile key(Device::storageDirectory() + "/storage.key");
    EXPECT_FALSE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(key.remove());
    ASSERT_TRUE(Vault::seal("with a new key"));
    EXPECT_FALSE(Vault::open(sealed));
}

} // namespace korvel
