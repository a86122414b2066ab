/*
 * Takes the whole app through damaged files and full disks and checks what the user gets back. In
 * most journeys runAndKill() plays a story in which a panel is opened and changed, then a stored
 * file is harmed or the disk filled, and launch() starts the app again for a look at screen,
 * history and files. Numbers seen inside a story reach the checks after it through
 * keepWhatTheStorySaw() and whatTheStorySaw(). The failures are provoked, so the reports they
 * cause are collected with takeReports(), in the test or on teardown.
 */
#include "editor/Editor.h"
#include "editor/menu/MenuFixture.h"
#include "editor/panel/History.h"
#include "editor/surface/PanelLayers.h"
#include "io/AppState.h"
#include "io/LocalFile.h"
#include "lang/L.h"
#include "runtime/data/Json.h"
#include "runtime/device/Device.h"
#include "runtime/device/FileWriter.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "ui/Popup.h"

#include <QDir>
#include <QDirIterator>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace korvel {
namespace {

// The first four change the bytes, Unreadable takes away the permissions, and Removed deletes the
// file. PrintTo() uses the value as an index into its names, so both lists must keep the same
// order.
enum class Harm { Garbage, Truncated, Emptied, FlippedBit, Unreadable, Removed };

struct Damage {
    /// A pattern for a file below the app's storage folder.
    const char* file;
    Harm harm;
};

// GoogleTest finds this through the argument's namespace and names a failed case by file and harm,
// where it would otherwise print raw bytes.
void PrintTo(const Damage& damage, std::ostream* out)
{
    static const char* const harms[] = {"garbage", "truncated", "emptied", "flipped bit", "unreadable", "removed"};
    *out << damage.file << " " << harms[static_cast<int>(damage.harm)];
}

// The star covers a part of the name that is not fixed; the test insists that each pattern matches
// exactly one file.
const char* const FILES[] = {
    "cache/cache-settings.json",          "cache/cache-app-state.json",
    "cache/cache-unsaved-chars.json",     "cache/lang/text-en.json",
    "cache/art/character-0.swf",          "cache/art/character-0.json",
    "cache/art/character-0-version.json", "cache/art/colors/colors-0.png",
    "cache/art/colors/colors-0.xml",      "cache/art/props/props-meta.json",
    "cache/art/props/prop/1_*.swf",       "storage.key",
};

/// The files without which the remembered task cannot be read.
const char* const TASK_FILES[] = {"cache/cache-settings.json", "storage.key"};

// Twelve files with three harms each and the two task files with three more give 36 + 6 = 42
// cases.
std::vector<Damage> allDamages()
{
    std::vector<Damage> damages;
    for (const char* file : FILES) {
        for (const Harm harm : {Harm::Garbage, Harm::Truncated, Harm::Emptied})
            damages.push_back({file, harm});
    }
    for (const char* file : TASK_FILES) {
        for (const Harm harm : {Harm::FlippedBit, Harm::Unreadable, Harm::Removed})
            damages.push_back({file, harm});
    }
    return damages;
}

/// The process can no longer read what its user may not, even as the superuser, until this ends.
class WithoutOverride {
public:
    // The superuser passes over file modes by means of these two capabilities. Only the effective
    // set is reduced; the permitted set stays as it was, and that is what lets the destructor
    // raise them again.
    WithoutOverride()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // On failure _dropped stays false, and the destructor then leaves the capabilities alone.
        if (syscall(SYS_capget, &header, _caps) != 0)
            return;
        // The change is made in a copy, because _caps has to keep the sets as they were for the
        // destructor.
        auto caps = std::to_array(_caps);
        // Version 3 spreads the capabilities over two 32-bit words: CAP_TO_INDEX picks the word
        // and CAP_TO_MASK the bit in it.
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        _dropped = syscall(SYS_capset, &header, caps.data()) == 0;
    }
    ~WithoutOverride()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (_dropped)
            syscall(SYS_capset, &header, _caps);
    }
    // The destructor of a copy would give the capabilities back while the first object still
    // counts on their absence.
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    __user_cap_data_struct _caps[_LINUX_CAPABILITY_U32S_3]{};
    bool _dropped = false;
};

using Files = std::map<QString, QByteArray>;

