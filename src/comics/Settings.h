#pragma once

#include "runtime/controls/CheckBox.h"
#include "runtime/controls/LayoutGroup.h"

#include <vector>

namespace korvel {

/// The base of a modal popup of check boxes with Okay and Cancel.
class Settings : public Lifetime {
public:
    virtual ~Settings() = default;

    void show();
    /// Closes it as Cancel does. Does nothing while it is closed.
    void hide();

protected:
    struct Option {
        QString label;
        int value = 0;
        bool isSelected = false;
    };

    virtual std::vector<Option> getOptions() const = 0;
    /// Okay was tapped: the options shown, as the user left them.
    virtual void onValues(const std::vector<Option>& options) = 0;

private:
    void onOkay();

    std::shared_ptr<LayoutGroup> _popup;
    std::vector<Option> _options;
    std::vector<std::shared_ptr<CheckBox>> _boxes;
};

} // namespace korvel
