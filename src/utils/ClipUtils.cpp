#include "utils/ClipUtils.h"

#include "runtime/vector/Rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <list>

namespace korvel::Utils {

namespace {

constexpr int HIT_AREA_SIZE = 300;
constexpr int BLUR_QUALITY = 3;

/// The pixel of the hit area that a distance from its corner falls on, cut towards zero.
std::optional<int> hitPixel(double distance)
{
    return distance > -1 && distance < HIT_AREA_SIZE ? std::optional(static_cast<int>(distance)) : std::nullopt;
}

bool sameNumber(double one, double other)
{
    return std::bit_cast<quint64>(one) == std::bit_cast<quint64>(other);
}

/// The answers of recent point tests, kept with the likeness of the clip that they were asked of. A character is posed
/// anew for every drawing, and its joints then ask the same of parts that look just as they did the last time.
class PointTests {
public:
    /// How many looks of clips are remembered: enough for the trunks of a panel full of people.
    static constexpr std::size_t SUBJECTS = 48;
    static constexpr std::size_t ANSWERS = 8;

    /// What is known of the clip as it looks now, at the hit area's pixel when drawn from that corner.
    class Answers {
    public:
        std::optional<bool> find(QPointF corner, QPoint pixel) const
        {
            const auto found =
                std::ranges::find_if(_answers, [&](const Answer& answer) { return answer.is(corner, pixel); });
            return found == _answers.end() ? std::nullopt : std::optional(found->inside);
        }

        void add(QPointF corner, QPoint pixel, bool inside)
        {
            if (_answers.size() == ANSWERS)
                _answers.erase(_answers.begin());
            _answers.push_back({corner, pixel, inside});
        }

    private:
        struct Answer {
            QPointF corner;
            QPoint pixel;
            bool inside;

            bool is(QPointF otherCorner, QPoint otherPixel) const
            {
                return pixel == otherPixel && sameNumber(corner.x(), otherCorner.x()) &&
                       sameNumber(corner.y(), otherCorner.y());
            }
        };

        std::vector<Answer> _answers;
    };

    /// The answers for the clip as it looks now, new ones if need be; null for a clip whose looks cannot be told.
    Answers* about(const VectorNode& clip)
    {
        // The clip that was asked about is only a hint: what counts is that it still looks the same.
        const auto found = std::ranges::find_if(
            _subjects, [&](const Subject& subject) { return subject.clip == &clip && subject.likeness.matches(clip); });
        if (found != _subjects.end()) {
            _subjects.splice(_subjects.begin(), _subjects, found);
            return &_subjects.front().answers;
        }
        std::optional<Rasteriser::Likeness> likeness = Rasteriser::Likeness::of(clip);
        if (!likeness)
            return nullptr;
        if (_subjects.size() == SUBJECTS)
            _subjects.pop_back();
        _subjects.push_front({&clip, std::move(*likeness), {}});
        return &_subjects.front().answers;
    }

private:
    struct Subject {
        const VectorNode* clip;
        Rasteriser::Likeness likeness;
        Answers answers;
    };

    std::list<Subject> _subjects;
};

} // namespace

QPointF getPosition(const VectorNode& clip, const VectorNode& reference, double offsetX, double offsetY)
{
    const QPointF offset(std::isnan(offsetX) ? 0 : offsetX, std::isnan(offsetY) ? 0 : offsetY);
    const QPointF point = clip.position() + offset;
    return clip.parent() ? clip.parent()->mapTo(&reference, point) : reference.globalToLocal(point);
}

QPointF getLocation(const VectorNode& clip, const VectorNode& reference)
{
    return clip.mapTo(&reference);
}

void matchPosition(VectorNode& clip, const VectorNode& reference)
{
    if (clip.parent())
        clip.setPosition(getPosition(reference, *clip.parent()));
}

void matchPosition(VectorNode& clip, QPointF globalPoint)
{
    if (clip.parent())
        clip.setPosition(clip.parent()->globalToLocal(globalPoint));
}

void rearrange(VectorNode& clip)
{
    if (clip.parent())
        clip.parent()->addChild(clip.shared_from_this());
}

void mergeMCs(VectorClip& clip, VectorClip& other)
{
    // Each child leaves the other clip as it is added, so the walk goes over a list of its own.
    const std::vector<std::shared_ptr<VectorNode>> moving(other.children().begin(), other.children().end());
    for (const auto& child : moving)
        clip.addChild(child);
}

bool pointInside(QPointF point, const VectorNode& clip)
{
    const QPointF corner = clip.bounds().topLeft();
    const auto x = hitPixel(point.x() - corner.x());
    const auto y = hitPixel(point.y() - corner.y());
    if (!x || !y)
        return false;
    static PointTests tests;
    PointTests::Answers* known = tests.about(clip);
    if (const auto answer = known ? known->find(corner, {*x, *y}) : std::nullopt)
        return *answer;
    // Only one pixel is painted, but in an image of the full size: Qt smooths a hairline differently when an image's
    // edge cuts it.
    static QImage scratch(HIT_AREA_SIZE, HIT_AREA_SIZE, QImage::Format_ARGB32_Premultiplied);
    scratch.setPixel(*x, *y, 0);
    Rasteriser::draw(clip, scratch, QTransform::fromTranslate(-corner.x(), -corner.y()), {*x, *y, 1, 1});
    const bool inside = qAlpha(scratch.pixel(*x, *y)) == 255;
    if (known)
        known->add(corner, {*x, *y}, inside);
    return inside;
}

void blur(VectorNode& clip, double size)
{
    if (size > 1)
        replaceFilter(clip, BlurFilter{size, size, BLUR_QUALITY});
    else
        removeFilter(clip, FilterKind::BLUR);
}

void replaceFilter(VectorNode& clip, const Filter& filter)
{
    std::vector<Filter> filters = clip.filters();
    const auto sameKind = [&](const Filter& other) { return kindOf(other) == kindOf(filter); };
    if (std::ranges::any_of(filters, sameKind))
        std::ranges::replace_if(filters, sameKind, filter);
    else
        filters.push_back(filter);
    clip.setFilters(std::move(filters));
}

void removeFilter(VectorNode& clip, FilterKind kind)
{
    std::vector<Filter> filters = clip.filters();
    const auto found = std::ranges::find(filters, kind, kindOf);
    if (found == filters.end())
        return;
    filters.erase(found);
    clip.setFilters(std::move(filters));
}

} // namespace korvel::Utils
