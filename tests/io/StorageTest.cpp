/*
 * Exercises the storage layer on a real disk: single files in the cache folder, the cookie store
 * in cache-settings.json, and the resume state with its unsaved characters. The usual path is to
 * write through the app's own calls, drop the values held in memory with forget(), and read again,
 * so that the answer has to come from the disk. Other tests put symbolic links, a full disk or a
 * SIGKILL in the way and check both what the app reads back and what lies outside its folder.
 * Background writes have to be awaited with FileWriter::wait() before the disk is looked at.
 */
#include "io/AppState.h"
#include "io/Cookie.h"
#include "io/LocalFile.h"
#include "runtime/device/Device.h"
#include "runtime/device/FileWriter.h"
#include "runtime/device/Files.h"
#include "support/FakeShell.h"
#include "support/FullDisk.h"
#include "support/TestData.h"
#include "support/Wait.h"
#include "utils/Utils.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace korvel {

namespace {

// Lets expectations be written as JSON text but compared as decoded values, so spacing in the
// literal has no effect.
Value json(const char* text)
{
    return Utils::decodeJSON(text);
}

/// A panel open in the editor with one step of history.
void editOneRecord(FakeShell& app)
{
    // The single undo entry and the current data are the same record, which is why currentState is
    // 0.
    app.activeScreen = "edit";
    app.comicKey = "key";
    app.editorState = Value{{"undoStack", Value::list({Value{{"data", Value{{"p", "record"}}}}})},
                            {"currentState", 0},
                            {"data", Value{{"p", "record"}}}};
}

} // namespace

TEST(LocalFile, StoresTextBytesAndObjects)
{
    // Nothing here creates deep/down, so the first put has to make both parent folders itself.
    LocalFile file("deep/down/file");
    EXPECT_EQ(file.getString(), std::nullopt);
    EXPECT_EQ(file.getObject(true), Value::object());

    EXPECT_TRUE(file.putString("日本語"));
    EXPECT_EQ(file.getString(), "日本語");
    // Plain text is not JSON, so the result is null. With true the caller gets an empty object
    // instead, just as for the missing file above.
    EXPECT_EQ(file.getObject(), nullptr);
    EXPECT_EQ(file.getObject(true), Value::object());

    // The length 3 stores only "[1]". Were all 12 bytes stored, the words behind it would spoil
    // the JSON and getObject() would give null.
    EXPECT_TRUE(file.putBytes("[1] and more", 3));
    EXPECT_EQ(file.getObject(), Value::list({1}));
}

TEST(LocalFile, LoadsVectorArtOrGivesNothing)
{
    LocalFile("good").putBytes(testData("figure.swf"));
    LocalFile("bad").putBytes("rubbish");
    std::map<QString, bool> loaded;
    // The callback may run after the loop has moved on, so it holds its own copy of name.
    for (const QString name : {"good", "bad", "missing"})
        LocalFile(name).getContents([&, name](const auto& movie) { loaded[name] = movie.has_value(); });
    // A missing or undecodable file has to answer as well. If it stayed silent, loaded would never
    // reach three entries and the wait would fail.
    ASSERT_TRUE(waitUntil([&] { return loaded.size() == 3; }));
    EXPECT_EQ(loaded, (std::map<QString, bool>{{"good", true}, {"bad", false}, {"missing", false}}));
}

TEST(LocalFile, NeverLeavesTheCacheFolder)
{
    // A neighbour of the cache folder, reached from there as ../cache-secret. Its path also begins
    // with the letters of the cache folder's path, so a prefix comparison without the separating
    // slash would wrongly accept it.
    const QString outside = Device::storageDirectory() + "/cache-secret";
    ASSERT_TRUE(Files::write(outside, "secret"));
    // The second path begins inside the cache and climbs out: lang/.. is the cache, and the next
    // .. is the storage folder. The last two name no file at all, only the cache folder itself.
    for (const char* path : {"../cache-secret", "lang/../../cache-secret", "/../cache-secret", "", "."}) {
        LocalFile file(path);
        EXPECT_FALSE(file.exists()) << path;
        EXPECT_EQ(file.getBytes(), std::nullopt) << path;
        EXPECT_FALSE(file.putString("spoilt")) << path;
        // No result is looked at here; the read after the loop shows that the outside file was
        // neither deleted nor overwritten.
        file.remove();
    }
    EXPECT_EQ(Files::read(outside), "secret");
}

