/*
 * Holds one vector character as a child and hands it the genome, pose and effects to draw.
 */
#include "assets/characters/CharRenderer.h"

#include "assets/flash/FlashBodyParts.h"

namespace korvel {

CharRenderer::CharRenderer(const ClipPtr& root, const SkinInfo& skin)
    : _character(std::make_shared<FlashCharacter>(root, skin))
{
    addChild(_character);
}

void CharRenderer::setID(int id)
{
    // Counts even when the id stays the same, because the caller may go on to set another pose or
    // colour.
    ++_binding;
    _character->setID(id);
    _character->setGenome(FlashCharacter::getData(id));
}

void CharRenderer::setPositionData(const Value& data)
{
    _character->bodyParts().setPositionData(data);
}

void CharRenderer::setExpressionData(const Value& data)
{
    _character->bodyParts().setExpressionData(data);
}

void CharRenderer::setExtraPositionData(const Value& data)
{
    _character->bodyParts().setExtraPositionData(data);
}

} // namespace korvel
