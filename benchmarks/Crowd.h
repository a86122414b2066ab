#pragma once

#include "support/EditorFixture.h"

namespace korvel {

/// The whole app against the demo server, on a 2048 x 1536 stage, with the crowded panel at hand: 6 characters,
/// 40 props, a background and 6 bubbles. There is one for the whole run, since the app's services are singletons.
class Crowd : public EditorFixture {
public:
    static Crowd& get();

    /// Opens a panel with so many props, and the rest of the crowd, and waits until everything is drawn: the first
    /// panel of the comic for the crowded panel's 40, the next for each other number in the order first asked for.
    void openCrowdedPanel(int props = 40);
    /// Has the panel with so many props open, opening it unless it already is.
    void inEditor(int props = 40);
    /// Closes the open panel, which is unchanged, and waits until the comic is shown again.
    void closePanel();

    using AppTest::pause;
    using AppTest::screen;
    using AppTest::settle;
    using EditorFixture::chars;
    using EditorFixture::editor;
    using EditorFixture::moveTo;
    using EditorFixture::selection;
    using EditorFixture::send;

private:
    Crowd();
    void TestBody() override {}

    std::vector<int> _sizes;
    int _openProps = 0;
};

/// Resident memory of the process, in bytes.
qint64 residentBytes();

} // namespace korvel