TEST(LocalFile, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    const Lifetime listener;
    int reports = 0;
    // A failure has to show in two ways: as a false return value and as exactly one event.
    Device::events().failed.connect(&listener, [&](const UncaughtError&) { ++reports; });
    LocalFile file("work");
    file.putString("the old content");

    // FullDisk is a temporary inside a comma expression, so it lasts until the end of this
    // statement: the put meets a full disk, and the checks below no longer do. The outer
    // parentheses keep the comma from starting a second declaration.
    const bool written = (FullDisk(4), file.putString("the new content"));
    EXPECT_FALSE(written);
    EXPECT_EQ(reports, 1);
    // The old text is complete, so the put cannot have emptied the file before finding that there
    // was no room.
    EXPECT_EQ(file.getString(), "the old content");
}

TEST(LocalFile, TheStorageFolderAndWhatTheAppPutsThereAreForTheUserAloneWhateverTheUmask)
{
    const QTemporaryDir scratch;
    const QString storage = scratch.path() + "/storage";
    // With a umask of 0 the system takes no permission bits away, so the modes checked below are
    // the ones the app chose itself.
    const mode_t umaskBefore = umask(0);
    // Made under umask 0, the folder starts with wider rights than 0700, and the app has to narrow
    // a folder that it did not create.
    ASSERT_TRUE(QDir().mkdir(storage));
    LaunchOptions options;
    options.dataDir = storage;
    Device::configure(options);
    const bool written = LocalFile("deep/down/file").putString("work");
    // The umask belongs to the whole process. It is put back before the next assertion, because a
    // failed ASSERT returns at once and would skip the line.
    umask(umaskBefore);
    ASSERT_TRUE(written);

    const struct {
        const char* path;
        mode_t expected;
    } cases[] = {{"", 0700}, {"/cache", 0700}, {"/cache/deep/down", 0700}, {"/cache/deep/down/file", 0600}};
    for (const auto& [path, expected] : cases) {
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(storage + path).constData(), &info), 0) << path;
        // st_mode also holds the file type; the mask leaves just the permission bits, so folders
        // and files compare alike.
        EXPECT_EQ(info.st_mode & 0777, expected) << path;
    }
}

TEST(LocalFile, DeletingTheCacheFollowsNoLink)
{
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(Files::write(elsewhere.path() + "/precious", "keep"));
    const QString cache = Device::storageDirectory() + "/cache";
    // First a link inside the cache, then the cache folder itself as a link. The second can be
    // made only because the first round ends with the cache folder gone.
    for (const QString& link : {cache + "/art", cache}) {
        // Creates the cache folder for the link to go into. In the second round the path must stay
        // free for the link.
        if (link != cache)
            LocalFile("lang/text-en.json").putString("{}");
        ASSERT_TRUE(QFile::link(elsewhere.path(), link)) << link.toStdString();
        bool deleted = false;
        LocalFile::deleteAll([&](bool success) { deleted = success; });
        ASSERT_TRUE(waitUntil([&] { return deleted; })) << link.toStdString();
        EXPECT_EQ(Files::read(elsewhere.path() + "/precious"), "keep") << link.toStdString();
        // exists() follows links and is false for one that leads nowhere, so isSymLink() is needed
        // to notice a link left behind.
        EXPECT_FALSE(QFileInfo(cache).exists() || QFileInfo(cache).isSymLink()) << link.toStdString();
    }
}

TEST(LocalFile, WritesNoFileThroughALinkButPutsItsOwnFileInTheLinksPlace)
{
    const QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.filePath("theirs");
    ASSERT_TRUE(Files::write(outsideFile, "theirs"));
    // Replacing, appending and the background writer each have to treat a link alike. The last
    // needs wait(), or the checks could run before its two pieces are on the disk.
    const std::function<void(LocalFile&)> writes[] = {
        [](LocalFile& file) { EXPECT_TRUE(file.putString("ours")); },
        [](LocalFile& file) { EXPECT_TRUE(file.appendBytes("ours")); },
        [](LocalFile& file) {
            file.putBytesLater({"ou", "rs"});
            FileWriter::wait();
        },
    };
    int turn = 0;
    for (const auto& write : writes) {
        // The second target does not exist. Opening a link to it for writing would create it,
        // which the last check of the test rules out.
        for (const QString& target : {outsideFile, elsewhere.filePath("nowhere")}) {
            // Three ways of writing times two targets give linked-1 to linked-6. A used name would
            // not do, since a link cannot be made where a file already lies.
            LocalFile file(QString("linked-%1").arg(++turn));
            ASSERT_TRUE(Files::makeFolder(QFileInfo(*file.path()).path()));
            ASSERT_TRUE(QFile::link(target, *file.path()));
            write(file);
            EXPECT_FALSE(QFileInfo(*file.path()).isSymLink()) << turn;
            // This matters most for appending: had the old content been taken over through the
            // link, the result would be "theirsours".
            EXPECT_EQ(file.getBytes(), "ours") << turn;
        }
    }
    EXPECT_EQ(Files::read(outsideFile), "theirs");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("nowhere")));
}

