/*
 * Sizes the character in two stages: while the finger moves, the width and height factors are kept
 * here and shown by scaling the picture, and the release writes them to the genome. The mode at
 * landing decides the axis for the whole drag. Both factors are kept within the skin's limits
 * while dragging.
 */
#include "editor/selection/SizeDrag.h"

#include "assets/characters/Char.h"
#include "assets/flash/CharacterRegistry.h"
#include "assets/flash/SkinInfo.h"
#include "core/Globals.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"
#include "utils/Utils.h"

namespace korvel {

using namespace Globals;

namespace {

double factorOf(const Char& character, const char* key)
{
    // A factor that is not above 0 counts as 1, since stretchPicture() divides by it.
    const double factor = CharacterRegistry::getData(character.id())[key].toNumber();
    return factor > 0 ? factor : 1;
}

} // namespace

SizeDrag::SizeDrag(Selection& selection, const Touch& landing)
    : PartDrag(selection, landing),
      _mode(selection.getMode()),
      _startScale(_character->scaleX(), _character->scaleY()),
      _pixelScale(_character->scale() * Editor::getInstance().getViewScale() * Editor::getInstance().getZoom()),
      _startWidth(factorOf(*_character, "w")),
      _startHeight(factorOf(*_character, "h")),
      _width(_startWidth),
      _height(_startHeight)
{
}

SizeDrag::~SizeDrag()
{
    // A drag dropped without a release must not leave the picture stretched. After a release that
    // sized something this does nothing.
    stretchPicture(_startWidth, _startHeight);
}

void SizeDrag::move(const Touch& touch)
{
    const QPointF growth = displacement(touch) / (RESIZE_MAX_DRAG * _pixelScale);
    const SkinInfo& skin = _character->getSkinInfo();
    if (_mode == MODE_CHAR_H) {
        // A travel of 88 units gives a growth of 0.5; against the y axis that takes a height of 1
        // to 1.5, before the limits.
        stretchPicture(_width, Utils::limit(_startHeight * (1 - growth.y()), skin.minHeight, skin.maxHeight));
        Editor::getInstance().updateCharHeight();
    } else if (_mode == MODE_CHAR_W) {
        stretchPicture(Utils::limit(_startWidth * (1 + growth.x()), skin.minWidth, skin.maxWidth), _height);
    }
}

void SizeDrag::lift(const Touch& touch)
{
    if (isTap(touch))
        return;
    const bool resets = touch.tapCount == 2 && !touch.cancelled && (_mode == MODE_CHAR_W || _mode == MODE_CHAR_H);
    // Both results are taken before the picture goes back, because that overwrites `_width` and
    // `_height`.
    const double width = resets && _mode == MODE_CHAR_W ? 1 : _width;
    const double height = resets && _mode == MODE_CHAR_H ? 1 : _height;
    stretchPicture(_startWidth, _startHeight);
    // A finger that lands while a turn or size handle is the selected part sizes nothing, but is a drag all the same.
    if (_selection.getSelectedPart().isEmpty() || resets) {
        _character->updateGenome({{"w", width}, {"h", height}});
        Editor::getInstance().onCharChange();
    }
    announceChange();
}

bool SizeDrag::isTap(const Touch& touch) const
{
    const QPointF moved = displacement(touch);
    // Drift across the axis being sized does not spoil a tap.
    return touch.tapCount == 1 && (moved.x() == 0 || _mode == MODE_CHAR_H) && (moved.y() == 0 || _mode == MODE_CHAR_W);
}

void SizeDrag::stretchPicture(double width, double height)
{
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    _character->setScale(_startScale.x() * (width / _startWidth), _startScale.y() * (height / _startHeight));
}

} // namespace korvel
