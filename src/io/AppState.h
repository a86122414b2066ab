#pragma once

#include "core/Singleton.h"
#include "io/ResumeJournal.h"
#include "runtime/base/Signal.h"

#include <optional>

namespace korvel {

/// What the user was doing, kept on disk so that the next start can go on from there: the comic, the open panel with
/// its undo history, and every character that is changed but not saved.
class AppState : public Singleton<AppState> {
public:
    static constexpr QLatin1StringView TYPE_COMIC{"comic"};
    static constexpr QLatin1StringView TYPE_CHAR{"char"};

    /// Replaces the state with that of this moment, as the shell tells it.
    void save();
    void updateChar(int charID, const Value& genome);
    void removeChar(int charID);

    /// One of the `TYPE_` names, or empty.
    QString getType() const;
    QString getComicKey() const;
    bool hasData() const;
    /// The editor's state in a comic task, the genome in a character task.
    Value getData() const;
    /// The unsaved genomes by id, or missing.
    Value getCharData() const;

    /// A changed panel or a character that the server has not saved yet.
    bool holdsUnsavedWork() const;
    /// Whether the files say that they are the work of a task on this comic, of the `TYPE_` for its action.
    bool isWorkOn(const QString& comicKey, const QString& type) const;

    /// {panel, chars}: the content of both files.
    Value dump() const;
    /// Empties both files.
    void dispose();
    /// Empties both files unless they hold unsaved work, which is then kept whole for the task to come back to.
    void disposeSavedWork();
    /// Drops the copies in memory without writing them, after the cache folder has been deleted.
    void forget();

    /// After each write: whether the work that the files should hold is kept. When not, changes are not kept on this
    /// device for now; each later change tries again, and the first write that succeeds keeps everything. A file that
    /// should hold no work and cannot be written is deleted, which needs no room, so that no older work comes back.
    Signal<bool> kept;

private:
    friend class Singleton<AppState>;

    /// A JSON object that is read at most once and written through.
    class Record {
    public:
        explicit Record(QString fileName) : _fileName(std::move(fileName)) {}

        const Value& get() const;
        /// False when it could not be written, or deleted for an object that holds no work.
        bool set(const Value& object, bool holdsWork);
        void forget() { _copy.reset(); }

    private:
        QString _fileName;
        mutable std::optional<Value> _copy;
    };

    /// The same for the panel's state, whose writing costs the same however long its undo history is.
    class JournalRecord {
    public:
        explicit JournalRecord(const QString& fileName) : _journal(fileName) {}

        const Value& get() const;
        bool set(const Value& object, bool holdsWork);
        void forget();

    private:
        mutable ResumeJournal _journal;
        mutable std::optional<Value> _copy;
    };

    AppState() = default;
    void wrote(bool& isFailing, bool isWritten);

    JournalRecord _panel{"cache-app-state.json"};
    Record _chars{"cache-unsaved-chars.json"};
    bool _isPanelFailing = false;
    bool _areCharsFailing = false;
};

} // namespace korvel