TEST(LocalFile, WritesNothingIntoAFolderThatIsALink)
{
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(Files::write(elsewhere.filePath("text-en.json"), "theirs"));
    const QString cache = Device::storageDirectory() + "/cache";
    for (const QString& link : {cache + "/lang", cache}) {
        ASSERT_TRUE(Files::makeFolder(QFileInfo(link).path()));
        // The link needs a free path. rmdir() removes only an empty folder, so the cache round
        // relies on the first round having removed its link again.
        QDir().rmdir(link);
        ASSERT_TRUE(QFile::link(elsewhere.path(), link)) << link.toStdString();
        // Either name leads through the link to the same outside file, text-en.json in elsewhere.
        LocalFile file(link == cache ? "text-en.json" : "lang/text-en.json");
        const Lifetime listener;
        int reports = 0;
        Device::events().failed.connect(&listener, [&](const UncaughtError&) { ++reports; });

        EXPECT_FALSE(file.putString("ours")) << link.toStdString();
        EXPECT_FALSE(file.appendBytes("ours")) << link.toStdString();
        file.putBytesLater({"ours"});
        file.remove();
        FileWriter::wait();

        // Counted after the background write is through: the four calls together give two reports.
        EXPECT_EQ(reports, 2) << link.toStdString();
        EXPECT_EQ(Files::read(elsewhere.filePath("text-en.json")), "theirs") << link.toStdString();
        // Removes the link and not what it points to, which leaves the cache folder empty for the
        // next round.
        ASSERT_TRUE(QFile::remove(link));
    }
}

TEST(LocalFile, ReadsThroughALinkOnlyWhereItLeadsToAPlaceInTheStorageFolder)
{
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(Files::write(elsewhere.filePath("text-en.json"), R"(["theirs"])"));
    const QString storage = Device::storageDirectory();
    ASSERT_TRUE(Files::write(storage + "/kept/text-en.json", R"(["ours"])"));
    const QString cache = storage + "/cache";
    // In each case link is made to point to target, and the file is then asked for by
    // relativePath. The first three lead to elsewhere and give nothing. The other three lead to
    // storage/kept, which is outside the cache but inside the storage folder, and are read. The
    // relative target ../kept counts from the folder that holds the link, so from cache/ it is
    // storage/kept.
    const struct {
        QString link, target;
        const char* relativePath;
        bool reads;
    } cases[] = {
        {cache + "/text-en.json", elsewhere.filePath("text-en.json"), "text-en.json", false},
        {cache + "/lang", elsewhere.path(), "lang/text-en.json", false},
        {cache, elsewhere.path(), "text-en.json", false},
        {cache + "/text-en.json", storage + "/kept/text-en.json", "text-en.json", true},
        {cache + "/lang", "../kept", "lang/text-en.json", true},
        {cache, storage + "/kept", "text-en.json", true},
    };
    for (const auto& [link, target, relativePath, reads] : cases) {
        const std::string label = (link + " -> " + target).toStdString();
        ASSERT_TRUE(Files::makeFolder(QFileInfo(link).path())) << label;
        // Clears an empty folder out of the link's way; where link names a file that is not there,
        // this does nothing.
        QDir().rmdir(link);
        ASSERT_TRUE(QFile::link(target, link)) << label;
        const LocalFile file(relativePath);
        EXPECT_EQ(file.exists(), reads) << label;
        // The two files differ in content, so a match also proves which of them was read.
        EXPECT_EQ(file.getObject(), reads ? Value::list({"ours"}) : Value(nullptr)) << label;
        if (link == cache) {
            EXPECT_EQ(LocalFile::list("*.json").size(), reads ? 1 : 0) << label << ": lists only what it reads";
        }
        ASSERT_TRUE(QFile::remove(link)) << label;
    }
}

