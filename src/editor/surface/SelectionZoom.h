#pragma once

#include <optional>

namespace korvel {

class Asset;
class Editor;

/// Fits the selected asset into the panel for close work: step by step larger or, for one that overflows the panel,
/// smaller at once. The bubbles are hidden meanwhile.
class SelectionZoom {
public:
    explicit SelectionZoom(Editor& editor) : _editor(editor) {}

    bool canZoomIn(bool isZoomIn) const;
    bool canZoomOut(bool isZoomIn) const;
    /// While a zoom is in force, it goes on in its own direction.
    void zoomIn(bool isZoomIn);
    void zoomOut();
    /// Ends the zoom without redrawing anything.
    void reset();

private:
    bool allows(bool isZoomIn) const;
    std::optional<double> fit(const Asset& asset) const;

    Editor& _editor;
    /// The direction of the zoom in force.
    std::optional<bool> _zoomingIn;
};

} // namespace korvel
