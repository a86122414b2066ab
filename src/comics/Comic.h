#pragma once

#include "comics/ComicLimits.h"
#include "core/Singleton.h"
#include "runtime/base/Signal.h"
#include "runtime/data/Value.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace korvel {

class ComicPanel;

/// The task's comic: its title, limits and panels, which panel is open, and the panel records already fetched.
///
/// The panel list always ends with the add-panel placeholder. Its key is empty, so an empty key means "a new panel".
class Comic : public Singleton<Comic>, public Lifetime {
public:
    using Panels = std::vector<std::shared_ptr<ComicPanel>>;

    static constexpr int MAX_TITLE_LENGTH = 36;
    static constexpr int FORMAT_PHOTO_ESSAY = 27;

    /// The grid has to be laid out again: a save changed a panel, or the order was put back.
    Signal<> panelUpdated;

    /// Forgets everything about the last task's comic.
    void restart();
    /// Reads the server's comic data and builds the panel list anew.
    void setData(const Value& data);

    /// Also leaves the active panel.
    void setKey(const QString& key);
    const QString& getKey() const { return _key; }
    const QString& getTitle() const { return _title; }
    /// Also saves it.
    void setTitle(const QString& title);
    int getFormat() const { return _format; }
    bool isPhotoEssay() const { return _format == FORMAT_PHOTO_ESSAY; }
    const ComicLimits& limits() const { return _limits; }

    const Panels& getPanels() const { return _panels; }
    /// Without the placeholder.
    int getNumPanels() const;
    std::shared_ptr<ComicPanel> findPanel(const QString& key) const;
    bool isFirstPanel() const;

    /// Makes a panel the active one, and the recent one unless it is the placeholder.
    void setPanelKey(const QString& key);
    const QString& getPanelKey() const { return _activePanelKey; }
    /// Null when the active key is not listed.
    const std::shared_ptr<ComicPanel>& getActivePanel() const { return _activePanel; }
    void setRecentPanelKey(const QString& key) { _recentPanelKey = key; }
    const QString& getRecentPanelKey() const { return _recentPanelKey; }

    /// The identity {key, f, scene, v} that every call about a panel carries; by default the active panel's.
    Value getIDData() const { return getIDData(_activePanelKey); }
    Value getIDData(const QString& panelKey) const;
    static QString getImageURL(const QString& comicKey, const QString& sceneKey, int version);

    /// The size of the active panel's image, else the first panel's.
    int getPanelWidth() const;
    int getPanelHeight() const;

    /// Hands a panel's record to `onReply`, at once when it is cached. An empty key has the server make a panel of
    /// `newPanelWidth` (0: the comic's default). A failed reply is handed on as it is, with the spinner still showing.
    void loadScene(const QString& key, std::function<void(const Value&)> onReply, int newPanelWidth = 0);
    /// Caches a record, marked `_cached`, or with a null record drops the one cached. An empty key caches nothing.
    void setPanelCache(const QString& key, Value record);
    /// Copies `fields` into the cached record, if there is one.
    void updatePanelCache(const QString& key, const Value& fields);
    void resetPanelCache(const QString& key);

    /// Brings the active panel up to date with the reply {scene, v, w, h} to its save.
    void updatePanel(const Value& reply);
    /// Takes a size that the server has confirmed.
    void updatePanelSize(const QString& key, int width, int height);
    bool needsSaving(const QString& key, bool strict = true) const;

    /// Takes a panel out of the list; the server is not told.
    void deletePanel(const QString& key);
    /// Puts a panel before another and saves the order; a failed save puts it back and shows the error screen. False,
    /// and nothing moves, while another background save runs.
    bool movePanel(const QString& key, const QString& beforeKey);
    /// Leaves template mode for good, which ends the task.
    void gotoAdvanced();

    /// Whether one more panel may be added.
    bool showNew(bool isEditing) const;
    bool canResizePanels() const;
    bool canReorderPanels() const;
    bool canDeletePanels() const { return true; }
    bool hasPanelTitles() const { return _limits.hasPanelTitles; }
    bool hasPanelDescriptions() const { return _limits.hasPanelDescriptions; }

private:
    friend Singleton;
    Comic() = default;

    const ComicPanel* sizingPanel() const;
    QStringList panelKeys() const;
    void renumber();
    void onOrderSaved(const Value& reply, const QStringList& previous);

    QString _key;
    QString _title;
    int _format = 0;
    ComicLimits _limits;
    Panels _panels;
    QString _activePanelKey;
    QString _recentPanelKey;
    std::shared_ptr<ComicPanel> _activePanel;
    std::map<QString, Value> _panelCache;
};

} // namespace korvel
