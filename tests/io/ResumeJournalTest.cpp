#include "io/ResumeJournal.h"

#include "io/LocalFile.h"
#include "runtime/data/Json.h"
#include "runtime/device/FileWriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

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
    for (const qsizetype cut : {qsizetype(1), qsizetype(30), whole.size() / 3}) {
        last.putBytes(whole.chopped(cut));
        EXPECT_EQ(ResumeJournal(FILE_NAME).read(), before) << "cut by " << cut;
    }
    // Without a journal, the file is read.
    last.remove();
    EXPECT_EQ(ResumeJournal(FILE_NAME).read(), editing.state());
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

} // namespace
} // namespace korvel
