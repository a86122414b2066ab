#pragma once

#include "comics/Settings.h"
#include "core/Singleton.h"

namespace korvel {

/// The comic screen's options: "Show all buttons" or, for a comic made from a template, the way out of Beginner Mode.
class ComicSettings final : public Settings, public Singleton<ComicSettings> {
protected:
    std::vector<Option> getOptions() const override;
    void onValues(const std::vector<Option>& options) override;

private:
    static constexpr int BEGINNER_MODE = -1;

    friend Singleton;
    ComicSettings() = default;

    void offerAdvancedMode();
};

} // namespace korvel
