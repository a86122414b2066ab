#include "assets/flash/engine/Figure.h"

#include "core/Debug.h"
#include "utils/Utils.h"

#include <algorithm>
#include <array>

namespace korvel {

Figure::Figure(ClipPtr root, const SkinInfo& skin)
    : _root(std::move(root)),
      _skin(skin),
      _drawing(_root->childNamed("drawing"))
{
    if (!_drawing) {
        _drawing = std::make_shared<VectorClip>();
        _drawing->setName("drawing");
        _root->addChild(_drawing);
    }
    _drawingPosition = _drawing->position();
    // Hiding the artist's guide would not do: hidden clips count for the bounds, by which the figure is stood up.
    if (const ClipPtr framer = _root->childNamed("framer"))
        framer->removeFromParent();
    if (skin.bodyScale)
        _root->setScale(*skin.bodyScale);
    for (const QString& name : skin.parts) {
        if (!name.isEmpty() && !has(name))
            addPart(name);
    }
    _restingStack = _root->children();
    reset();
}

FlashBodyPart* Figure::part(const QString& name) const
{
    const auto found = _positions.constFind(name);
    return found == _positions.cend() ? nullptr : _parts[*found];
}

FlashBodyPart* Figure::shownPart(const QString& name) const
{
    FlashBodyPart* found = part(name);
    return found && found->target().parent() ? found : nullptr;
}

int Figure::look(const QString& name) const
{
    const FlashBodyPart* found = part(name);
    return found ? found->look() : NO_LOOK;
}

void Figure::setLooks(const QStringList& names, int look)
{
    for (const QString& name : names) {
        if (FlashBodyPart* found = part(name))
            found->setLook(look);
    }
}

int Figure::turn(const QString& name) const
{
    const FlashBodyPart* found = part(name);
    return found ? found->turnPos() : FlashBodyPart::TURNED_TOWARD;
}

double Figure::rotation(const QString& name) const
{
    const FlashBodyPart* found = part(name);
    return found ? found->rotation() : 0;
}

void Figure::setRotation(const QString& name, double degrees)
{
    if (FlashBodyPart* found = part(name))
        found->setRotation(degrees);
}

double Figure::angle(const QString& name, const QString& reference) const
{
    return Utils::normalizeAngle(rotation(name) - rotation(reference));
}

std::optional<QPointF> Figure::getAnchor(const QString& name, const QString& anchor, const VectorClip& frame) const
{
    const FlashBodyPart* owner = part(name);
    const ClipPtr marker = owner ? owner->getAnchor(anchor) : nullptr;
    if (!marker)
        return std::nullopt;
    return &frame == &owner->target() ? marker->mapTo(&frame) : frame.matrix().inverted().map(owner->locate(*marker));
}

std::optional<QPointF> Figure::corner(const QString& name, int number, const VectorClip& frame) const
{
    // Asked for thousands of times as a character is posed, mostly of the first few corners.
    static const auto names = [] {
        std::array<QString, 10> made;
        for (std::size_t index = 0; index < made.size(); ++index)
            made[index] = "anchor" + QString::number(index);
        return made;
    }();
    const bool isKnown = number >= 0 && number < std::ssize(names);
    return getAnchor(name, isKnown ? names[static_cast<std::size_t>(number)] : "anchor" + QString::number(number),
                     frame);
}

bool Figure::setTurn(const QString& name, int turn)
{
    if (!has(name) || !_skin.turningParts.contains(name))
        return false;
    turn = static_cast<int>(Utils::wrap(turn % _skin.numTurns, _skin.numTurns));
    FlashBodyPart*& current = _parts[_positions[name]];
    if (turn == current->turnPos())
        return false;
    FlashBodyPart* next = _byTurn[_positions[name]][turn];
    if (current->target().parent()) {
        current->target().removeFromParent();
        _root->addChild(next->target().shared_from_this());
    }
    next->takeOver(*current, turn);
    current = next;
    return true;
}

void Figure::setHidden(const QString& name, bool hidden)
{
    FlashBodyPart* found = part(name);
    if (found && hidden)
        found->target().removeFromParent();
    else if (found && !found->target().parent())
        _root->addChild(found->target().shared_from_this());
}

void Figure::reset()
{
    _root->removeChildren();
    for (const auto& child : _restingStack)
        _root->addChild(child);
    for (std::size_t position = 0; position < _parts.size(); ++position) {
        const int turn = restingTurn(_parts[position]->name());
        _parts[position] = _byTurn[position][turn];
        _parts[position]->reset(turn);
    }
}

void Figure::clearLayout()
{
    _drawing->setPosition(_drawingPosition);
    _drawing->graphics().clear();
    for (FlashBodyPart* each : _parts) {
        each->resetPosition();
        each->clearDrawings();
    }
}

void Figure::addPart(const QString& name)
{
    std::vector<FlashBodyPart*> byTurn = makeVariants(name);
    const auto some = std::ranges::find_if(byTurn, [](const FlashBodyPart* variant) { return variant; });
    if (std::ranges::count(byTurn, nullptr) > 0)
        Debug::echo("Missing body part: " + name);
    if (some == byTurn.end())
        return;
    // A figure that faces the wrong way at one turn is better than one without a head.
    std::ranges::replace(byTurn, nullptr, &**some);
    FlashBodyPart* resting = byTurn[restingTurn(name)];
    if (_skin.turningParts.contains(name)) {
        for (FlashBodyPart* variant : byTurn)
            variant->target().removeFromParent();
        _root->addChild(resting->target().shared_from_this());
    }
    _positions.insert(name, _parts.size());
    _parts.push_back(resting);
    _byTurn.push_back(std::move(byTurn));
}

/// One entry for each turn, null where the art lacks the clip. Turns that mirror each other share a variant.
std::vector<FlashBodyPart*> Figure::makeVariants(const QString& name)
{
    QStringList clipNames;
    for (const qint64 code : _skin.turningParts.value(name))
        clipNames.append(name + '_' + QString::number(std::abs(code)));
    if (clipNames.isEmpty())
        clipNames.append(name);

    std::vector<FlashBodyPart*> byTurn;
    for (const QString& clipName : clipNames) {
        const ClipPtr clip = _root->childNamed(clipName);
        if (const qsizetype first = clipNames.indexOf(clipName); first < std::ssize(byTurn))
            byTurn.push_back(byTurn[first]);
        else
            byTurn.push_back(clip ? &_variants.emplace_back(name, clip, _skin) : nullptr);
    }
    return byTurn;
}

int Figure::restingTurn(const QString& name) const
{
    return _skin.turningParts.contains(name) ? _skin.defTurn : FlashBodyPart::TURNED_TOWARD;
}

} // namespace korvel
