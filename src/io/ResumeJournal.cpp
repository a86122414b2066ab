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

    Records named;
    // The lines in pieces, which are put together once: a record's text is long.
    QByteArrayList lines;
    bool takesOlder = false;
    const QByteArray text = withReferences(state, named, lines, takesOlder);
    lines << STATE << text << "}\n";
    const LocalFile journal(journalName(_file));
    if (!LocalFile(journal).appendBytes(lines.join())) {
        // Nothing of it is in the journal; the next state brings every record that it needs.
        _records.clear();
        return false;
    }
    // What no state names any more goes on the worker: the oldest record has not been touched for many changes,
    // and taking it apart here would cost more the longer the history is.
    FileWriter::discard(std::make_shared<const Records>(std::exchange(_records, std::move(named))));
    _lastState = text;
    ++_statesInFile;
    LocalFile(_fileName).putBytesLater(pieces(text), {journal});
    if (!takesOlder && !_older.empty()) {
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
    _lastState.clear();
    _older.clear();
    _file = 0;
    _statesInFile = 0;
}

QByteArray ResumeJournal::withReferences(const Value& state, Records& named, QByteArrayList& definitions,
                                         bool& takesOlder)
{
    const Value& editorState = state["data"];
    if (!editorState.has("undoStack"))
        return Json::encode(state);
    Value written = state;
    Value& shell = written.edit("data");
    const auto refer = [&](const Value& record) { return reference(record, named, definitions, takesOlder); };
    if (editorState["data"].isObject())
        shell.set("data", refer(editorState["data"]));
    Value stack = Value::list();
    for (const Value& entry : editorState["undoStack"].items()) {
        Value copy = entry;
        if (entry["data"].isObject())
            copy.set("data", refer(entry["data"]));
        stack.append(std::move(copy));
    }
    shell.set("undoStack", std::move(stack));
    return Json::encode(written);
}

Value ResumeJournal::reference(const Value& record, Records& named, QByteArrayList& definitions, bool& takesOlder)
{
    const Value::Members* key = &record.members();
    auto known = named.find(key);
    if (known == named.end()) {
        if (const auto last = _records.find(key); last != _records.end()) {
            known = named.insert(*last).first;
            takesOlder = true;
        } else {
            const QByteArray id = QByteArray::number(_file) + '.' + QByteArray::number(++_nextID);
            known = named.insert({key, {record, id, _encoder.encode(record)}}).first;
            definitions << DEFINITION << id << DEFINITION_VALUE << known->second.text << "}\n";
        }
    }
    return {{"@ref", QString::fromLatin1(known->second.id)}};
}

QByteArrayList ResumeJournal::pieces(const QByteArray& state) const
{
    std::map<QByteArray, QByteArray> texts;
    for (const auto& [key, record] : _records)
        texts[record.id] = record.text;
    QByteArrayList pieces;
    qsizetype from = 0;
    for (qsizetype at = state.indexOf(REFERENCE); at >= 0; at = state.indexOf(REFERENCE, from)) {
        const qsizetype idStart = at + REFERENCE.size();
        const qsizetype idEnd = state.indexOf(REFERENCE_END, idStart);
        pieces << state.mid(from, at - from) << texts[state.mid(idStart, idEnd - idStart)];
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
