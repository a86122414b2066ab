#include "io/ResumeJournal.h"

#include "io/LocalFile.h"
#include "runtime/data/Zlib.h"
#include "runtime/device/FileWriter.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

constexpr char RECORD_LINE = 'r';
constexpr char STATE_LINE = 's';
const QByteArray REFERENCE = R"({"@ref":")";
const QByteArray REFERENCE_END = R"("})";
const QLatin1StringView REFERENCE_KEY{"@ref"};
/// No head is longer: a kind, an id and four numbers of at most 20 digits, and the spaces between.
constexpr qsizetype LONGEST_HEAD = 128;

QByteArray hex(quint32 crc)
{
    return QByteArray::number(crc, 16).rightJustified(8, '0');
}

/// The fields with a check of their own, and the space before the text of the line.
QByteArray head(const QByteArray& fields)
{
    return fields + ' ' + hex(Zlib::crc32(fields)) + ' ';
}

/// The length and CRC-32 of the file's text for a state.
struct Mark {
    qint64 length = -1;
    quint32 crc = 0;

    bool operator==(const Mark&) const = default;
};

/// What the head of a line tells, once it has checked out.
struct Head {
    char kind = 0;
    QByteArray id;
    qint64 length = 0;
    quint32 crc = 0;
    Mark file;
    /// Where the text after the head begins.
    qsizetype textStart = 0;
};

std::optional<Head> readHead(const QByteArray& bytes, qsizetype at)
{
    const char kind = bytes[at];
    const int fieldCount = kind == RECORD_LINE ? 4 : kind == STATE_LINE ? 5 : 0;
    if (fieldCount == 0)
        return std::nullopt;
    const qsizetype limit = std::min(bytes.size(), at + LONGEST_HEAD);
    QByteArrayList fields;
    qsizetype from = at;
    qsizetype checkedEnd = at;
    // The fields, then the check of them.
    for (int field = 0; field <= fieldCount; ++field) {
        const qsizetype space = bytes.indexOf(' ', from);
        if (space < 0 || space >= limit)
            return std::nullopt;
        if (field == fieldCount)
            checkedEnd = from - 1;
        fields << bytes.sliced(from, space - from);
        from = space + 1;
    }
    bool isNumber = false;
    const quint32 check = fields.back().toUInt(&isNumber, 16);
    if (!isNumber || check != Zlib::crc32(QByteArrayView(bytes).sliced(at, checkedEnd - at)) ||
        fields.front().size() != 1)
        return std::nullopt;

    Head head{.kind = kind, .textStart = from};
    qsizetype next = 1;
    if (kind == RECORD_LINE)
        head.id = fields[next++];
    bool isWhole = true;
    const auto number = [&](int base) {
        bool ok = false;
        const qint64 value = fields[next++].toLongLong(&ok, base);
        isWhole = isWhole && ok && value >= 0;
        return value;
    };
    head.length = number(10);
    head.crc = static_cast<quint32>(number(16));
    if (kind == STATE_LINE) {
        head.file.length = number(10);
        head.file.crc = static_cast<quint32>(number(16));
    }
    return isWhole ? std::optional(head) : std::nullopt;
}

/// Whether an object keyed "@ref" is left anywhere in it. Each object and list is looked at once, however many copies
/// of it the value holds.
bool holdsReference(const Value& value, std::set<const void*>& seen)
{
    if (value.isObject()) {
        if (!seen.insert(&value.members()).second)
            return false;
        return std::ranges::any_of(value.members(), [&](const Value::Member& member) {
            return member.key == REFERENCE_KEY || holdsReference(member.value, seen);
        });
    }
    if (value.isList()) {
        if (!seen.insert(&value.items()).second)
            return false;
        return std::ranges::any_of(value.items(), [&](const Value& item) { return holdsReference(item, seen); });
    }
    return false;
}

bool holdsReference(const Value& value)
{
    std::set<const void*> seen;
    return holdsReference(value, seen);
}

/// The records' texts by their ids, and the states, from lines whose heads check out.
struct Lines {
    struct State {
        /// Empty unless the line is whole.
        QByteArray text;
        bool isWhole = false;
        Mark file;
    };

    std::map<QByteArray, QByteArray> records;
    std::vector<State> states;

