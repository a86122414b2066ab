#pragma once

#include "runtime/data/Json.h"

#include <QByteArrayList>

#include <functional>
#include <map>

namespace korvel {

/// Keeps a JSON file that is replaced after every change the user makes and holds up to two dozen copies of a large
/// record, of which each change adds one: the resume state with its undo history.
///
/// The file itself is written on another thread, since writing it costs more the more history it holds. What must
/// survive a kill of the app at any moment goes on the main thread into a journal beside it, at a cost that does not
/// grow with the history: the text of each record once, when it is new, and one short line for each state that
/// names its records.
///
/// The journal is a row of numbered files, "name-N.log", each a row of lines. A line begins with a head that says
/// what it holds and checks itself: "r ID LENGTH CRC HEADCRC " before a record's text, "s LENGTH CRC FILELENGTH
/// FILECRC HEADCRC " before a state in which each record is {"@ref":ID}. LENGTH and CRC check the text after the head;
/// FILELENGTH and FILECRC are those of the file's text for that state, which a head still tells where the rest of its
/// line is damaged or cut. A file holds a few dozen states; then the next one starts, and once the older file has been
/// written again with only what the last state needs, the ones before are deleted. A new process starts a file of its
/// own and writes every record into it anew. Lines of another form, among them those that the app wrote before
/// journal lines had heads, are passed over.
///
/// Reading takes the newest state that checks out whole: the file where it is the state of a line after the last
/// whole one, else the last whole state of the journal, else the file, whose text has no check of its own but its
/// shape. Nothing that a state needs is deleted before a later state has been written whole. A state that holds no
/// work ends the journal instead: once it is written, the states before it are gone.
class ResumeJournal {
public:
    /// Whether a state that was read is whole, as far as its own shape tells.
    using Check = std::function<bool(const Value& state)>;

    /// For the file of this name in the cache folder.
    explicit ResumeJournal(QString fileName);

    /// The newest state that checks out, or null when there is none. One that still holds a reference to a record,
    /// or that `isWhole` turns down, does not check out.
    Value read(const Check& isWhole = {});
    /// False when the journal could not be written; the next write then writes everything again.
    bool write(const Value& state);
    /// Writes a state that holds no work, such as the end of a task, in place of all there was: the journal's files
    /// are deleted and the file holds that state alone, or is deleted where it cannot be written, which needs no room
    /// on the disk: no file is no state. No state before it can come back then, whatever becomes of what is written
    /// after it; the journal starts afresh at the next write. False when an older state may still be read.
    bool end(const Value& state);
    /// Starts anew, after the cache folder has been deleted.
    void forget();

    /// States that go into one journal file.
    static constexpr int STATES_PER_FILE = 25;
    /// The highest number of a journal file. Past it, the files there are numbered again from 1.
    static constexpr qint64 LAST_NUMBER = 999'999'999'999'999'999;

private:
    struct Record {
        /// Held, so that its storage is not reused for another record while it is known by its address.
        Value value;
        QByteArray id;
        QByteArray text;
        /// Of its text, worked out once, so that the file's text that holds it is checked without reading it.
        quint32 crc = 0;
        quint32 shift = 0;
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
        /// Its records, in the order in which it names them.
        std::vector<const Record*> named;
        /// Whether a record of it is defined in the journal before this state.
        bool takesOlder = false;
    };
    /// The file's text for a state, in pieces, with its length and CRC-32.
    struct FileText {
        QByteArrayList pieces;
        qint64 length = 0;
        quint32 crc = 0;
    };

    QString journalName(qint64 number) const;
    /// The numbers of the journal files there are, in order.
    std::vector<qint64> journalNumbers() const;
    /// Takes the number after the last file's for the first write of this process, or after the files have been
    /// numbered again. False when they could not be.
    bool startFirstFile();
    /// Numbers the files 1, 2 ... in their order; nothing when one cannot be renamed.
    std::optional<std::vector<qint64>> numberedAgain(const std::vector<qint64>& numbers) const;
    /// The state as written, with a reference for each record.
    QByteArray withReferences(const Value& state, Written& written, QByteArrayList& definitions);
    Value reference(const Value& record, Written& written, QByteArrayList& definitions);
    /// Names a record of the last state again, if it is one.
    bool nameAgain(const Value::Members* record, Written& written) const;
    static FileText fileText(const QByteArray& state, const Written& written);
    static QByteArrayList recordLine(const Record& record);
    static QByteArray stateLine(const QByteArray& state, const FileText& file);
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
    /// The line of the last state, which a journal file written again ends with.
    QByteArray _lastStateLine;
    /// 0 until the first write of this process, and after the last number.
    qint64 _file = 0;
    /// The journal files before it that are still to be deleted.
    std::vector<qint64> _older;
    int _statesInFile = 0;
    qint64 _nextID = 0;
};

} // namespace korvel
