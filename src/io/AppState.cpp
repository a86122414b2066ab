#include "io/AppState.h"

#include "core/Shell.h"
#include "io/LocalFile.h"

namespace korvel {
namespace {

bool isEditOrComic(const QString& screen)
{
    return screen == SCREEN_EDIT || screen == SCREEN_COMIC;
}

/// Whether the app state object is one that `save` writes, with an editor's state that the editor takes up whole.
/// Anything less would open an empty panel, or one without its history, and have it written over what is whole.
bool isWholeAppState(const Value& state)
{
    if (state.size() == 0)
        return true;
    if (!state["screen"].isString() && state["screen"].type() != Value::Type::Null)
        return false;
    if (!isEditOrComic(state["screen"].toString()))
        return true;
    const Value& data = state["data"];
    if (!state["comic-key"].isString())
        return false;
    if (state["type"] == Value(AppState::TYPE_CHAR))
        return data.isMissing() || data.isObject();
    if (state["type"] != Value(AppState::TYPE_COMIC))
        return false;
    if (state["screen"].toString() == SCREEN_COMIC)
        return data.isMissing();
    return shell().canRestoreEditorState(data);
}

bool holdsPanelWork(const Value& state)
{
    return state.has("data");
}

bool holdsCharWork(const Value& unsaved)
{
    return unsaved["chars"].size() > 0;
}

} // namespace

const Value& AppState::Record::get() const
{
    if (!_copy) {
        const Value stored = LocalFile(_fileName).getObject();
        _copy = stored.isObject() ? stored : Value::object();
    }
    return *_copy;
}

bool AppState::Record::set(const Value& object, bool holdsWork)
{
    _copy = object;
    LocalFile file(_fileName);
    if (file.putObject(object))
        return true;
    if (holdsWork)
        return false;
    // No file is no work; deleting it needs no room.
    file.remove();
    return !file.exists();
}

const Value& AppState::JournalRecord::get() const
{
    if (!_copy) {
        const Value stored = _journal.read(isWholeAppState);
        _copy = stored.isObject() ? stored : Value::object();
    }
    return *_copy;
}

bool AppState::JournalRecord::set(const Value& object, bool holdsWork)
{
    _copy = object;
    // On a full disk, what is there stays for work that could not be written, as the best that can be had. Once the
    // work is saved or given up, no older copy of it may come back, not even where a later line is damaged.
    return holdsWork ? _journal.write(object) : _journal.end(object);
}

void AppState::JournalRecord::forget()
{
    _copy.reset();
    _journal.forget();
}

void AppState::wrote(bool& isFailing, bool isWritten)
{
    isFailing = !isWritten;
    kept.dispatch(!_isPanelFailing && !_areCharsFailing);
}

void AppState::save()
{
    const QString screen = shell().getActiveScreenID();
    Value state{{"screen", screen.isEmpty() ? Value(nullptr) : screen}};
    if (screen == SCREEN_EDIT || screen == SCREEN_COMIC) {
        state.set("comic-key", shell().getComicKey());
        state.set("type", shell().isCharCreate() ? TYPE_CHAR : TYPE_COMIC);
        if (shell().isCharCreate())
            state.set("data", shell().getCharGenome());
        else if (screen == SCREEN_EDIT)
            state.set("data", shell().getEditorState());
    }
    wrote(_isPanelFailing, _panel.set(state, holdsPanelWork(state)));
}

void AppState::updateChar(int charID, const Value& genome)
{
    Value unsaved = _chars.get();
    unsaved.edit("chars").set(QString::number(charID), genome);
    wrote(_areCharsFailing, _chars.set(unsaved, holdsCharWork(unsaved)));
}

void AppState::removeChar(int charID)
{
    Value unsaved = _chars.get();
    if (unsaved.has("chars"))
        unsaved.edit("chars").remove(QString::number(charID));
    wrote(_areCharsFailing, _chars.set(unsaved, holdsCharWork(unsaved)));
}

QString AppState::getType() const
{
    return _panel.get()["type"].toString();
}

QString AppState::getComicKey() const
{
    return _panel.get()["comic-key"].toString();
}

bool AppState::hasData() const
{
    return !getData().isNull();
}

Value AppState::getData() const
{
    return _panel.get()["data"];
}

Value AppState::getCharData() const
{
    return _chars.get()["chars"];
}

bool AppState::holdsUnsavedWork() const
{
    const bool isChangedPanel = getType() == TYPE_COMIC && getData()["dirty"] == true;
    return isChangedPanel || getCharData().size() > 0;
}

bool AppState::isWorkOn(const QString& comicKey, const QString& type) const
{
    return !comicKey.isEmpty() && getComicKey() == comicKey && getType() == type;
}

Value AppState::dump() const
{
    return {{"panel", _panel.get()}, {"chars", _chars.get()}};
}

void AppState::dispose()
{
    wrote(_isPanelFailing, _panel.set(Value::object(), false));
    wrote(_areCharsFailing, _chars.set(Value::object(), false));
}

void AppState::disposeSavedWork()
{
    if (!holdsUnsavedWork())
        dispose();
}

void AppState::forget()
{
    _panel.forget();
    _chars.forget();
}

} // namespace korvel