    void take(const QByteArray& bytes)
    {
        qsizetype at = 0;
        while (at < bytes.size()) {
            const std::optional<Head> head = readHead(bytes, at);
            if (!head) {
                // Nothing of a line whose head is damaged can be trusted, not even its length.
                const qsizetype end = bytes.indexOf('\n', at);
                at = end < 0 ? bytes.size() : end + 1;
                continue;
            }
            // A line that the app was killed in the middle of ends the file.
            const qint64 end = head->textStart + head->length;
            if (end >= bytes.size()) {
                if (head->kind == STATE_LINE)
                    states.push_back({.text = {}, .isWhole = false, .file = head->file});
                return;
            }
            const QByteArray text = bytes.sliced(head->textStart, head->length);
            const bool isWhole = Zlib::crc32(text) == head->crc;
            if (head->kind == RECORD_LINE && isWhole)
                records[head->id] = text;
            else if (head->kind == STATE_LINE)
                states.push_back({.text = isWhole ? text : QByteArray(), .isWhole = isWhole, .file = head->file});
            // The head tells where the line ends, also where a flipped bit made a line break of the text or took one
            // away; only a line that is damaged and does not end there is cut at its next line break.
            const qsizetype lineBreak = bytes.indexOf('\n', head->textStart);
            at = isWhole || bytes[end] == '\n' || lineBreak < 0 ? end + 1 : lineBreak + 1;
        }
    }

    /// The state with its records put back in, or nothing when one is missing or the state is damaged.
    std::optional<Value> resolve(const QByteArray& text) const
    {
        std::optional<Value> state = Json::decode(text);
        if (!state || !state->isObject())
            return std::nullopt;
        if (!(*state)["data"].has("undoStack"))
            return state;
        std::map<QByteArray, Value> decoded;
        // Every record of an editor's state is one of the journal's, named by its id.
        const auto put = [&](Value& slot) {
            if (!slot.isObject() || slot.size() != 1 || !slot[REFERENCE_KEY].isString())
                return false;
            const QByteArray id = slot[REFERENCE_KEY].toString().toUtf8();
            if (!decoded.contains(id)) {
                const auto record = records.find(id);
                const auto value = record != records.end() ? Json::decode(record->second) : std::nullopt;
                if (!value || !value->isObject())
                    return false;
                decoded[id] = *value;
            }
            slot = decoded[id];
            return true;
        };
        Value& editorState = state->edit("data");
        if (!put(editorState.edit("data")))
            return std::nullopt;
        Value& stack = editorState.edit("undoStack");
        if (!stack.isList())
            return std::nullopt;
        for (qsizetype index = 0; index < stack.size(); ++index) {
            Value& step = stack.edit(index);
            if (!step.isObject() || !put(step.edit("data")))
                return std::nullopt;
        }
        return state;
    }
};

} // namespace

ResumeJournal::ResumeJournal(QString fileName) : _fileName(std::move(fileName))
{
    _stem = _fileName.left(_fileName.lastIndexOf('.'));
}

QString ResumeJournal::journalName(qint64 number) const
{
    return _stem + '-' + QString::number(number) + ".log";
}

std::vector<qint64> ResumeJournal::journalNumbers() const
{
    // Every number up to the last, without leading zeros, so that each file has one name.
    const QRegularExpression pattern('^' + QRegularExpression::escape(_stem) + R"(-([1-9]\d{0,17})\.log$)");
    std::vector<qint64> numbers;
    for (const QString& name : LocalFile::list(_stem + "-*.log")) {
        if (const auto match = pattern.match(name); match.hasMatch())
            numbers.push_back(match.captured(1).toLongLong());
    }
    std::ranges::sort(numbers);
    return numbers;
}

std::optional<std::vector<qint64>> ResumeJournal::numberedAgain(const std::vector<qint64>& numbers) const
{
    // Nothing that was handed over may still be on its way to a file under its old name.
    FileWriter::wait();
    std::vector<qint64> renumbered;
    // In their order, each to a number below all that come after it, so that the order holds at every step.
    for (const qint64 number : numbers) {
        const qint64 next = std::ssize(renumbered) + 1;
        const auto from = LocalFile(journalName(number)).path();
        const auto to = LocalFile(journalName(next)).path();
        if (number != next && !(from && to && QFile::rename(*from, *to)))
            return std::nullopt;
        renumbered.push_back(next);
    }
    return renumbered;
}