TEST(LocalFile, KeepsEveryFileWhereTheStorageFolderItselfIsReachedThroughALink)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(QDir().mkdir(scratch.filePath("real")));
    // Every path of the app now passes through a link. A resolved path begins with real, so
    // comparing it with the unresolved storage path would take each of the app's own files for an
    // outside one.
    ASSERT_TRUE(QFile::link(scratch.filePath("real"), scratch.filePath("storage")));
    LaunchOptions options;
    options.dataDir = scratch.filePath("storage");
    Device::configure(options);

    LocalFile file("lang/text-en.json");
    ASSERT_TRUE(file.putString("[1]"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.getObject(), Value::list({1}));
    ASSERT_TRUE(LocalFile("name-1.log").putString(""));
    EXPECT_EQ(LocalFile::list("name-*.log"), QStringList{"name-1.log"});
}

TEST(LocalFile, ListsLinksThatLeadNowhere)
{
    LocalFile("name-1.log").putString("");
    // A check with exists() would pass over this link, yet it occupies its name, so the listing
    // has to include it.
    ASSERT_TRUE(QFile::link("/nowhere", *LocalFile("name-2.log").path()));
    EXPECT_EQ(LocalFile::list("name-*.log"), (QStringList{"name-1.log", "name-2.log"}));
}

