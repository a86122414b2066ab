#pragma once

#include "runtime/base/Signal.h"
#include "runtime/data/Value.h"

namespace korvel {

class Screens;

/// The way from the comic to its panels and back: loading the comic, and opening, adding, closing and deleting a panel.
class PanelFlow : public Lifetime {
public:
    explicit PanelFlow(Screens& screens);

    /// The one panel that the task is about has been closed.
    Signal<> finished;

    /// Loads a comic with all that belongs to it, and shows it or opens the panel that is due.
    void loadComic(const QString& key);
    void loadChar(const QString& key);

    /// An empty key adds a panel of `newPanelWidth`. `targetType` is what to edit first, one of `ComicPanel`'s targets.
    void selectPanel(const QString& key, int newPanelWidth = 0, int targetType = 0);
    void closePanel();
    /// Asks, and then deletes the panel open in the editor or, in the grid, the one last touched.
    void deletePanel();

    /// Forgets whatever was under way.
    void reset();

private:
    enum class Batch { Everything = 2, ComicOnly = 3 };

    void requestComic(const QString& key, Batch batch);
    void onComicData(const Value& reply, Batch batch);
    void startComic();
    void reloadComic(bool force = false);

    void addPanel(int width);
    void openPanel(const QString& key);
    void requestDeletion(const QString& key);
    void onDeleted(const QString& key);
    void onDeletionDeclined();

    bool isEditing() const;

    Screens& _screens;
    /// The panel that the server has just made, which becomes the active one once the comic is reloaded.
    QString _pendingNewPanel;
    /// Waits for the editor to have built a panel.
    Lifetime _opening;
};

} // namespace korvel