/// Every file below the app's storage folder, by its path there.
Files storedFiles()
{
    // Not while a file is being replaced in the background.
    FileWriter::wait();
    Files files;
    const QDir root(Device::storageDirectory());
    // The filter does not ask for hidden files, so those are left out of every comparison.
    QDirIterator found(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        QFile file(path);
        // A file without read permission fails the test here, so permissions have to be given back
        // before this is called.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // Paths relative to the storage folder have the same form as the entries of FILES, and two
        // snapshots can be compared key by key.
        files[root.relativeFilePath(path)] = file.readAll();
    }
    return files;
}

/// A user who opened a panel and moved something, and whose app was then killed.
class DamagedFiles : public MenuFixture {
protected:
    void useAndKill()
    {
        runAndKill([this] {
            openPanel(0);
            moveSomething();
        });
        server();
    }

    void moveSomething()
    {
        const auto assets = Editor::getInstance().layers().allAssets();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_FALSE(assets.empty());
        Fingers::drag(*assets.front(), {60, 30});
        pause();
        // Proves that the drag counted as a change; otherwise a later check for the move would
        // have nothing to find.
        ASSERT_TRUE(Editor::getInstance().isDirty());
    }

    /// The panel is open again with the move and the step before it.
    void expectTheMoveBack()
    {
        ASSERT_EQ(screen(), SCREEN_EDIT);
        // Dirty means that the change itself is back, and canUndo() that the history came with it.
        EXPECT_TRUE(Editor::getInstance().isDirty());
        EXPECT_TRUE(Editor::getInstance().canUndo());
    }

    void expectStarted()
    {
        // Either screen will do, since losing the resume file may cost the open panel. A spinner
        // still showing would mean that the start got stuck.
        EXPECT_TRUE(screen() == SCREEN_COMIC || screen() == SCREEN_EDIT) << screen().toStdString();
        EXPECT_FALSE(shell().spinnerVisible());
    }
};

class DamagedFile : public DamagedFiles, public testing::WithParamInterface<Damage> {
protected:
    /// Damaged files are the app's to mend; that they were damaged is no error of its own to report.
    void TearDown() override { takeReports(); }
};

TEST_P(DamagedFile, TheAppStartsAndKeepsWhatIsWhole)
{
    useAndKill();
    const QDir root(Device::storageDirectory());
    // Only the last part of a pattern can hold a star, so the folder is opened by name and the
    // star matched inside it.
    const QStringList matches = QDir(root.filePath(QFileInfo(GetParam().file).path()))
                                    .entryList({QFileInfo(GetParam().file).fileName()}, QDir::Files);
    ASSERT_EQ(matches.size(), 1) << GetParam().file;
    // For "storage.key" the folder part is ".", which gives "./storage.key". cleanPath() turns it
    // into "storage.key", the key that storedFiles() uses.
    const QString damaged = QDir::cleanPath(QFileInfo(GetParam().file).path() + "/" + matches[0]);
    Files before = storedFiles();
    QStringList jsonFiles;
    // Remembers which files decode as JSON before the harm. Pictures and other content that never
    // did are not asked for it afterwards.
    for (const auto& [path, content] : before) {
        if (Json::decode(content))
            jsonFiles << path;
    }
    // This is a reference into before, so the harm changes the entry there too, and bytes remains
    // the content put on the disk for the last check.
    QByteArray& bytes = before[damaged];
    switch (GetParam().harm) {
    case Harm::Garbage:
        // Gives the same bytes in each run, beginning 0, 138, 25, and keeps the length, so the
        // size alone does not give the damage away.
        for (qsizetype index = 0; index < bytes.size(); ++index)
            bytes[index] = static_cast<char>(index * 7919 % 251);
        break;
    // An odd size is rounded down: 101 bytes become 50.
    case Harm::Truncated: bytes.truncate(bytes.size() / 2); break;
    case Harm::Emptied: bytes.clear(); break;
    // Changes a single bit of the middle byte, for example 0x41 to 0x51, and leaves the length as
    // it was.
    case Harm::FlippedBit: bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10); break;
    // These two leave the content alone and are carried out on the file itself below.
    case Harm::Unreadable:
    case Harm::Removed: break;
    }
    QFile file(root.filePath(damaged));
    // Held in an optional so that it can last through launch() and be ended right after it, before
    // the files are looked at.
    std::optional<WithoutOverride> unprivileged;
    if (GetParam().harm == Harm::Removed) {
        ASSERT_TRUE(file.remove());
    } else if (GetParam().harm == Harm::Unreadable) {
        ASSERT_TRUE(file.setPermissions({}));
        unprivileged.emplace();
        // Makes sure that the harm took effect, since for the superuser the mode alone would not
        // prevent reading.
        ASSERT_FALSE(file.open(QIODevice::ReadOnly)) << "the file can still be read";
    } else {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
    }

    launch();
    unprivileged.reset();
    // What is still there unread is looked at below as it is.
    if (GetParam().harm == Harm::Unreadable && file.exists())
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    expectStarted();
    // The resume files are what keeps the move; no other file may cost it.
    if (!damaged.endsWith("cache-app-state.json"))
        expectTheMoveBack();
    // One more change makes the app write again, so the checks below also cover what it does on
    // top of the damage.
    if (screen() == SCREEN_EDIT)
        moveSomething();
    const Files after = storedFiles();
    for (const auto& [path, content] : after) {
        if (path != damaged && jsonFiles.contains(path)) {
            EXPECT_TRUE(Json::decode(content).has_value()) << path.toStdString() << " is no longer whole";
        }
    }
    // What the app has not written again is as it was.
    for (const auto& [path, content] : before) {
        // The cache/cache-* files are written anew while the app runs, so they are not compared.
        // Everything else that still exists, the key included, must be the same byte for byte; a
        // file that is gone does not fail here.
        const auto kept = after.find(path);
        if (path != damaged && kept != after.end() && !path.startsWith("cache/cache-")) {
            EXPECT_EQ(kept->second, content) << path.toStdString();
        }
    }
    if (damaged.startsWith("cache/art/")) {
        // Finding exactly the damaged bytes again would mean that the app had left them in place.
        const auto mended = after.find(damaged);
        EXPECT_TRUE(mended == after.end() || mended->second != bytes) << "a damaged copy is dropped or fetched again";
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedFile, testing::ValuesIn(allDamages()));

