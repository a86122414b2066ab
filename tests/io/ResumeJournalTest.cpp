#include "io/ResumeJournal.h"

#include "io/LocalFile.h"
#include "runtime/data/Json.h"
#include "runtime/device/FileWriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <random>

namespace korvel {
namespace {

constexpr auto FILE_NAME = "cache-app-state.json";

/// A panel record large enough to be written once and named after that.
Value record(int step)
{
    Value props = Value::list();
    for (int index = 0; index < 40; ++index)
        props.append(Value{{"id", index}, {"x", index * 3 + step}, {"name", "A prop with a name"}});
    return {{"title", QString("Step %1").arg(step)}, {"p", props}};
}

/// The editor's resume state after so many changes, the last `depth` of them in the history, as the editor gives it:
/// each record of the history is the same value as the one pushed before.
class Editing {
public:
    void change()
    {
        _stack.resize(_stack.size() + _undone);
        _undone = 0;
        _stack.push_back(Value{{"data", record(++_step)}, {"dirty", true}});
        if (std::ssize(_stack) > 25)
            _stack.erase(_stack.begin());
    }

    void undo() { --_undone; }

    Value state() const
    {
        const qsizetype current = std::ssize(_stack) - 1 + _undone;
        Value editor{{"data", _stack[static_cast<size_t>(current)]["data"]},
                     {"dirty", true},
                     {"key", "panel-key"},
                     {"undoStack", Value::list(_stack)},
                     {"currentState", current}};
        return {{"screen", "edit"}, {"comic-key", "comic"}, {"type", "comic"}, {"data", editor}};
    }

private:
    Value::Items _stack;
    int _step = 0;
    int _undone = 0;
};

/// Which step a state shows, and how far back its history goes, for a message.
std::string described(const Value& state)
{
    if (!state.isObject())
        return "no state";
    const Value& editor = state["data"];
    return QString("%1 of %2 steps")
        .arg(editor["data"]["title"].toString())
        .arg(editor["undoStack"].size())
        .toStdString();
}

int journalFiles()
{
    return static_cast<int>(LocalFile::list("cache-app-state-*.log").size());
}

TEST(ResumeJournal, ReadsBackEveryStateAndWritesTheFileItself)
{
    ResumeJournal journal(FILE_NAME);
    Editing editing;
    // Enough to start several journal files, and to fill the history so that its oldest state drops out.
    for (int step = 0; step < 3 * ResumeJournal::STATES_PER_FILE + 4; ++step) {
        editing.change();
        ASSERT_TRUE(journal.write(editing.state()));
        if (step % 7 == 1) {
            editing.undo();
            ASSERT_TRUE(journal.write(editing.state()));
        }
        // What another process would find if this one were killed now.
        ASSERT_EQ(ResumeJournal(FILE_NAME).read(), editing.state()) << "after change " << step;
    }
    FileWriter::wait();
    EXPECT_EQ(LocalFile(FILE_NAME).getBytes(), Json::encode(editing.state()));
    EXPECT_LE(journalFiles(), 2) << "the older files are deleted once nothing needs them";

    // Another process starts a journal of its own, and the old files go once it no longer needs them.
    ResumeJournal next(FILE_NAME);
    ASSERT_EQ(next.read(), editing.state());
    editing.change();
    ASSERT_TRUE(next.write(editing.state()));
    FileWriter::wait();
    EXPECT_EQ(journalFiles(), 1);
    EXPECT_EQ(ResumeJournal(FILE_NAME).read(), editing.state());

    ASSERT_TRUE(next.write(Value::object()));
    EXPECT_EQ(ResumeJournal(FILE_NAME).read(), Value::object());
}

TEST(ResumeJournal, AStateCutOffByAKillGivesTheOneBefore)
{
    ResumeJournal journal(FILE_NAME);
    Editing editing;
    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    const Value before = editing.state();
    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    FileWriter::wait();

    LocalFile last("cache-app-state-1.log");
    const QByteArray whole = *last.getBytes();
    const QByteArray file = *LocalFile(FILE_NAME).getBytes();
    // Where the file has not been written yet.
    LocalFile(FILE_NAME).remove();
    for (const qsizetype cut : {qsizetype(1), qsizetype(30), whole.size() / 3}) {
        last.putBytes(whole.chopped(cut));
        EXPECT_TRUE(ResumeJournal(FILE_NAME).read() == before) << "cut by " << cut;
    }
    // Without a journal, the file is read.
    last.remove();
    LocalFile(FILE_NAME).putBytes(file);
    EXPECT_TRUE(ResumeJournal(FILE_NAME).read() == editing.state());
}

TEST(ResumeJournal, AfterAFullDiskTheFirstWriteThatSucceedsKeepsEverything)
{
    ResumeJournal journal(FILE_NAME);
    Editing editing;
    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    const Value kept = editing.state();
    FileWriter::wait();
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit full{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        for (int step = 0; step < 3; ++step) {
            editing.change();
            EXPECT_FALSE(journal.write(editing.state()));
        }
        FileWriter::wait();
        setrlimit(RLIMIT_FSIZE, &room);
    }
    EXPECT_EQ(ResumeJournal(FILE_NAME).read(), kept) << "what was kept stays whole";

    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    EXPECT_EQ(ResumeJournal(FILE_NAME).read(), editing.state());
    FileWriter::wait();
    EXPECT_EQ(LocalFile(FILE_NAME).getBytes(), Json::encode(editing.state()));
}

/// The journal file written last, and where its last line starts.
struct LastLine {
    LocalFile file;
    QByteArray bytes;
    qsizetype start;

