#include "io/AppState.h"

#include "core/Shell.h"
#include "io/LocalFile.h"

namespace korvel {

const Value& AppState::Record::get() const
{
    if (!_copy) {
        const Value stored = LocalFile(_fileName).getObject();
        _copy = stored.isObject() ? stored : Value::object();
    }
    return *_copy;
}

bool AppState::Record::set(const Value& object)
{
    _copy = object;
    return LocalFile(_fileName).putObject(object);
}

const Value& AppState::JournalRecord::get() const
{
    if (!_copy) {
        const Value stored = _journal.read();
        _copy = stored.isObject() ? stored : Value::object();
    }
    return *_copy;
}

bool AppState::JournalRecord::set(const Value& object)
{
    _copy = object;
    return _journal.write(object);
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
    wrote(_isPanelFailing, _panel.set(state));
}

void AppState::updateChar(int charID, const Value& genome)
{
    Value unsaved = _chars.get();
    unsaved.edit("chars").set(QString::number(charID), genome);
    wrote(_areCharsFailing, _chars.set(unsaved));
}

void AppState::removeChar(int charID)
{
    Value unsaved = _chars.get();
    if (unsaved.has("chars"))
        unsaved.edit("chars").remove(QString::number(charID));
    wrote(_areCharsFailing, _chars.set(unsaved));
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
    wrote(_isPanelFailing, _panel.set(Value::object()));
    wrote(_areCharsFailing, _chars.set(Value::object()));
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