TEST_F(DamagedFiles, ADamagedAppStateLeavesTheUnsavedCharactersWhole)
{
    runAndKill([this] {
        openPanel(0);
        // Adds a character that has not been saved, so that there is something in the file this
        // test is about.
        Editor::getInstance().onMenu({.type = Dispatcher::ADD_CHAR, .value = 20});
        pause();
        ASSERT_GT(AppState::getInstance().getCharData().size(), 0);
    });
    server();
    const LocalFile chars("cache-unsaved-chars.json");
    const auto unsaved = chars.getBytes();
    // The text breaks off inside a string, so it cannot be decoded as JSON.
    ASSERT_TRUE(LocalFile("cache-app-state.json").putString("{\"screen\": \"ed"));

    launch();

    expectStarted();
    // Compares raw bytes, so even a rewrite with other bytes but equal values would be noticed.
    EXPECT_EQ(chars.getBytes(), unsaved);
    EXPECT_GT(AppState::getInstance().getCharData().size(), 0);
    takeReports();
}

TEST_F(DamagedFiles, OnAFullDiskTheAppStartsAndWhatWasStoredStaysWhole)
{
    useAndKill();
    const Files before = storedFiles();
    // Taken after the snapshot, as it must not change, and held to the end of the test, so that
    // both the start and the next change meet a full disk.
    const FullDisk full;

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT) << "reading is still possible, so the panel comes back";
    moveSomething();
    // Equal maps mean that the failed writes neither changed, removed nor added a file among those
    // listed.
    EXPECT_EQ(storedFiles(), before);
    takeReports();
}

