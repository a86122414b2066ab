#include "runtime/vector/movie/MovieLibrary.h"

#include "runtime/vector/VectorShape.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr int MAX_NESTING = 64;
/// Masks within this many others are ignored.
constexpr std::size_t MAX_STACKED_MASKS = 8;
/// A filter, a mask or a picture counts as this many path segments.
constexpr qint64 LAYER_WORK = 2000;

qint64 workOf(const Drawing& drawing)
{
    qint64 work = 0;
    for (const Drawing::Item& item : drawing.items()) {
        const auto brushStyle = std::visit([](const auto& style) { return style.brush.style(); }, item.style);
        work += item.path.elementCount() + (brushStyle == Qt::TexturePattern ? LAYER_WORK : 0);
    }
    return work;
}

/// Adds up the costs of sprites, visiting each one only once however often it is used.
class Audit {
public:
    Audit(const MovieLibrary& library, const MovieLibrary::Cost& budget) : _library(library), _budget(budget)
    {
        for (const auto& [id, drawing] : library.shapes)
            _totals[id] = {{1, workOf(*drawing)}, 0};
    }

    bool allows(const Frame& frame) { return total(frame, 0).has_value(); }

private:
    struct Total {
        MovieLibrary::Cost cost;
        int nesting = 0;
    };

    // A sprite that holds itself runs into the nesting limit.
    std::optional<Total> total(const Frame& frame, int level)
    {
        if (level > MAX_NESTING)
            return std::nullopt;
        Total sum{{1, 0}, 0};
        for (const auto& [depth, instance] : frame.instances()) {
            const auto part = total(instance.symbol, level + 1);
            if (!part)
                return std::nullopt;
            const qint64 numFilters = std::ssize(instance.filters);
            sum.cost.nodes += part->cost.nodes + numFilters;
            sum.cost.work += part->cost.work + LAYER_WORK * (numFilters + (instance.clipDepth > 0 ? 1 : 0));
            sum.nesting = std::max(sum.nesting, part->nesting + 1);
        }
        const bool fits = sum.cost.nodes <= _budget.nodes && sum.cost.work <= _budget.work;
        return fits && sum.nesting <= MAX_NESTING ? std::optional(sum) : std::nullopt;
    }

    std::optional<Total> total(int id, int level)
    {
        if (const auto known = _totals.find(id); known != _totals.end())
            return known->second;
        const auto sprite = _library.sprites.find(id);
        if (sprite == _library.sprites.end())
            return Total{{1, 0}, 0};
        const auto sum = total(sprite->second, level);
        if (sum)
            _totals[id] = *sum;
        return sum;
    }

    const MovieLibrary& _library;
    MovieLibrary::Cost _budget;
    std::map<int, Total> _totals;
};

/// The masks that are in force while a frame's instances are visited from back to front.
class MaskStack {
public:
    std::shared_ptr<VectorNode> at(int depth)
    {
        std::erase_if(_masks, [&](const Entry& entry) { return entry.lastDepth < depth; });
        return _masks.empty() ? nullptr : _masks.back().mask;
    }

    void push(const std::shared_ptr<VectorNode>& mask, int lastDepth)
    {
        if (_masks.size() < MAX_STACKED_MASKS)
            _masks.push_back({mask, lastDepth});
    }

private:
    struct Entry {
        std::shared_ptr<VectorNode> mask;
        int lastDepth;
    };

    std::vector<Entry> _masks;
};

} // namespace

bool MovieLibrary::isWithin(const Cost& budget) const
{
    Audit audit(*this, budget);
    return audit.allows(root) &&
           std::ranges::all_of(sprites, [&](const auto& sprite) { return audit.allows(sprite.second); });
}

ClipPtr MovieLibrary::createClip(int id, const Frame& frame, int level) const
{
    // A library that passed its audit nests no deeper; one that holds itself would recurse for ever.
    Q_ASSERT(level <= MAX_NESTING);
    auto clip = std::make_shared<VectorClip>();
    if (const auto className = classNames.find(id); className != classNames.end())
        clip->setClassName(className->second);
    MaskStack masks;
    for (const auto& [depth, instance] : frame.instances()) {
        const auto node = createNode(instance, level + 1);
        if (!node)
            continue;
        clip->addChild(node);
        node->setMask(masks.at(depth));
        if (instance.clipDepth > 0)
            masks.push(node, instance.clipDepth);
    }
    return clip;
}

std::shared_ptr<VectorNode> MovieLibrary::createNode(const Frame::Instance& instance, int level) const
{
    std::shared_ptr<VectorNode> node;
    if (const auto shape = shapes.find(instance.symbol); shape != shapes.end())
        node = std::make_shared<VectorShape>(shape->second);
    else if (const auto sprite = sprites.find(instance.symbol); sprite != sprites.end())
        node = createClip(sprite->first, sprite->second, level);
    else
        return nullptr;
    node->setName(instance.name);
    node->setMatrix(instance.matrix);
    node->setColorTransform(instance.colorTransform);
    node->setFilters(instance.filters);
    // A mask must not show even when there is nothing left for it to mask.
    node->setVisible(instance.visible && instance.clipDepth == 0);
    return node;
}

} // namespace korvel