    static LastLine find()
    {
        QStringList names = LocalFile::list("cache-app-state-*.log");
        std::ranges::sort(names, [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        LocalFile file(names.back());
        const QByteArray bytes = *file.getBytes();
        return {file, bytes, bytes.lastIndexOf('\n', bytes.size() - 2) + 1};
    }

    qsizetype size() const { return bytes.size() - start; }
    void write(const QByteArray& line) { file.putBytes(bytes.left(start) + line); }
    QByteArray line() const { return bytes.mid(start); }
};

TEST(ResumeJournal, EverySingleBitFlipOfTheLastStateGivesTheLastOrThePreviousStateWhole)
{
    ResumeJournal journal(FILE_NAME);
    Editing editing;
    for (int step = 0; step < 5; ++step) {
        editing.change();
        ASSERT_TRUE(journal.write(editing.state()));
    }
    const Value previous = editing.state();
    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    const Value last = editing.state();
    FileWriter::wait();
    LastLine damaged = LastLine::find();
    const QByteArray wholeFile = *LocalFile(FILE_NAME).getBytes();

    // Every bit of the line's head, which tells what the rest should be, and others at random over the rest.
    std::vector<qsizetype> bits;
    const qsizetype headSize = damaged.line().indexOf('{');
    for (qsizetype bit = 0; bit < 8 * headSize; ++bit)
        bits.push_back(bit);
    std::mt19937 random(23);
    std::uniform_int_distribution<qsizetype> anywhere(8 * headSize, 8 * damaged.size() - 1);
    for (int flip = 0; flip < 150; ++flip)
        bits.push_back(anywhere(random));

    for (const bool withFile : {true, false}) {
        if (withFile)
            LocalFile(FILE_NAME).putBytes(wholeFile);
        else
            LocalFile(FILE_NAME).remove();
        for (const qsizetype bit : bits) {
            QByteArray line = damaged.line();
            line[bit / 8] = static_cast<char>(line[bit / 8] ^ (1 << (bit % 8)));
            damaged.write(line);
            const Value read = ResumeJournal(FILE_NAME).read();
            ASSERT_TRUE(read == last || read == previous)
                << "bit " << bit << (withFile ? " with" : " without") << " the file: " << described(read);
            // Past the head, which tells the file's text for the state, the file stands in for the line.
            if (withFile && bit >= 8 * headSize) {
                EXPECT_TRUE(read == last) << "bit " << bit;
            }
        }
    }

    // The record that only the last state names is defined on the line before it.
    damaged.write(damaged.line());
    const qsizetype recordStart = damaged.bytes.lastIndexOf('\n', damaged.start - 2) + 1;
    std::uniform_int_distribution<qsizetype> inRecord(8 * recordStart, 8 * damaged.start - 1);
    for (const bool withFile : {true, false}) {
        if (withFile)
            LocalFile(FILE_NAME).putBytes(wholeFile);
        else
            LocalFile(FILE_NAME).remove();
        for (int flip = 0; flip < 40; ++flip) {
            const qsizetype bit = inRecord(random);
            QByteArray bytes = damaged.bytes;
            bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
            damaged.file.putBytes(bytes);
            const Value read = ResumeJournal(FILE_NAME).read();
            EXPECT_TRUE(read == (withFile ? last : previous))
                << "bit " << bit << (withFile ? " with" : " without") << " the file: " << described(read);
        }
    }
}

TEST(ResumeJournal, AStateEndedByOneThatHoldsNoWorkNeverComesBack)
{
    const auto flipped = [](const QByteArray& line, qsizetype bit) {
        QByteArray damaged = line;
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        return damaged;
    };
    const Value comicScreen{{"screen", "comic"}, {"comic-key", "comic"}, {"type", "comic"}};
    // In one journal file with the end, or over two.
    for (const auto& [changes, withFile] :
         {std::pair{4, true}, {4, false}, {ResumeJournal::STATES_PER_FILE + 3, true}}) {
        ResumeJournal journal(FILE_NAME);
        Editing editing;
        for (int step = 0; step < changes; ++step) {
            editing.change();
            ASSERT_TRUE(journal.write(editing.state()));
        }
        ASSERT_TRUE(journal.end(Value::object()));
        FileWriter::wait();
        EXPECT_EQ(LocalFile(FILE_NAME).getBytes(), "{}");
        if (!withFile)
            LocalFile(FILE_NAME).remove();
        // Whatever happens to the lines that a kill left; here every bit of the head of each file's last line.
        for (const QString& name : LocalFile::list("cache-app-state-*.log")) {
            LocalFile log(name);
            const QByteArray bytes = *log.getBytes();
            const qsizetype start = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
            const QByteArray line = bytes.mid(start);
            for (qsizetype bit = 0; bit < 8 * std::max(line.indexOf('{'), qsizetype(0)); ++bit) {
                log.putBytes(bytes.left(start) + flipped(line, bit));
                const Value read = ResumeJournal(FILE_NAME).read();
                ASSERT_FALSE(read.has("data"))
                    << changes << " changes, " << name.toStdString() << ", bit " << bit << ": " << described(read);
            }
            log.putBytes(bytes);
        }
        EXPECT_FALSE(ResumeJournal(FILE_NAME).read().has("data"));

        // The next state starts the journal afresh, and damaged it gives way to the file, never to the work.
        ASSERT_TRUE(journal.write(comicScreen));
        FileWriter::wait();
        LastLine damaged = LastLine::find();
        damaged.write(flipped(damaged.line(), 9));
        EXPECT_FALSE(ResumeJournal(FILE_NAME).read().has("data"));
        for (const QString& name : LocalFile::list("cache-app-state-*.log"))
            LocalFile(name).remove();
    }
}

TEST(ResumeJournal, TheFileIsTakenOnlyWhereItHoldsTheStateOfADamagedLaterLine)
{
    ResumeJournal journal(FILE_NAME);
    Editing editing;
    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    const Value first = editing.state();
    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    const Value second = editing.state();
    editing.change();
    ASSERT_TRUE(journal.write(editing.state()));
    const Value third = editing.state();
    FileWriter::wait();
    LastLine damaged = LastLine::find();
    damaged.write(damaged.line().left(damaged.size() / 2));

    const struct {
        const char* file;
        Value inFile;
        Value expected;
    } cases[] = {
        {"the cut state", third, third},
        {"an older state, which lags behind", first, second},
        {"a state the journal never held", Value{{"screen", "comic"}, {"comic-key", "x"}, {"type", "comic"}}, second},
    };
    for (const auto& [name, inFile, expected] : cases) {
        LocalFile(FILE_NAME).putBytes(Json::encode(inFile));
        const Value read = ResumeJournal(FILE_NAME).read();
        EXPECT_TRUE(read == expected) << name << ": " << described(read);
    }

    // Without a whole state in the journal, the file is the newest that there is.
    LocalFile(FILE_NAME).putBytes(Json::encode(first));
    for (const QString& name : LocalFile::list("cache-app-state-*.log"))
        LocalFile(name).putBytes("garbage\n");
    EXPECT_TRUE(ResumeJournal(FILE_NAME).read() == first);
}

TEST(ResumeJournal, AStateThatDoesNotCheckOutIsNotTaken)
{
    const auto damaged = [](Value state, const QString& key, Value value) {
        state.edit("data").set(key, std::move(value));
        return state;
    };
    Editing editing;
    editing.change();
    editing.change();
    const Value whole = editing.state();
    Value withoutHistory = whole;
    withoutHistory.edit("data").remove("undoStack");
    const struct {
        const char* name;
        Value inFile;
    } cases[] = {
        {"a reference left in it", damaged(whole, "data", Value{{"@ref", "1.1"}})},
        {"without its history", withoutHistory},
        {"the step shown past the history", damaged(whole, "currentState", 2)},
    };
    for (const auto& [name, inFile] : cases) {
        LocalFile(FILE_NAME).putBytes(Json::encode(inFile));
        const Value read = ResumeJournal(FILE_NAME).read([](const Value& state) {
            const Value& editor = state["data"];
            const int current = editor["currentState"].toInt(-1);
            return editor["undoStack"].isList() && current >= 0 && current < editor["undoStack"].size();
        });
        EXPECT_TRUE(read.isNull()) << name;
    }
}

TEST(ResumeJournal, ReadsJournalFilesOfEveryNumberThatItWrites)
{
    // Left by earlier runs: the next file has a number of ten digits, and after the last that can be read, none.
    for (const char* planted : {"cache-app-state-999999999.log", "cache-app-state-999999999999999999.log"}) {
        for (const QString& name : LocalFile::list("cache-app-state-*.log"))
            LocalFile(name).remove();
        LocalFile(planted).putBytes("");
        ResumeJournal journal(FILE_NAME);
        Editing editing;
        for (int step = 0; step < ResumeJournal::STATES_PER_FILE + 2; ++step) {
            editing.change();
            ASSERT_TRUE(journal.write(editing.state()));
            ASSERT_TRUE(ResumeJournal(FILE_NAME).read() == editing.state()) << planted << ", change " << step;
        }
        FileWriter::wait();
        LocalFile(FILE_NAME).remove();
        EXPECT_TRUE(ResumeJournal(FILE_NAME).read() == editing.state()) << planted;
    }
}

} // namespace
} // namespace korvel
