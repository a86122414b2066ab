#pragma once

#include "runtime/data/Json.h"

#include <QByteArrayList>

#include <map>

namespace korvel {

/// Keeps a JSON file that is replaced after every change the user makes and holds up to two dozen copies of a large
/// record, of which each change adds one: the resume state with its undo history.
///
/// The file itself is written on another thread, since writing it costs more the more history it holds. What must
/// survive a kill of the app at any moment goes on the main thread into a journal beside it, at a cost that does not
/// grow with the history: the text of each record once, when it is new, and one short line for each state that
/// names its records. Reading takes the last whole state of the journal, and the file when there is none.
///
/// The journal is a row of numbered files, "name-N.log", each a row of lines. "{"@def":ID,"v":RECORD}" gives a
/// record's text, "{"@state":STATE}" a state in which each record is {"@ref":ID}. A file holds a few dozen states;
/// then the next one starts, and once the older file has been written again with only what the last state needs,
/// the ones before are deleted. A new process starts a file of its own and writes every record into it anew.
class ResumeJournal {
public:
    /// For the file of this name in the cache folder.
    explicit ResumeJournal(QString fileName);

    /// The state last written, or null when there is none.
    Value read();
    /// False when the journal could not be written; the next write then writes everything again.
    bool write(const Value& state);
    /// Starts anew, after the cache folder has been deleted.
    void forget();

    /// States that go into one journal file.
    static constexpr int STATES_PER_FILE = 25;

private:
    struct Record {
        /// Held, so that its storage is not reused for another record while it is known by its address.
        Value value;
        QByteArray id;
        QByteArray text;
    };
    using Records = std::map<const Value::Members*, Record>;
    /// An undo step and the same with a reference in place of its record, as the state is written with it.
    struct Step {
        /// Held, as a record is.
        Value value;
        Value written;
        /// The members of its record; null for a step without one.
        const Value::Members* record = nullptr;
    };
    using Steps = std::map<const Value::Members*, Step>;
    /// What goes with the text of a state.
    struct Written {
        /// The records that it names, and its steps.
        Records records;
        Steps steps;
        /// The ids and texts of the records, in the order in which it names them.
        std::vector<std::pair<QByteArray, QByteArray>> texts;
        /// Whether a record of it is defined in the journal before this state.
        bool takesOlder = false;
    };

    QString journalName(int number) const;
    /// The numbers of the journal files there are, in order.
    std::vector<int> journalNumbers() const;
    /// The state as written, with a reference for each record.
    QByteArray withReferences(const Value& state, Written& written, QByteArrayList& definitions);
    Value reference(const Value& record, Written& written, QByteArrayList& definitions);
    /// Names a record of the last state again, if it is one.
    bool nameAgain(const Value::Members* record, Written& written) const;
    /// The file's text in pieces, the records' texts among them.
    static QByteArrayList pieces(const QByteArray& state, const Written& written);
    void startNextFile();

    QString _fileName;
    QString _stem;
    /// The records that the last state named, by the address of their members, which copies share.
    Records _records;
    /// Its undo steps, most of which the next state has again as they are: each keeps its written form, and its text.
    Steps _steps;
    /// Each new record is gathered anew, but most of the entries in it are still copies of those that the one before
    /// held, and take over their text.
    Json::Encoder _encoder{128};
    Json::Encoder _stateEncoder{16};
    QByteArray _lastState;
    /// 0 until the first write of this process.
    int _file = 0;
    /// The journal files before it that are still to be deleted.
    std::vector<int> _older;
    int _statesInFile = 0;
    qint64 _nextID = 0;
};

} // namespace korvel