TEST(LocalFile, AKillInTheMiddleOfWritingLeavesEveryFileWholeAndForTheUserAlone)
{
    // The writer is the test binary started anew, so it must be told where the storage is.
    constexpr auto FOLDER_VARIABLE = "KORVEL_KILLED_WRITER_FOLDER";
    // In this style the child runs the test again from its first line, so the set-up down to
    // EXPECT_EXIT takes place there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<QTemporaryDir> scratch;
    // The parent makes the folder and sets the variable; the child inherits it and uses the same
    // folder. In the child scratch stays empty, so the folder belongs to the parent alone.
    if (!qEnvironmentVariableIsSet(FOLDER_VARIABLE)) {
        scratch.emplace();
        qputenv(FOLDER_VARIABLE, QFile::encodeName(scratch->path()));
    }
    LaunchOptions options;
    options.dataDir = qEnvironmentVariable(FOLDER_VARIABLE) + "/storage";
    Device::configure(options);
    const QString storage = Device::storageDirectory();
    // Large enough that writing takes a while, so that many kills come in the middle of a write.
    const QString filler(100'000, u'x');
    // Gives the files a whole first state, so that a kill before the first turn still leaves
    // something to read.
    Cookie::SET("work", Value::list({-1, filler}));
    AppState::getInstance().updateChar(-1, filler);
    const mode_t umaskBefore = umask(0);
    int lastTurn = -1;
    for (int round = 0; round < 16; ++round) {
        const auto writeUntilKilled = [&] {
            std::thread([round] {
                // The delay grows from 5 ms in round 0 to 5 + 7 * 15 = 110 ms in round 15, so the
                // kills fall at different points of the writing. SIGKILL runs no handler or
                // destructor, so nothing can be tidied up on the way out.
                std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
                kill(getpid(), SIGKILL);
            }).detach();
            // Has no end of its own. Each turn replaces the cookies, changes an unsaved character
            // and creates a file in a new folder, so a kill can hit any of the three.
            for (int turn = 0;; ++turn) {
                Cookie::SET("work", Value::list({turn, filler}));
                AppState::getInstance().updateChar(-1, filler + QString::number(turn));
                (void)LocalFile(QString("art/%1/%2/file").arg(round).arg(turn)).putString(filler);
            }
        };
        EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");

        // The child wrote to the disk, while this process still remembers its own values and has
        // to drop them to see the child's.
        Cookie::forget();
        AppState::getInstance().forget();
        EXPECT_EQ(Cookie::GET("work")[1], filler) << round;
        // The value is the filler alone or with a turn number behind it, depending on how far the
        // child came.
        EXPECT_TRUE(AppState::getInstance().getCharData()["-1"].toString().startsWith(filler)) << round;
        // A child starts by storing turn -1 again, so a round that is killed early may show no
        // progress. The maximum asks only that some round got beyond turn 0.
        lastTurn = std::max(lastTurn, Cookie::GET("work")[0].toInt());
    }
    umask(umaskBefore);
    EXPECT_GT(lastTurn, 0) << "the writer never got far";
    // Hidden entries are included, so whatever a killed write left under a dotted name is held to
    // the same permissions.
    QDirIterator found(storage, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QFileInfo entry(found.next());
        const auto expected = entry.isDir() ? Files::OWNER_ONLY_FOLDER : QFile::ReadOwner | QFile::WriteOwner;
        // Besides the owner's rights Qt reports those of the current user. They are masked out, as
        // they would otherwise never match the owner bits expected here.
        EXPECT_EQ(entry.permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  expected)
            << entry.filePath().toStdString();
    }
}

TEST(Cookie, DisposeKeepsOnlyPermanentKeys)
{
    Cookie::SET("a", 1, true);
    // The marker "_a" from the first call makes the key permanent. Setting it again without the
    // flag changes the value and leaves the marker.
    Cookie::SET("a", 3);
    Cookie::SET("b", 2);
    Cookie::SET("c", nullptr);
    EXPECT_FALSE(Cookie::exists("c"));
    Cookie::dispose();
    EXPECT_EQ(Cookie::dump(), json(R"({"data":{"a":3,"_a":true}})"));

    Cookie::SET("b", 2);
    (FullDisk(4), Cookie::dispose());
    // Even when the disposal finds no room on the disk, the running app must no longer see the
    // key.
    EXPECT_FALSE(Cookie::exists("b"));
}

TEST(Cookie, ReadsAPlainFileButTakesNoTaskFromItAndWritesItEncrypted)
{
    LocalFile file("cache-settings.json");
    file.putString(R"({"task":["auth-code"],"def-lang":"fr","_def-lang":true})");
    EXPECT_TRUE(Cookie::GET(Cookie::TASK).isMissing()) << "whoever could write the file would choose the task";
    EXPECT_EQ(Cookie::GET(Cookie::DEF_LANG), "fr");

    // Given through SET(), the task is kept. The file is then no longer plain text, so the word
    // cannot be found in its bytes, yet it comes back after forget().
    Cookie::SET(Cookie::TASK, Value::list({"auth-code"}));
    EXPECT_FALSE(file.getBytes()->contains("auth-code"));
    Cookie::forget();
    EXPECT_EQ(Cookie::GET(Cookie::TASK), Value::list({"auth-code"}));

    // One missing byte costs the whole content: the store starts empty and not with half of its
    // values.
    file.putBytes(file.getBytes()->chopped(1));
    Cookie::forget();
    EXPECT_EQ(Cookie::dump(), json(R"({"data":{}})"));
}

TEST(Cookie, KeepsItsFileAndItsKeyInTheStorageFolderWhereLinksLeadOut)
{
    const QTemporaryDir elsewhere;
    const QString settings = *LocalFile("cache-settings.json").path();
    ASSERT_TRUE(Files::makeFolder(QFileInfo(settings).path()));
    // Neither target exists, so a write through one of these links would create a file in
    // elsewhere, and isEmpty() below would fail.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("settings"), settings));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("key"), Device::storageDirectory() + "/storage.key"));

    Cookie::SET("kept", 1);
    Cookie::forget();

    // After forget() this needs both the settings file and the key from the disk, so both were
    // really stored in spite of the links.
    EXPECT_EQ(Cookie::GET("kept"), 1);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    for (const QString& path : {settings, Device::storageDirectory() + "/storage.key"})
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << path.toStdString();
}

TEST(Cookie, NothingComesBackAfterTheCacheWasDeleted)
{
    Cookie::SET("old", 1, true);
    AppState::getInstance().updateChar(1, "genome");
    bool deleted = false;
    LocalFile::deleteAll([&](bool success) { deleted = success; });
    ASSERT_TRUE(waitUntil([&] { return deleted; }));
    Cookie::forget();
    AppState::getInstance().forget();

    // A new write is where leftovers would show: the dump would then hold "old" and its marker
    // "_old", although the key was permanent.
    Cookie::SET("new", 2);
    EXPECT_EQ(Cookie::dump(), json(R"({"data":{"new":2}})"));
    EXPECT_TRUE(AppState::getInstance().getCharData().isMissing());
}

TEST(AppState, SavesWhatTheScreenAndTheTaskCallFor)
{
    FakeShell app;
    app.comicKey = "key";
    app.editorState = "panel";
    app.charGenome = Value{{"id", -1}};
    // The edit screen saves the panel's state, and the comic screen saves only where the user is.
    // While a character is being created, the type is "char" and the data is its genome. "loading"
    // carries no comic key, and an empty screen name is stored as null.
    const struct {
        const char* screen;
        bool isCharCreate;
        const char* expected;
    } cases[] = {
        {"edit", false, R"({"screen":"edit","comic-key":"key","type":"comic","data":"panel"})"},
        {"comic", false, R"({"screen":"comic","comic-key":"key","type":"comic"})"},
        {"comic", true, R"({"screen":"comic","comic-key":"key","type":"char","data":{"id":-1}})"},
        {"loading", false, R"({"screen":"loading"})"},
        {"", false, R"({"screen":null})"},
    };
    AppState& state = AppState::getInstance();
    for (const auto& [screen, isCharCreate, expected] : cases) {
        app.activeScreen = screen;
        app.state().isCharCreate = isCharCreate;
        state.save();
        // Drops only the values in memory; the write may still be under way, hence the wait before
        // the file is read.
        state.forget();
        FileWriter::wait();
        EXPECT_EQ(LocalFile("cache-app-state.json").getObject(), json(expected));
        EXPECT_EQ(state.hasData(), json(expected).has("data"));
        EXPECT_EQ(state.getType(), json(expected)["type"].toString());
    }
}

TEST(AppState, WritesTheResumeStateNeitherThroughALinkNorIntoAJournalNumberThatALinkHolds)
{
    const QTemporaryDir elsewhere;
    const QString outsideFile = elsewhere.filePath("theirs");
    ASSERT_TRUE(Files::write(outsideFile, "theirs"));
    // The file "x" is never written; its path only serves to find the cache folder, which must
    // exist before links can be put there.
    ASSERT_TRUE(Files::makeFolder(QFileInfo(*LocalFile("x").path()).path()));
    // The next number of an empty journal, and the whole file.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("nowhere"), *LocalFile("cache-app-state-1.log").path()));
    ASSERT_TRUE(QFile::link(outsideFile, *LocalFile("cache-app-state.json").path()));
    FakeShell app;
    editOneRecord(app);
    AppState& state = AppState::getInstance();

    state.save();
    FileWriter::wait();

    EXPECT_EQ(Files::read(outsideFile), "theirs");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("nowhere")));
    EXPECT_FALSE(QFileInfo(*LocalFile("cache-app-state.json").path()).isSymLink());
    state.forget();
    // After forget() the state has to come from the disk, so the save found a place for it
    // although number 1 was taken.
    EXPECT_EQ(state.getData(), app.editorState);
}

