#pragma once

#include "runtime/controls/Control.h"
#include "runtime/controls/Styles.h"

namespace korvel {

/// A view port onto content that a finger drags and flicks, or the mouse wheel moves, along one direction. It measures
/// the size of its content, so it scrolls only once its size or maximum size is set.
class Scroller : public Control {
public:
    /// The position has changed, for whatever reason.
    Signal<> scrolled;

    bool isVertical() const { return _isVertical; }
    /// In units of the content.
    double scrollPosition() const { return _position; }
    /// Stops a flick. Clamped to the content.
    void setScrollPosition(double position);
    double maxScrollPosition() const;

    /// Whether the touch under way, or the one that has just ended, has dragged the content or stopped a flick. Such a
    /// touch is no tap.
    bool hasScrolled() const { return _hasScrolled; }

    /// Switching it off also lets go of a drag under way. On at first.
    void setScrollEnabled(bool enabled);
    /// Whether content outside the view port is hidden. On at first.
    void setClipContent(bool clip);

    bool takeWheel(double distance) override;

protected:
    Scroller(bool isVertical, const Skin& skin, const QString& styleName = {});

    /// The child that is moved.
    Container& pane() const { return *_pane; }
    virtual QSizeF contentSize() const = 0;
    QSizeF measure() override { return contentSize(); }
    void arrange() override;

private:
    const char* positionProperty() const { return _isVertical ? "contentY" : "contentX"; }
    void onTouch(const TouchEvent& event);
    void onContentMoved();

    std::shared_ptr<Container> _pane;
    bool _isVertical;
    bool _clipsContent = true;
    bool _hasScrolled = false;
    double _position = 0;
};

} // namespace korvel