TEST_F(DamagedFiles, OnAFullDiskTheUserIsToldOnceAndTheFirstWriteThatSucceedsKeepsEverything)
{
    runAndKill([&] {
        openPanel(0);
        const AssetPtr prop = Editor::getInstance().layers().allAssets().front();
        // The first drag picks the prop, and those after it move it.
        Fingers::drag(*prop, {20, 0});
        pause();
        // The place before the four moves that count, three on the full disk and one after it.
        const double start = prop->x();
        {
            const FullDisk full;
            for (int change = 0; change < 3; ++change) {
                Fingers::drag(*prop, {20, 0});
                pause();
                // The notice comes with the first failed write only. It is closed below, so a
                // popup seen in a later round would be a new one.
                EXPECT_EQ(Popup::isVisible(), change == 0) << "after change " << change;
                if (Popup::isVisible()) {
                    EXPECT_TRUE(Find::texts().contains(L::text("err-not-kept")))
                        << Find::texts().join(" | ").toStdString();
                    tap("okay");
                }
            }
        }
        EXPECT_FALSE(takeReports().empty()) << "the failed writes are reported as before";
        Fingers::drag(*prop, {20, 0});
        pause();
        EXPECT_FALSE(Popup::isVisible());
        int undos = 0;
        // Counts on a copy, so that undoing here leaves the editor's own history where it is.
        for (auto steps = Editor::getInstance().history().stack(); steps.undo();)
            ++undos;
        keepWhatTheStorySaw(Value{{"start", start}, {"x", prop->x()}, {"undos", undos}});
    });
    const Value expected = whatTheStorySaw();
    ASSERT_GE(expected["undos"].toInt(), 4) << "the three changes on the full disk and the one after";

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    const AssetPtr prop = Editor::getInstance().layers().allAssets().front();
    EXPECT_EQ(prop->x(), expected["x"].toNumber());
    int undos = 0;
    // The limit of 30 ends the loop should canUndo() never become false.
    for (; Editor::getInstance().canUndo() && undos < 30; ++undos) {
        // This is reached after four taps on undo and before the fifth, so the prop has to be back
        // at start; the loop then goes on to count the rest.
        if (undos == 4) {
            EXPECT_EQ(prop->x(), expected["start"].toNumber()) << "four steps back take back the four moves";
        }
        tap("undo");
    }
    EXPECT_EQ(undos, expected["undos"].toInt()) << "every step back is there";
}

/// Where a journal line of the killed app is damaged, and whether the resume file beside it still holds the last state.
struct JournalDamage {
    const char* name;
    /// Changes the last line of the last journal file.
    QByteArray (*harm)(const QByteArray& line);
    // If false, cache-app-state.json is removed as well, and the last state is lost together with
    // its journal line.
    bool keepsTheFile;
};

void PrintTo(const JournalDamage& damage, std::ostream* out)
{
    *out << damage.name << (damage.keepsTheFile ? ", with the file" : ", without the file");
}

/// The journal file that the app wrote last, if there is one.
std::optional<LocalFile> newestJournal()
{
    const QStringList logs = QDir(Device::storageDirectory() + "/cache").entryList({"cache-app-state-*.log"});
    if (logs.empty())
        return std::nullopt;
    QString last = logs.front();
    for (const QString& log : logs) {
        // The longer name carries the higher number: 10 comes after 9, although plain text order
        // would put it first. Between names of equal length the text order is right.
        if (log.size() > last.size() || (log.size() == last.size() && log > last))
            last = log;
    }
    return LocalFile(last);
}

QByteArray flipUndoStack(const QByteArray& line)
{
    QByteArray damaged = line;
    const qsizetype at = damaged.indexOf("\"undoStack\"");
    Q_ASSERT(at >= 0);
    // Offset 9, counted from the opening quote, is the "k". Turning it into "K" changes one bit
    // and leaves length and JSON syntax intact, so parsing alone cannot reveal the damage.
    damaged[at + 9] = 'K';
    return damaged;
}

QByteArray cutInHalf(const QByteArray& line)
{
    // The second half goes together with the line's end, as if the writing had stopped midway.
    return line.left(line.size() / 2);
}

class DamagedJournal : public DamagedFiles, public testing::WithParamInterface<JournalDamage> {
protected:
    void TearDown() override { takeReports(); }
};