Value ResumeJournal::read(const Check& isWhole)
{
    Lines lines;
    for (const qint64 number : journalNumbers()) {
        if (const auto bytes = LocalFile(journalName(number)).getBytes())
            lines.take(*bytes);
    }
    const auto checksOut = [&](const Value& state) { return !holdsReference(state) && (!isWhole || isWhole(state)); };

    const std::optional<QByteArray> fileBytes = LocalFile(_fileName).getBytes();
    const Mark fileMark = fileBytes ? Mark{fileBytes->size(), Zlib::crc32(*fileBytes)} : Mark{};
    std::optional<std::optional<Value>> file;
    const auto wholeFile = [&]() -> const std::optional<Value>& {
        if (!file) {
            const std::optional<Value> state = fileBytes ? Json::decode(*fileBytes) : std::nullopt;
            file = state && state->isObject() && checksOut(*state) ? state : std::nullopt;
        }
        return *file;
    };

    for (auto state = lines.states.crbegin(); state != lines.states.crend(); ++state) {
        // The file is written after the line, and may lag behind it; it stands in for a damaged line only where it
        // is that line's very text.
        if (fileBytes && state->file == fileMark && wholeFile())
            return *wholeFile();
        if (auto resolved = state->isWhole ? lines.resolve(state->text) : std::nullopt;
            resolved && checksOut(*resolved))
            return *resolved;
    }
    // Without a whole state in the journal, the file is the newest there is.
    return wholeFile().value_or(nullptr);
}

bool ResumeJournal::write(const Value& state)
{
    if (_file != 0 && _statesInFile >= STATES_PER_FILE)
        startNextFile();
    if (_file == 0 && !startFirstFile()) {
        _records.clear();
        _steps.clear();
        return false;
    }

    Written written;
    // The lines in pieces, which are put together once: a record's text is long.
    QByteArrayList lines;
    const QByteArray text = withReferences(state, written, lines);
    FileText file = fileText(text, written);
    const QByteArray line = stateLine(text, file);
    lines << line;
    const LocalFile journal(journalName(_file));
    if (!LocalFile(journal).appendBytes(lines.join())) {
        // Nothing of it is in the journal; the next state brings every record that it needs.
        _records.clear();
        _steps.clear();
        return false;
    }
    // What no state names any more goes on the worker: the oldest record has not been touched for many changes,
    // and taking it apart here would cost more the longer the history is.
    FileWriter::discard(std::make_shared<const Records>(std::exchange(_records, std::move(written.records))));
    FileWriter::discard(std::make_shared<const Steps>(std::exchange(_steps, std::move(written.steps))));
    _lastStateLine = line;
    ++_statesInFile;
    LocalFile(_fileName).putBytesLater(std::move(file.pieces), {journal});
    if (!written.takesOlder && !_older.empty()) {
        std::vector<LocalFile> older;
        for (const qint64 number : std::exchange(_older, {}))
            older.emplace_back(journalName(number));
        LocalFile::removeLater(older, {journal});
    }
    return true;
}

bool ResumeJournal::startFirstFile()
{
    std::vector<qint64> numbers = journalNumbers();
    if (!numbers.empty() && numbers.back() >= LAST_NUMBER) {
        auto renumbered = numberedAgain(numbers);
        if (!renumbered)
            return false;
        numbers = std::move(*renumbered);
    }
    _older = numbers;
    _file = numbers.empty() ? 1 : numbers.back() + 1;
    _statesInFile = 0;
    return true;
}

bool ResumeJournal::end(const Value& state)
{
    // In the journal first, as at every write: should the app be killed before the files before it are gone, it is
    // still the last state there.
    write(state);
    // A write handed over before would bring a copy back.
    FileWriter::wait();
    const QByteArray text = Json::encode(state);
    LocalFile file(_fileName);
    if (file.getBytes() != text && !file.putBytes(text))
        file.remove();
    // The oldest first, so that the file that ends with this state is the last to go.
    for (const qint64 number : journalNumbers())
        LocalFile(journalName(number)).remove();
    forget();
    return (!file.exists() || file.getBytes() == text) && journalNumbers().empty();
}

void ResumeJournal::forget()
{
    _records.clear();
    _steps.clear();
    _lastStateLine.clear();
    _older.clear();
    _file = 0;
    _statesInFile = 0;
}

QByteArray ResumeJournal::withReferences(const Value& state, Written& written, QByteArrayList& definitions)
{
    const Value& editorState = state["data"];
    if (!editorState.has("undoStack"))
        return Json::encode(state);
    Value shown = state;
    Value& shell = shown.edit("data");
    if (editorState["data"].isObject())
        shell.set("data", reference(editorState["data"], written, definitions));
    Value stack = Value::list();
    for (const Value& entry : editorState["undoStack"].items()) {
        const Value::Members* key = &entry.members();
        // A step that stays on the stack is the same value from one state to the next, and so is its record.
        if (const auto last = _steps.find(key); last != _steps.end() && nameAgain(last->second.record, written)) {
            stack.append(last->second.written);
            written.steps.insert(*last);
            continue;
        }
        Step step{.value = entry, .written = entry};
        if (entry["data"].isObject()) {
            step.record = &entry["data"].members();
            step.written.set("data", reference(entry["data"], written, definitions));
        }
        stack.append(step.written);
        written.steps.insert({key, std::move(step)});
    }
    shell.set("undoStack", std::move(stack));
    return _stateEncoder.encode(shown);
}

