#pragma once

#include "app/Link.h"
#include "app/LoadingChain.h"

namespace korvel {

class PanelFlow;

/// The life of a task: taking it from a link, running or resuming it, and ending it.
class TaskFlow : public Lifetime {
public:
    TaskFlow(Screens& screens, PanelFlow& panels);

    void start();
    void onBrowserAction(const TaskLink& link, bool fromBrowser);
    void onBrowserAdmin(const AdminLink& link);

    /// Ends the task and, unless it is to stay in the app, returns to the browser. The user has saved the work or
    /// given it up, so the resume files are emptied.
    void onDone(bool reloadComic = false);
    /// The same where a fault has ended the task, which the user did not choose: unsaved work stays on the device, for
    /// the same task to come back to.
    void onDoneAfterFault();
    /// Drops the task and shows the intro or the login screen.
    void startOver();

private:
    /// What a reset does with the resume files.
    enum class Work {
        /// Unsaved work stays whole, so that the same task brings it back.
        Keep,
        /// The user has agreed to lose what was not saved: for another task, or by ending this one.
        Discard,
    };

    void leave(bool reloadComic, Work work);
    void startOver(Work work);

    bool isBounce();
    void accept(const Task& task, bool fromBrowser, Work work);
    /// Whether the link would start this very work again, as far as the device can tell.
    static bool continuesWork(const Task& task);
    /// Whether the device holds unsaved work that the user could still come back to, and that another task would end.
    static bool holdsWorkToShow();
    /// Whether a question could be answered now.
    bool canAsk() const;
    /// Asks before a link to another task does away with unsaved work; `onNo` follows a No. False when the question
    /// cannot be shown.
    bool askToDiscard(const Task& task, bool fromBrowser, const std::function<void()>& onNo);
    /// Asks about a link that came while no one could answer, when the work it would end is still unsaved. False, and
    /// the link is forgotten, when there is nothing to ask.
    bool askAboutWaitingLink(const std::function<void()>& onNo);
    void resumeOrDoTask();
    void doTask();

    /// Drops everything that belongs to the task, on disk as well, but for unsaved work that is to be kept.
    void resetAll(Work work = Work::Keep);
    /// Takes what the task has opened off the screen, but leaves its files alone.
    void closeWork();
    void waitBehindSpinner();
    void showHome();

    Screens& _screens;
    PanelFlow& _panels;
    LoadingChain _chain;
    std::optional<qint64> _lastInvoke;
    struct WaitingLink {
        Task task;
        bool fromBrowser;
    };
    /// A link to another task that came while the app could not ask whether to give up the unsaved work.
    std::optional<WaitingLink> _waitingLink;
    /// Ends with the next reset.
    Lifetime _pending;
};

/// A URL without a scheme lies on the server.
QString absoluteURL(const QString& url);

} // namespace korvel