TEST(AppState, TakesNoResumeStateFromACacheFolderThatIsALinkLeadingOut)
{
    FakeShell app;
    editOneRecord(app);
    AppState& state = AppState::getInstance();
    state.save();
    state.updateChar(-1, "genome");
    FileWriter::wait();
    const QTemporaryDir elsewhere;
    const QString cache = Device::storageDirectory() + "/cache";
    const QString outside = elsewhere.filePath("cache");
    // The files are whole and the app's own; once the cache is a link to them, only their place
    // speaks against reading them.
    ASSERT_TRUE(QDir().rename(cache, outside));
    ASSERT_TRUE(QFile::link(outside, cache));
    const QStringList outsideFiles = QDir(outside).entryList(QDir::Files);

    // The second round begins after a dispose(), which must neither make the outside files
    // readable nor delete any of them.
    for (const char* start : {"first", "after a discard"}) {
        state.forget();
        EXPECT_FALSE(state.hasData()) << start;
        EXPECT_TRUE(state.getCharData().isMissing()) << start;
        EXPECT_FALSE(state.holdsUnsavedWork()) << start;
        state.dispose();
        FileWriter::wait();
    }
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), outsideFiles) << "what lies outside is not the app's to change";
}

TEST(AppState, KeepsUnsavedCharactersOverADamagedFileUntilDisposed)
{
    LocalFile("cache-unsaved-chars.json").putString("[1,");
    AppState& state = AppState::getInstance();
    // Character -3 is added and removed again and leaves no trace, while 5 stays. The damaged file
    // underneath must not keep these changes from being stored.
    state.updateChar(-3, "new");
    state.updateChar(5, "changed");
    state.removeChar(-3);
    state.forget();
    EXPECT_EQ(state.getCharData(), json(R"({"5":"changed"})"));

    state.dispose();
    state.forget();
    EXPECT_EQ(state.dump(), json(R"({"panel":{},"chars":{}})"));
}

} // namespace korvel
