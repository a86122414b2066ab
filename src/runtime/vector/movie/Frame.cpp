/*
 * Replays placing and removing tags into a map by depth until `finish()` is called, after which
 * tags are ignored. Later versions carry flags that tell which fields follow, and may alter an
 * instance already at that depth.
 */
#include "runtime/vector/movie/Frame.h"

#include "runtime/vector/movie/FilterReader.h"

namespace korvel {

namespace {

enum Field {
    MODIFIES = 0x0001,
    SYMBOL = 0x0002,
    MATRIX = 0x0004,
    COLOR_TRANSFORM = 0x0008,
    MORPH_RATIO = 0x0010,
    NAME = 0x0020,
    CLIP_DEPTH = 0x0040,
    FILTERS = 0x0100,
    BLEND_MODE = 0x0200,
    CACHING = 0x0400,
    CLASS_NAME = 0x0800,
    IMAGE = 0x1000,
    VISIBILITY = 0x2000,
};

// Fields follow one another without markers, so the order of these checks is fixed, and even
// values that are not kept must be read.
void readFields(MovieStream& tag, int fields, Frame::Instance& instance)
{
    if (fields & CLASS_NAME || (fields & IMAGE && !(fields & SYMBOL)))
        tag.string();
    if (fields & SYMBOL)
        instance.symbol = tag.u16();
    if (fields & MATRIX)
        instance.matrix = tag.matrix();
    if (fields & COLOR_TRANSFORM)
        instance.colorTransform = tag.colorTransform(true);
    if (fields & MORPH_RATIO)
        tag.u16();
    if (fields & NAME)
        instance.name = tag.string();
    if (fields & CLIP_DEPTH)
        instance.clipDepth = tag.u16();
    if (fields & FILTERS)
        instance.filters = readFilters(tag);
    if (fields & BLEND_MODE)
        tag.u8();
    // Some producers set this flag and leave its byte out.
    if (fields & CACHING && !tag.atEnd())
        tag.u8();
    if (fields & VISIBILITY)
        instance.visible = tag.u8() != 0;
}

} // namespace

void Frame::place(MovieStream& tag, int version)
{
    if (_finished)
        return;
    if (version == 1)
        return placePlainly(tag);
    const int fields = version == 2 ? tag.u8() : tag.u16();
    // Creates an entry when the depth is empty. Without `MODIFIES` the old instance is reset; with
    // it, fields absent from the tag keep their values, so a tag with just a matrix leaves the
    // name alone.
    Instance& instance = _instances[tag.u16()];
    if (!(fields & MODIFIES))
        instance = {};
    readFields(tag, fields, instance);
}

void Frame::placePlainly(MovieStream& tag)
{
    Instance instance{.symbol = tag.u16()};
    const int depth = tag.u16();
    instance.matrix = tag.matrix();
    // The colour transform is optional here, and only leftover bytes reveal it.
    if (!tag.atEnd())
        instance.colorTransform = tag.colorTransform(false);
    _instances[depth] = instance;
}

void Frame::remove(MovieStream& tag, int version)
{
    if (_finished)
        return;
    // Version 1 puts the symbol's id before the depth; the depth alone identifies the instance.
    if (version == 1)
        tag.u16();
    _instances.erase(tag.u16());
}

} // namespace korvel
