/*
 * Checks how the command line becomes settings, which addresses Device opens, how one app at a
 * time holds a data folder, and a random generator. Settings go from CommandLine::parse through
 * Device::configure to the static getters of Device, so configure has to run before they are read.
 * A SingleInstance first tries to claim its folder; one that is refused hands its link to the
 * holder, which reports it through a signal. The lock tests put a dead app's lock, a full disk or
 * a symbolic link in the way of that claim.
 */
#include "runtime/device/Device.h"

#include "runtime/data/Md5.h"
#include "runtime/device/Files.h"
#include "runtime/device/ParkMiller.h"
#include "runtime/device/SingleInstance.h"
#include "support/FullDisk.h"
#include "support/TestData.h"
#include "support/Wait.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel {

namespace {

// Puts the program name in front, as in a real argument list, and splits at each space, so no
// single argument can hold one.
CommandLine parse(const QString& arguments)
{
    return CommandLine::parse(("korvel " + arguments).split(' '));
}

/// The lock that an app killed while it held the folder leaves behind.
void leaveLockOfAKilledApp(const QString& folder)
{
    const QTemporaryDir scratch;
    QLockFile held(scratch.filePath("lock"));
    // A real QLockFile writes the content, so its format is the one that the next claim expects.
    // It is held in a folder of its own and leaves the app's folder unlocked.
    ASSERT_TRUE(held.tryLock());
    QFile file(scratch.filePath("lock"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first line holds the process number. The others are kept, as they name the app and the
    // machine that the lock came from.
    QByteArrayList lines = file.readAll().split('\n');
    // No process has that number: it lies beyond the largest that the system gives.
    lines[0] = "2147483646";
    QFile lock(folder + "/instance.lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(lines.join('\n'));
}

} // namespace

TEST(CommandLine, SettingsMakeTheDeviceWhatTheySay)
{
    // The `--` ends the options, so what follows is the link. The domain comes back in lower case
    // and the relative folder as an absolute path.
    const CommandLine line = parse("--os ios --screen 640x1136 --dpi 326 --default-host localhost:8443 "
                                   "--trusted-domain Comics.Test --data-dir here -- korvel://a?b=1");
    ASSERT_EQ(line.request, CommandLine::Request::Run);
    Device::configure(line.options);
    EXPECT_TRUE(Device::isIOS());
    EXPECT_EQ(Device::screenSize(), QSize(640, 1136));
    EXPECT_EQ(Device::dpi(), 326);
    EXPECT_EQ(line.options.defaultHost, "localhost:8443");
    EXPECT_EQ(line.options.trustedDomain, "comics.test");
    EXPECT_EQ(line.options.dataDir, QDir::currentPath() + "/here");
    EXPECT_EQ(line.options.link, "korvel://a?b=1");
}

TEST(CommandLine, HelpNamesEverySettingAndTheUsualServer)
{
    const CommandLine help = parse("--help");
    EXPECT_EQ(help.request, CommandLine::Request::Help);
    for (const char* name : {"--default-host", "--trusted-domain", "--ca-file", "--data-dir", "--os", "--screen",
                             "--dpi", "--version", "www.korvel.example"})
        EXPECT_TRUE(help.message.contains(name)) << name;
    EXPECT_EQ(parse("--version").request, CommandLine::Request::Version);

    // With the program name alone, the defaults apply and there is no link to open.
    const CommandLine plain = CommandLine::parse({"korvel"});
    EXPECT_EQ(plain.request, CommandLine::Request::Run);
    EXPECT_TRUE(plain.options.defaultHost.endsWith(".korvel.example"));
    EXPECT_EQ(plain.options.trustedDomain, "korvel.example");
    EXPECT_TRUE(plain.options.link.isEmpty());
}

TEST(CommandLine, RefusesWhatMakesNoSense)
{
    // Among these are an unknown system, a size without a height or with a zero side, numbers that
    // are no usable density, a setting without its value, and two links where one is allowed.
    for (const char* arguments : {"--os beos", "--screen 640", "--screen 0x100", "--dpi nan", "--dpi 0", "--dpi",
                                  "--default-host a/b", "--ca-file /dev/null", "--colour", "one two"})
        EXPECT_EQ(parse(arguments).request, CommandLine::Request::Invalid) << arguments;
}

TEST(Device, OpensOnlyWebPages)
{
    const Lifetime listener;
    QStringList opened;
    Device::events().urlOpened.connect(&listener, [&](const QString& url) { opened.append(url); });
    // The schemes are refused in capitals too, and so is a bare path; just the web address reaches
    // the signal.
    for (const char* url : {"file:///etc/passwd", "FILE://host/x", "/etc/passwd", "smb://host/x", "https://a.test/?b"})
        Device::openURL(url);
    EXPECT_EQ(opened, QStringList{"https://a.test/?b"});
}

TEST(SingleInstance, ASecondStartHandsItsLinkToTheFirst)
{
    const QTemporaryDir scratch;
    // The path of a Unix socket may have only about a hundred bytes. The folder with 150 letters
    // goes beyond that and forces the socket to another place.
    for (const QString& folder : {scratch.path(), scratch.filePath(QString(150, 'x'))}) {
        QDir().mkpath(folder);
        const Lifetime listener;
        QString received;
        auto first = std::make_unique<SingleInstance>(folder);
        first->linkReceived.connect(&listener, [&](const QString& link) { received = link; });
        ASSERT_TRUE(first->claim());

        SingleInstance second(folder);
        EXPECT_FALSE(second.claim());
        // The accent and the line break show that the link arrives whole, whatever bytes it holds.
        EXPECT_TRUE(second.handOver("korvel://é\n?"));
        // The link comes in through the event loop, so the test has to let it run before it looks.
        ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
        EXPECT_EQ(received, "korvel://é\n?");

        // Destroying the first gives up its claim, and the same object that was refused before can
        // now take the folder.
        first.reset();
        EXPECT_TRUE(second.claim());
        // A folder with a long path has its socket in the user's runtime folder.
        const QString beside = folder + "/links.socket";
        // In the shared runtime folder the socket's name carries the MD5 of the folder's canonical
        // path, which keeps the sockets of different folders apart.
        const QString socket = QFile::exists(beside)
                                   ? beside
                                   : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/korvel-" +
                                         md5(QFileInfo(folder).canonicalFilePath());
        ASSERT_TRUE(QFileInfo(socket).exists()) << socket.toStdString();
        // Neither the group nor others may read or write the socket, so other users cannot send
        // links to the app.
        EXPECT_FALSE(QFile::permissions(socket) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    }
}

TEST(SingleInstance, TheLockOfAKilledAppKeepsNoStartOutOnAFullDisk)
{
    const QTemporaryDir folder;
    leaveLockOfAKilledApp(folder.path());
    {
        // The disk fills up only now, because the helper above had to write the old lock first.
        const FullDisk full;
        const Lifetime listener;
        QString received;
        SingleInstance first(folder.path());
        first.linkReceived.connect(&listener, [&](const QString& link) { received = link; });
        ASSERT_TRUE(first.claim()) << "the lock of an app that is gone is no other app";

        SingleInstance second(folder.path());
        EXPECT_FALSE(second.claim()) << "the lock that could not be replaced is held all the same";
        EXPECT_TRUE(second.handOver("korvel://a"));
        EXPECT_TRUE(waitUntil([&] { return received == "korvel://a"; }));
    }
    // The block above has ended, so both instances are gone and the disk has room. The old lock
    // must still not block a claim, and the new claim must again keep others out.
    SingleInstance afterwards(folder.path());
    EXPECT_TRUE(afterwards.claim()) << "once the first has ended, with room on the disk again";
    SingleInstance another(folder.path());
    EXPECT_FALSE(another.claim());
}

TEST(SingleInstance, OnAFullDiskWhereNoLockFileCanBeWrittenOneAppRunsOnAFolder)
{
    const QTemporaryDir folder;
    const FullDisk full;
    SingleInstance first(folder.path());
    // No lock file can be written here, yet the claim has to succeed, and the second one still has
    // to be refused.
    ASSERT_TRUE(first.claim());
    SingleInstance second(folder.path());
    EXPECT_FALSE(second.claim());
}

TEST(SingleInstance, ALinkInThePlaceOfTheLockIsNoOtherApp)
{
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    const QString lock = folder.filePath("instance.lock");
    ASSERT_TRUE(Files::write(elsewhere.filePath("theirs"), "theirs"));
    // One link leads to a file that exists and one to nothing. The claim must replace the link
    // itself: the first target keeps its content, and the second is not created.
    for (const QString& target : {elsewhere.filePath("theirs"), elsewhere.filePath("nowhere")}) {
        ASSERT_TRUE(QFile::link(target, lock));
        {
            SingleInstance first(folder.path());
            EXPECT_TRUE(first.claim()) << target.toStdString();
            EXPECT_FALSE(QFileInfo(lock).isSymLink()) << target.toStdString();
            SingleInstance second(folder.path());
            EXPECT_FALSE(second.claim()) << target.toStdString() << ": the app's own lock holds";
        }
        EXPECT_EQ(Files::read(elsewhere.filePath("theirs")), "theirs");
        EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("nowhere")));
        // QFile::link fails where the name is taken, so the place has to be free for the next
        // round.
        QFile::remove(lock);
    }
}

TEST(ParkMiller, ReachesThePublishedCheckValue)
{
    ParkMiller generator(1);
    // The loop makes 9,999 draws, so the one checked below is the 10,000th from seed 1.
    for (int draw = 1; draw < 10'000; ++draw)
        generator.nextInt();
    EXPECT_EQ(generator.nextInt(), 1043618065U);
}

} // namespace korvel
