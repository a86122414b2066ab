#include "runtime/device/FileWriter.h"

#include "runtime/device/Files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace korvel {
namespace {

constexpr qsizetype SIZE = 4 << 20;

/// The file as the `number`th write leaves it: one letter over and over, in two pieces.
QByteArrayList version(int number)
{
    const QByteArray half(SIZE / 2, static_cast<char>('a' + number % 26));
    return {half, half};
}

TEST(FileWriter, WritesTheLastOfTheWritesToAFileInTheirOrderWithRemovals)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a/b.json");
    const QString other = folder.filePath("other.json");
    ASSERT_TRUE(Files::write(other, "old"));
    // Most of these wait while the first is written, and only the last of those that wait is written.
    for (int number = 1; number <= 20; ++number)
        FileWriter::write(path, {"version ", QByteArray::number(number)});
    FileWriter::remove({path});
    FileWriter::write(path, {"after ", "the removal"});
    FileWriter::wait();
    EXPECT_EQ(Files::read(path), "after the removal") << "a write is not moved in front of a removal";

    FileWriter::write(path, {"last"}, {}, {other});
    FileWriter::wait();
    EXPECT_EQ(Files::read(path), "last");
    EXPECT_FALSE(QFile::exists(other)) << "removed once the write has succeeded";
}

TEST(FileWriter, TheLastOfABurstLandsWithNobodyWaitingForIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("state.json");
    for (int number = 1; number <= 3; ++number)
        FileWriter::write(path, {"version ", QByteArray::number(number)});
    QElapsedTimer clock;
    clock.start();
    while (Files::read(path) != "version 3" && clock.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_EQ(Files::read(path), "version 3");
}

/// Whether the process has a file open in the folder that is not `path`: the new copy of a write under way.
bool writesInto(pid_t process, const QString& folder, const QString& path)
{
    const QString descriptors = QString("/proc/%1/fd").arg(process);
    for (const QString& name : QDir(descriptors).entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(descriptors + "/" + name);
        if (target.startsWith(folder + "/") && target != path)
            return true;
    }
    return false;
}

TEST(FileWriter, AKillDuringAWriteLeavesTheWholeFileBefore)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("state.json");
    for (int trial = 0; trial < 6; ++trial) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Hands over new versions faster than they can be written, and tells each time.
            ::close(pipeEnds[0]);
            for (int number = 1;; ++number) {
                FileWriter::write(path, version(trial * 100 + number));
                if (::write(pipeEnds[1], "+", 1) != 1)
                    std::_Exit(EXIT_FAILURE);
            }
        }
        ::close(pipeEnds[1]);
        char handed = 0;
        // After the first trial a version has been written, and the next one is being written.
        const auto mayKill = [&](int handedOver) {
            return handedOver >= 2 + trial * 3 && (trial == 0 || QFile::exists(path)) &&
                   writesInto(child, folder.path(), path);
        };
        for (int number = 0; !mayKill(number); ++number)
            ASSERT_EQ(::read(pipeEnds[0], &handed, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const auto bytes = Files::read(path);
        if (trial > 0) {
            ASSERT_TRUE(bytes) << "trial " << trial;
        }
        if (bytes) {
            ASSERT_EQ(bytes->size(), SIZE) << "trial " << trial;
            EXPECT_EQ(bytes->count(bytes->front()), SIZE) << "trial " << trial << ": one whole version";
        }
        for (const QString& name : QDir(folder.path()).entryList({"state.json?*"}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace
} // namespace korvel