TEST_P(DamagedJournal, BringsBackTheLastOrThePreviousStateWholeAndSavesNoLess)
{
    runAndKill([&] {
        openPanel(0);
        Value positions = Value::list();
        for (int change = 0; change < 3; ++change) {
            moveSomething();
            // One position per move, so that the last state can be told from the one before it.
            positions.append(Editor::getInstance().layers().allAssets().front()->x());
        }
        int undos = 0;
        for (auto steps = Editor::getInstance().history().stack(); steps.undo();)
            ++undos;
        // The resume file has been written by the time of the kill.
        FileWriter::wait();
        keepWhatTheStorySaw(Value{{"positions", positions}, {"undos", undos}});
    });
    const Value expected = whatTheStorySaw();
    ASSERT_EQ(expected["positions"].size(), 3);
    const Value onServer = server().savedPanel(0);
    ASSERT_GT(onServer["c"].size() + onServer["p"].size(), 0);

    const std::optional<LocalFile> newest = newestJournal();
    ASSERT_TRUE(newest.has_value());
    LocalFile journal = *newest;
    QByteArray bytes = *journal.getBytes();
    // Searching from the last byte but one skips a line break at the very end. In "a\nbc\n" the
    // search starts at 3 and finds 1, so the last line starts at 2. With a single line nothing is
    // found, and -1 + 1 gives 0.
    const qsizetype lineStart = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    bytes = bytes.left(lineStart) + GetParam().harm(bytes.mid(lineStart));
    ASSERT_TRUE(journal.putBytes(bytes));
    if (!GetParam().keepsTheFile)
        LocalFile("cache-app-state.json").remove();

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_TRUE(Editor::getInstance().isDirty());
    ASSERT_FALSE(Editor::getInstance().layers().allAssets().empty()) << "the panel is empty";
    // With the resume file the last state survives. Without it the damaged line costs one step, so
    // positions[1] is expected in place of positions[2], and one undo less.
    const int steps = GetParam().keepsTheFile ? 0 : 1;
    EXPECT_EQ(Editor::getInstance().layers().allAssets().front()->x(), expected["positions"][2 - steps].toNumber());
    int undos = 0;
    for (auto history = Editor::getInstance().history().stack(); history.undo();)
        ++undos;
    EXPECT_EQ(undos, expected["undos"].toInt() - steps) << "the history comes back with the state";

    pause();
    tap("save");
    ASSERT_EQ(screen(), SCREEN_COMIC);
    const Value saved = server().savedPanel(0);
    // Compares how many entries of each kind were saved, since the moves changed positions but
    // must not have cost the panel any entry.
    for (const char* kind : {"c", "p", "d"})
        EXPECT_EQ(saved[kind].size(), onServer[kind].size()) << kind;
}

INSTANTIATE_TEST_SUITE_P(LastLine, DamagedJournal,
                         testing::Values(JournalDamage{"a flipped bit in the history's name", flipUndoStack, true},
                                         JournalDamage{"a flipped bit in the history's name", flipUndoStack, false},
                                         JournalDamage{"cut in half", cutInHalf, true}));

/// What a saved panel holds, and the step of the save from whose reply on the disk is full.
struct FullDiskSave {
    const char* name;
    bool withNewCharacter;
    const char* fullFrom;
    /// Room comes back once the app has found that it cannot keep the state, since the server's own writes, in
    /// this process, would fail too.
    bool untilNotKept;
};

void PrintTo(const FullDiskSave& save, std::ostream* out)
{
    *out << save.name;
}

class SavedOnAFullDisk : public DamagedFiles, public testing::WithParamInterface<FullDiskSave> {
protected:
    void TearDown() override { takeReports(); }
};

TEST_P(SavedOnAFullDisk, APanelIsNotCalledLostAndDoesNotComeBack)
{
    runAndKill([this] {
        openPanel(0);
        moveSomething();
        if (GetParam().withNewCharacter) {
            Editor::getInstance().onMenu({.type = Dispatcher::ADD_CHAR, .value = 20});
            pause();
            ASSERT_GT(AppState::getInstance().getCharData().size(), 0);
        }
        tapIfShown("home");
        pause();
        // The server, which runs in this process, keeps what it is sent; the disk is full from then on.
        std::optional<FullDisk> full;
        // The handler below may empty full again, so this flag records that the disk was full
        // once. It also keeps a second reply of the same call from filling the disk anew.
        bool wasFull = false;
        // The reply is left unchanged; the callback only serves to catch the moment when it is
        // due.
        server().amendReplies(GetParam().fullFrom, [&](Value&) {
            if (!wasFull)
                full.emplace();
            wasFull = true;
        });
        const Lifetime listening;
        AppState::getInstance().kept.connect(&listening, [&](bool isKept) {
            if (!isKept && GetParam().untilNotKept)
                full.reset();
        });
        tap("save");
        ASSERT_TRUE(wasFull);
        ASSERT_EQ(screen(), SCREEN_COMIC);
        // The server has the panel, so a full disk costs the user nothing here and must not raise
        // a notice.
        EXPECT_FALSE(Popup::isVisible()) << Find::texts().join(" | ").toStdString();
        takeReports();
    });

    launch();

    EXPECT_EQ(screen(), SCREEN_COMIC) << "the saved panel is not opened again as unsaved work";
}

