#pragma once

#include "runtime/controls/Control.h"
#include "runtime/controls/Styles.h"

namespace korvel {

/// A view port onto content that a finger drags and flicks, or the mouse wheel moves, along one direction. It measures
/// the size of its content, so it scrolls only once its size or maximum size is set.
class Scroller : public Control {
public:
    /// A finger has begun to drag the content.
    Signal<> scrollStarted;
    /// The position has changed, for whatever reason.
    Signal<> scrolled;

    bool isVertical() const { return _isVertical; }
    /// In units of the content.
    double scrollPosition() const { return _position; }
    /// Stops a flick. Clamped to the content.
    void setScrollPosition(double position);
    double maxScrollPosition() const;

    /// Switching it off also lets go of a drag under way. On at first.
    void setScrollEnabled(bool enabled);
    /// Whether content outside the view port is hidden. On at first.
    void setClipContent(bool clip);

protected:
    Scroller(bool isVertical, const Skin& skin, const QString& styleName = {});

    /// The child that is moved.
    Container& pane() const { return *_pane; }
    virtual QSizeF contentSize() const = 0;
    QSizeF measure() override { return contentSize(); }
    void arrange() override;

private:
    void onContentMoved();

    std::shared_ptr<Container> _pane;
    bool _isVertical;
    bool _clipsContent = true;
    double _position = 0;
};

} // namespace korvel
