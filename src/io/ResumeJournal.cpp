#include "io/ResumeJournal.h"

#include "io/LocalFile.h"
#include "runtime/device/FileWriter.h"

#include <QRegularExpression>

#include <algorithm>

namespace korvel {
namespace {

const QByteArray DEFINITION = R"({"@def":")";
const QByteArray DEFINITION_VALUE = R"(","v":)";
const QByteArray STATE = R"({"@state":)";
const QByteArray REFERENCE = R"({"@ref":")";
const QByteArray REFERENCE_END = R"("})";

/// The records' texts by their ids, and the states, from whole lines.
struct Lines {
    std::map<QByteArray, QByteArray> records;
    QByteArrayList states;

    void take(const QByteArray& bytes)
    {
        // A line that the app was killed in the middle of ends the file.
        const qsizetype end = bytes.lastIndexOf('\n');
        for (const QByteArray& line : bytes.left(end + 1).split('\n')) {
            if (line.startsWith(DEFINITION) && line.endsWith('}')) {
                const qsizetype idEnd = line.indexOf(DEFINITION_VALUE, DEFINITION.size());
                if (idEnd < 0)
                    continue;
                const qsizetype start = idEnd + DEFINITION_VALUE.size();
                records[line.mid(DEFINITION.size(), idEnd - DEFINITION.size())] =
                    line.mid(start, line.size() - start - 1);
            } else if (line.startsWith(STATE) && line.endsWith('}')) {
                states << line.mid(STATE.size(), line.size() - STATE.size() - 1);
            }
        }
    }

    /// The state with its records put back in, or nothing when one is missing or damaged.
    std::optional<Value> resolve(const QByteArray& text) const
    {
        std::optional<Value> state = Json::decode(text);
        if (!state || !state->isObject())
            return std::nullopt;
        if (!(*state)["data"].has("undoStack"))
            return state;
        std::map<QByteArray, Value> decoded;
        const auto put = [&](Value& slot) {
            if (!slot["@ref"].isString())
                return true;
            const QByteArray id = slot["@ref"].toString().toUtf8();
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
        if (editorState["data"].isObject() && !put(editorState.edit("data")))
            return std::nullopt;
        Value& stack = editorState.edit("undoStack");
        for (qsizetype index = 0; index < stack.size(); ++index) {
            if (stack[index]["data"].isObject() && !put(stack.edit(index).edit("data")))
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

QString ResumeJournal::journalName(int number) const
{
    return _stem + '-' + QString::number(number) + ".log";
}

std::vector<int> ResumeJournal::journalNumbers() const
{
    const QRegularExpression pattern('^' + QRegularExpression::escape(_stem) + R"(-(\d{1,9})\.log$)");
    std::vector<int> numbers;
    for (const QString& name : LocalFile::list(_stem + "-*.log")) {
        if (const auto match = pattern.match(name); match.hasMatch())
            numbers.push_back(match.captured(1).toInt());
    }
    std::ranges::sort(numbers);
    return numbers;
}

Value ResumeJournal::read()
{
    Lines lines;
    for (const int number : journalNumbers()) {
        if (const auto bytes = LocalFile(journalName(number)).getBytes())
            lines.take(*bytes);
    }
    for (auto state = lines.states.crbegin(); state != lines.states.crend(); ++state) {
        if (auto resolved = lines.resolve(*state))
            return *resolved;
    }
    return LocalFile(_fileName).getObject();
}

bool ResumeJournal::write(const Value& state)
{
    if (_file == 0) {
        const std::vector<int> numbers = journalNumbers();
        _older = numbers;
        _file = numbers.empty() ? 1 : numbers.back() + 1;
        _statesInFile = 0;
    } else if (_statesInFile >= STATES_PER_FILE) {
        startNextFile();
    }

    Written written;
    // The lines in pieces, which are put together once: a record's text is long.
    QByteArrayList lines;
    const QByteArray text = withReferences(state, written, lines);
    lines << STATE << text << "}\n";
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
    _lastState = text;
    ++_statesInFile;
    LocalFile(_fileName).putBytesLater(pieces(text, written), {journal});
    if (!written.takesOlder && !_older.empty()) {
        std::vector<LocalFile> older;
        for (const int number : std::exchange(_older, {}))
            older.emplace_back(journalName(number));
        LocalFile::removeLater(older, {journal});
    }
    return true;
}

void ResumeJournal::forget()
{
    _records.clear();
    _steps.clear();
    _lastState.clear();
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
            known = written.records.insert({key, {record, id, _encoder.encode(record)}}).first;
            definitions << DEFINITION << id << DEFINITION_VALUE << known->second.text << "}\n";
        }
    }
    written.texts.emplace_back(known->second.id, known->second.text);
    return {{"@ref", QString::fromLatin1(known->second.id)}};
}

bool ResumeJournal::nameAgain(const Value::Members* record, Written& written) const
{
    if (!record)
        return true;
    const auto last = _records.find(record);
    if (last == _records.end())
        return false;
    if (!written.records.contains(record))
        written.records.insert(*last);
    written.takesOlder = true;
    written.texts.emplace_back(last->second.id, last->second.text);
    return true;
}

QByteArrayList ResumeJournal::pieces(const QByteArray& state, const Written& written)
{
    QByteArrayList pieces;
    pieces.reserve(2 * std::ssize(written.texts) + 1);
    qsizetype from = 0;
    size_t next = 0;
    for (qsizetype at = state.indexOf(REFERENCE); at >= 0; at = state.indexOf(REFERENCE, from)) {
        const qsizetype idStart = at + REFERENCE.size();
        const qsizetype idEnd = state.indexOf(REFERENCE_END, idStart);
        const QByteArrayView id(state.constData() + idStart, idEnd - idStart);
        // The references come in the order in which the state was made; the search is for safety's sake.
        if (next >= written.texts.size() || written.texts[next].first != id) {
            const auto found = std::ranges::find_if(written.texts, [&](const auto& text) { return text.first == id; });
            next = static_cast<size_t>(found - written.texts.begin());
        }
        pieces << state.mid(from, at - from)
               << (next < written.texts.size() ? written.texts[next].second : QByteArray());
        ++next;
        from = idEnd + REFERENCE_END.size();
    }
    pieces << state.mid(from);
    return pieces;
}

void ResumeJournal::startNextFile()
{
    // The file written again holds all that the states of the next one may name from it, so those before can go.
    QByteArrayList compacted;
    for (const auto& [key, record] : _records)
        compacted << DEFINITION + record.id + DEFINITION_VALUE << record.text << QByteArray("}\n");
    compacted << STATE + _lastState + "}\n";
    std::vector<LocalFile> older;
    for (const int number : std::exchange(_older, {}))
        older.emplace_back(journalName(number));
    LocalFile(journalName(_file)).putBytesLater(compacted, {}, older);
    _older = {_file};
    ++_file;
    _statesInFile = 0;
}

} // namespace korvel