Value ResumeJournal::reference(const Value& record, Written& written, QByteArrayList& definitions)
{
    const Value::Members* key = &record.members();
    auto known = written.records.find(key);
    if (known == written.records.end()) {
        if (const auto last = _records.find(key); last != _records.end()) {
            known = written.records.insert(*last).first;
            written.takesOlder = true;
        } else {
            const QByteArray id = QByteArray::number(_file) + '.' + QByteArray::number(++_nextID);
            QByteArray text = _encoder.encode(record);
            const quint32 crc = Zlib::crc32(text);
            const quint32 shift = Zlib::crc32Shift(text.size());
            known = written.records.insert({key, {record, id, std::move(text), crc, shift}}).first;
            definitions << recordLine(known->second);
        }
    }
    written.named.push_back(&known->second);
    return {{REFERENCE_KEY, QString::fromLatin1(known->second.id)}};
}

bool ResumeJournal::nameAgain(const Value::Members* record, Written& written) const
{
    if (!record)
        return true;
    const auto last = _records.find(record);
    if (last == _records.end())
        return false;
    const auto named = written.records.insert(*last).first;
    written.takesOlder = true;
    written.named.push_back(&named->second);
    return true;
}

ResumeJournal::FileText ResumeJournal::fileText(const QByteArray& state, const Written& written)
{
    FileText file;
    file.pieces.reserve(2 * std::ssize(written.named) + 1);
    // Only the short passages between the records are read here; each record's text comes with its CRC-32.
    const auto add = [&file](QByteArrayView passage) {
        file.crc = Zlib::crc32(passage, file.crc);
        file.length += passage.size();
    };
    qsizetype from = 0;
    size_t next = 0;
    for (qsizetype at = state.indexOf(REFERENCE); at >= 0; at = state.indexOf(REFERENCE, from)) {
        const qsizetype idStart = at + REFERENCE.size();
        const qsizetype idEnd = state.indexOf(REFERENCE_END, idStart);
        const QByteArrayView id(state.constData() + idStart, idEnd - idStart);
        // The references come in the order in which the state was made; the search is for safety's sake.
        if (next >= written.named.size() || written.named[next]->id != id) {
            const auto found =
                std::ranges::find_if(written.named, [&](const Record* named) { return named->id == id; });
            next = static_cast<size_t>(found - written.named.begin());
        }
        file.pieces << state.mid(from, at - from);
        add(file.pieces.back());
        if (next < written.named.size()) {
            const Record& record = *written.named[next];
            file.pieces << record.text;
            file.crc = Zlib::crc32Combine(file.crc, record.crc, record.shift);
            file.length += record.text.size();
        }
        ++next;
        from = idEnd + REFERENCE_END.size();
    }
    file.pieces << state.mid(from);
    add(file.pieces.back());
    return file;
}

QByteArrayList ResumeJournal::recordLine(const Record& record)
{
    const QByteArray fields =
        RECORD_LINE + (' ' + record.id) + ' ' + QByteArray::number(record.text.size()) + ' ' + hex(record.crc);
    return {head(fields), record.text, "\n"};
}

QByteArray ResumeJournal::stateLine(const QByteArray& state, const FileText& file)
{
    const QByteArray fields = STATE_LINE + (' ' + QByteArray::number(state.size())) + ' ' + hex(Zlib::crc32(state)) +
                              ' ' + QByteArray::number(file.length) + ' ' + hex(file.crc);
    return head(fields) + state + '\n';
}

void ResumeJournal::startNextFile()
{
    // The file written again holds all that the states of the next one may name from it, so those before can go.
    QByteArrayList compacted;
    for (const auto& [key, record] : _records)
        compacted << recordLine(record);
    compacted << _lastStateLine;
    std::vector<LocalFile> older;
    for (const qint64 number : std::exchange(_older, {}))
        older.emplace_back(journalName(number));
    LocalFile(journalName(_file)).putBytesLater(compacted, {}, older);
    _older = {_file};
    _statesInFile = 0;
    // Past the last number, the next write numbers the files again.
    _file = _file < LAST_NUMBER ? _file + 1 : 0;
}

} // namespace korvel
