/*
 * Sorts the child clips of a prop into roles once, on construction, and afterwards treats each
 * role in its own way. Each fill keeps the colour transform it was drawn with, so that painting it
 * can be undone. A time stamp tells whether the prop has gone unused.
 */
#include "assets/flash/FlashProp.h"

#include "comics/Comic.h"
#include "graphics/Palette.h"
#include "runtime/device/Clock.h"

namespace korvel {

namespace {

constexpr double MIN_INNER_ALPHA = 0.1;

} // namespace

FlashProp::FlashProp(ClipPtr art, const Value& layerCodes) : _target(std::move(art))
{
    _target->removeFromParent();
    sortChildren(*_target, layerCodes);
    // The mask waits until all children are sorted, since it may come before or after the first
    // fill. It rules out opacity even where an "a" allowed it, and covers only the first clip of
    // fill 1.
    if (_layers.masker) {
        _alphable = false;
        if (!_layers.fills[0].empty())
            _layers.fills[0].front().clip->setMask(_layers.masker);
    }
    flagUsed();
}

void FlashProp::sortChildren(const VectorClip& clip, const Value& codes)
{
    // Works on a copy of the list, because `sortChild` removes clips and would shift the indexes
    // that match the codes.
    const std::vector<ClipPtr> children = clip.childClips();
    for (std::size_t index = 0; index < children.size() && !codes[index].isNull(); ++index)
        sortChild(children[index], codes[index]);
}

// The code {n: 2, l: [1, "h"]} makes the child fill 2, its own first child fill 1 and its second a
// handle.
void FlashProp::sortChild(const ClipPtr& child, const Value& code)
{
    const QString letter = code.toString();
    if (letter == "i" || letter == "a") {
        _alphable |= letter == "a";
        child->removeFromParent();
    } else if (letter == "m") {
        _layers.masker = child;
    } else if (letter == "h") {
        _layers.handles.push_back(child);
    } else if (letter == "n") {
        _layers.inners.push_back(child);
    } else {
        addFill(child, (code.isObject() ? code["n"] : code).toInt());
        sortChildren(*child, code["l"]);
    }
}

// Lines and numbers above `MAX_FILLS` stay as drawn. Fill 3 goes to index 2 and raises the count
// to 3, even if there is no fill 1 or 2.
void FlashProp::addFill(const ClipPtr& child, int fillNumber)
{
    if (fillNumber < 1 || fillNumber > MAX_FILLS)
        return;
    _layers.fills[fillNumber - 1].push_back({child, child->colorTransform()});
    _numFills = std::max(_numFills, fillNumber);
}

void FlashProp::paintFill(int slot, const std::optional<Color>& color)
{
    for (const auto& [clip, authored] : _layers.fills[slot]) {
        if (color)
            Palette::setColor(*clip, color, 0, false, authored.multipliers[ColorTransform::ALPHA]);
        else
            clip->setColorTransform(authored);
    }
}

void FlashProp::paintSilhouette(const std::optional<Color>& color)
{
    Palette::setColor(*_target, color);
    for (const ClipPtr& handle : _layers.handles)
        handle->setVisible(!color);
}

void FlashProp::updateInners(const QRectF& area)
{
    // With a panel 300 high, full detail needs a height of 600: a prop of 150 gets 0.25, and one
    // of 30 is held at 0.1. The 1 prevents a division by zero.
    const double fullDetailHeight = 2.0 * std::max(1, Comic::getInstance().getPanelHeight());
    for (const ClipPtr& inner : _layers.inners)
        inner->setAlpha(std::clamp(area.height() / fullDetailHeight, MIN_INNER_ALPHA, 1.0));
}

void FlashProp::flagUsed()
{
    _lastUse = Clock::now();
}

bool FlashProp::isUnused() const
{
    return Clock::now() - _lastUse > UNUSED_TIMEOUT;
}

// The layers hold pointers to the child clips, so dropping the target alone would keep those
// alive. `paintSilhouette` needs the target and must not be called afterwards.
void FlashProp::dispose()
{
    _target.reset();
    _layers = {};
}

} // namespace korvel