INSTANTIATE_TEST_SUITE_P(Save, SavedOnAFullDisk,
                         testing::Values(FullDiskSave{"full from the picture's upload", false, "saveSnapshot", false},
                                         FullDiskSave{"with a new character, full from its save", true,
                                                      "saveCharacters", true}));

TEST_F(DamagedFiles, ASaveThatFailsOnAFullDiskTellsAfterwardsThatTheChangesAreNotKept)
{
    openPanel(0);
    moveSomething();
    Editor::getInstance().onMenu({.type = Dispatcher::ADD_CHAR, .value = 20});
    pause();
    tapIfShown("home");
    pause();
    std::optional<FullDisk> full;
    // The characters reach the server, then the disk fills, and then the scene fails to save. The
    // panel now exists neither on the server nor in a fresh resume file, so here the notice is
    // due.
    server().amendReplies("saveCharacters", [&full](Value&) { full.emplace(); });
    server().failNext("saveScene");
    tap("save");
    ASSERT_TRUE(full.has_value());
    EXPECT_TRUE(Find::texts().contains(L::text("err-not-kept"))) << Find::texts().join(" | ").toStdString();
    full.reset();
    takeReports();
}

TEST_F(DamagedFiles, WorkDiscardedOnAFullDiskDoesNotComeBack)
{
    runAndKill([this] {
        openPanel(0);
        moveSomething();
        // From here on the discard has to take effect without room for writing a new state.
        const FullDisk full;
        // Opening another comic while there are unsaved changes brings up a question, and "okay"
        // gives the changes up.
        invoke(server().link(demo::TEMPLATE_COMIC));
        ASSERT_TRUE(Popup::isVisible());
        tap("okay");
        takeReports();
    });

    launch();

    EXPECT_EQ(screen(), SCREEN_COMIC) << "the discarded panel is not opened again";
    takeReports();
}

/// How the user ends the work on the panel of a comic of one: with the button, and what to tap then.
struct Ending {
    const char* button;
    // The test looks at the first character only: a text without any means that no popup is
    // expected and nothing more is tapped.
    const char* thenTap;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.button;
}

class EndedWork : public DamagedFiles, public testing::WithParamInterface<Ending> {
protected:
    void TearDown() override { takeReports(); }
};

TEST_P(EndedWork, DoesNotComeBackWhereTheLastJournalLineIsDamaged)
{
    runAndKill([&] {
        limitToOnePanel();
        launch();
        ASSERT_EQ(screen(), SCREEN_EDIT);
        moveSomething();
        tap("home");
        press(GetParam().button);
        if (*GetParam().thenTap) {
            ASSERT_TRUE(Popup::isVisible());
            tap(GetParam().thenTap);
        }
        ASSERT_EQ(openedURLs.size(), 1U) << "the task has ended";
    });
    // The call inside the story served the run that was killed; the launch below needs the same
    // limit.
    limitToOnePanel();
    // A flipped bit in the head of the last line, where the app left a journal at all.
    if (std::optional<LocalFile> journal = newestJournal()) {
        QByteArray bytes = *journal->getBytes();
        const qsizetype lineStart = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
        // Changes one bit of the line's third byte, for example "1" (0x31) to "5" (0x35). The line
        // is found in the same way as in the DamagedJournal test.
        bytes[lineStart + 2] = static_cast<char>(bytes[lineStart + 2] ^ 0x04);
        ASSERT_TRUE(journal->putBytes(bytes));
    }

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    // Were the app to fall back from the damaged line to an earlier one, in which the work was
    // still open, the panel would come back dirty and with steps to undo.
    EXPECT_FALSE(Editor::getInstance().isDirty()) << "the panel as the server has it";
    EXPECT_FALSE(Editor::getInstance().canUndo());
}

INSTANTIATE_TEST_SUITE_P(OfAComicOfOne, EndedWork, testing::Values(Ending{"save", ""}, Ending{"close-white", "okay"}));

} // namespace
} // namespace korvel
