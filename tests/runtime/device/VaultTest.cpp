/*
 * Checks that sealed bytes open only unchanged and with the key they were sealed with. The key
 * lies in a file in the storage folder and is made when a seal finds none, so the tests steer the
 * vault by removing, linking or replacing that file between calls.
 */
#include "runtime/device/Vault.h"

#include "runtime/device/Device.h"
#include "runtime/device/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel {

TEST(Vault, OpensOnlyWhatItSealedWithItsOwnPrivateKey)
{
    const QByteArray sealed = Vault::seal("a secret").value();
    EXPECT_FALSE(sealed.contains("secret"));
    // Equal texts give different sealed bytes, so these do not tell that the same secret was
    // sealed twice.
    EXPECT_NE(Vault::seal("a secret"), sealed);
    EXPECT_EQ(Vault::open(sealed), "a secret");

    // Flips one bit in each byte in turn, and cuts the data at each length from 0 to one byte
    // short.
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

TEST(Vault, TakesNoKeyThroughALinkThatLeadsOutOfTheStorageFolder)
{
    const QTemporaryDir elsewhere;
    const QString storage = Device::storageDirectory();
    const QString keyFile = storage + "/storage.key";
    const QByteArray planted(32, 'k');
    ASSERT_TRUE(Files::write(elsewhere.filePath("key"), planted));
    // QFile::link fails where the name is taken, so no key may exist yet.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("key"), keyFile));

    const QByteArray sealed = Vault::seal("a secret").value();
    EXPECT_FALSE(QFileInfo(keyFile).isSymLink()) << "the key is a file of the folder's own";
    EXPECT_EQ(Files::read(elsewhere.filePath("key")), planted);
    EXPECT_NE(Files::read(keyFile), planted);
    EXPECT_EQ(Vault::open(sealed), "a secret");
    // Puts the planted bytes in as the key: had the seal used them, this would open it.
    ASSERT_TRUE(Files::write(keyFile, planted));
    EXPECT_FALSE(Vault::open(sealed)) << "whoever planted the link would know the key";

    // A key reached through a link that stays in the folder is the folder's own.
    ASSERT_TRUE(Files::write(storage + "/keys/key", planted));
    ASSERT_TRUE(QFile::remove(keyFile));
    ASSERT_TRUE(QFile::link("keys/key", keyFile));
    const QByteArray sealedInside = Vault::seal("another secret").value();
    EXPECT_TRUE(QFileInfo(keyFile).isSymLink());
    ASSERT_TRUE(QFile::remove(keyFile));
    // A plain file with the same 32 bytes replaces the link. That the seal opens shows it was made
    // with the linked key.
    ASSERT_TRUE(Files::write(keyFile, planted));
    EXPECT_EQ(Vault::open(sealedInside), "another secret");
}

} // namespace korvel
