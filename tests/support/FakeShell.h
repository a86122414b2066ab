/*
 * Answers the calls that code makes on the app's root from public fields, and writes down what it
 * was asked to do. A test fills the answer fields before it runs the code and reads the counters
 * and lists afterwards. Requests such as starting over, reloading or deleting change nothing but
 * their record, so a test that needs their effect must bring it about itself.
 */
#pragma once

#include "core/Shell.h"

#include <vector>

namespace korvel {

/// Stands in for the app's root while it lives: a test sets its answers and reads what was asked of it.
class FakeShell : public Shell {
public:
    struct Report {
        AppError id;
        QString text;
    };

    // The numbers belong together: 1024 / 768 is the ratio 4 / 3, and the stage size is the
    // shorter side. Change them as a set.
    ScreenFacts facts{
        .isLandscape = true, .screenRatio = 4.0 / 3, .effectiveStageSize = 768, .stageWidth = 1024, .stageHeight = 768};
    bool ios = false;
    Task task;
    QString activeScreen;
    int maxSize = 2048;
    double viewScale = 1;
    double resolutionDowngrade = 1;
    bool photoMenuVisible = true;
    bool templateActive = false;
    QString comicKey;
    Value editorState;
    Value charGenome;

    // A flag and not a count: after two shows, one hide is enough to clear it.
    bool spinner = false;
    int errorsShown = 0;
    int saveErrorsShown = 0;
    int startsOver = 0;
    int reloadsAsked = 0;
    int deletionsAsked = 0;
    std::vector<Report> reports;
    std::vector<QString> links;
    std::vector<QString> openedURLs;

    const ScreenFacts& screen() const override { return facts; }
    bool isIOS() const override { return ios; }
    QString getVersion() const override { return "1.2.3"; }

    void showSpinner() override { spinner = true; }
    void hideSpinner() override { spinner = false; }
    bool spinnerVisible() const override { return spinner; }
    void hideSplash() override {}
    void showError() override { ++errorsShown; }
    void showSaveError() override { ++saveErrorsShown; }
    // Reports keep the order in which they were logged, repeats included.
    void logError(AppError id, const QString& text) override { reports.push_back({id, text}); }

    QString getRemembered(TaskField field) const override { return task[field]; }
    bool parseLink(const QString& link, bool) override { return links.emplace_back(link).contains("://"); }
    void startOver() override { ++startsOver; }
    void leaveComicForReload() override { ++reloadsAsked; }
    void gotoURL(const QString& url) override { openedURLs.push_back(url); }

    QString getActiveScreenID() const override { return activeScreen; }
    void deletePanel() override { ++deletionsAsked; }
    int getMaxSize() const override { return maxSize; }
    double getViewScale() const override { return viewScale; }
    double getResolutionDowngrade() const override { return resolutionDowngrade; }
    bool isPhotoMenuVisible() const override { return photoMenuVisible; }
    bool isTemplateActive() const override { return templateActive; }

    QString getComicKey() const override { return comicKey; }
    Value getEditorState() const override { return editorState; }
    // Accepts any state, so a test steers restoring through `editorState` alone.
    bool canRestoreEditorState(const Value&) const override { return true; }
    Value getCharGenome() const override { return charGenome; }
};

} // namespace korvel
