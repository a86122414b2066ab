#pragma once

#include "runtime/display/Container.h"

namespace korvel {

class Button;
class Label;

/// The line of text at the top of the panel: a character's height while that is being changed, else the selected
/// asset's name, which can be tapped to rename it.
class PanelLabels final : public Container {
public:
    /// A height as in 5' 9". The factor 1 stands for six feet.
    static QString heightText(double factor);

    PanelLabels();

    void placeOver(const QRectF& panel);
    /// The character task always shows the height.
    void showCharHeight(bool doShow);
    void updateCharHeight();
    void showAssetName();
    /// Asks for the selected asset's new name.
    void rename();

private:
    void place(DisplayObject& label) const;

    std::shared_ptr<Label> _charHeight;
    std::shared_ptr<Button> _assetName;
    QRectF _panel;
};

} // namespace korvel
