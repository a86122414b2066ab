/*
 * Splits a movie into tags and sends each one to the frame being built and, for the root, to the
 * definitions that fill the library. A sprite's body is itself a list of tags, so `readSprite`
 * calls `readList` again with a frame of its own. Definitions take effect in file order: a shape
 * looks up its pictures while it is read, so they must come first.
 */
#include "runtime/vector/movie/TagReader.h"

#include "runtime/vector/movie/ShapeReader.h"

namespace korvel {

namespace {

enum TagCode {
    END = 0,
    SHOW_FRAME = 1,
    DEFINE_SHAPE = 2,
    PLACE_OBJECT = 4,
    REMOVE_OBJECT = 5,
    DEFINE_BITS = 6,
    JPEG_TABLES = 8,
    DEFINE_BITS_LOSSLESS = 20,
    DEFINE_BITS_JPEG_2 = 21,
    DEFINE_SHAPE_2 = 22,
    PLACE_OBJECT_2 = 26,
    REMOVE_OBJECT_2 = 28,
    DEFINE_SHAPE_3 = 32,
    DEFINE_BITS_JPEG_3 = 35,
    DEFINE_BITS_LOSSLESS_2 = 36,
    DEFINE_SPRITE = 39,
    PLACE_OBJECT_3 = 70,
    SYMBOL_CLASS = 76,
    DEFINE_SHAPE_4 = 83,
    DEFINE_BITS_JPEG_4 = 90,
};

constexpr int LENGTH_BITS = 6;
// The greatest short length is a marker that the real length follows in 32 bits. A header of 191
// thus means code 2 with a long length.
constexpr int LONG_LENGTH = (1 << LENGTH_BITS) - 1;

void readFrameTag(int code, MovieStream& tag, Frame& frame)
{
    switch (code) {
    case SHOW_FRAME: return frame.finish();
    case PLACE_OBJECT: return frame.place(tag, 1);
    case PLACE_OBJECT_2: return frame.place(tag, 2);
    case PLACE_OBJECT_3: return frame.place(tag, 3);
    case REMOVE_OBJECT: return frame.remove(tag, 1);
    case REMOVE_OBJECT_2: return frame.remove(tag, 2);
    // Unknown codes are passed over, as the list has already moved behind their bodies.
    default: return;
    }
}

} // namespace

bool TagReader::readList(MovieStream& tags, Frame& frame)
{
    while (!tags.atEnd()) {
        const int header = tags.u16();
        const int code = header >> LENGTH_BITS;
        const int length = header & LONG_LENGTH;
        // Each tag gets a stream of its own, so unread bytes are skipped and a bad record cannot
        // run into the next tag.
        MovieStream tag(tags.bytes(length == LONG_LENGTH ? qsizetype{tags.u32()} : length));
        // Only a list that reaches its end tag unharmed counts as complete.
        if (code == END)
            return !tags.failed();
        readFrameTag(code, tag, frame);
        // Sprites define nothing, which also keeps them from nesting in the file.
        if (&frame == &_library.root)
            readDefinition(code, tag);
        // Failing the list also ends the loop, because `atEnd` is then true.
        if (tag.failed())
            tags.fail();
    }
    return false;
}

void TagReader::readDefinition(int code, MovieStream& tag)
{
    switch (code) {
    case DEFINE_SHAPE: return readShape(tag, 1);
    case DEFINE_SHAPE_2: return readShape(tag, 2);
    case DEFINE_SHAPE_3: return readShape(tag, 3);
    case DEFINE_SHAPE_4: return readShape(tag, 4);
    case JPEG_TABLES: return _pictures.readJpegTables(tag);
    case DEFINE_BITS: return _pictures.readJpeg(tag, 1);
    case DEFINE_BITS_JPEG_2: return _pictures.readJpeg(tag, 2);
    case DEFINE_BITS_JPEG_3: return _pictures.readJpeg(tag, 3);
    case DEFINE_BITS_JPEG_4: return _pictures.readJpeg(tag, 4);
    case DEFINE_BITS_LOSSLESS: return _pictures.readLossless(tag, false);
    case DEFINE_BITS_LOSSLESS_2: return _pictures.readLossless(tag, true);
    case DEFINE_SPRITE: return readSprite(tag);
    case SYMBOL_CLASS: return readClassNames(tag);
    default: return;
    }
}

void TagReader::readShape(MovieStream& tag, int version)
{
    const int id = tag.u16();
    // The drawing is shared and constant, so many instances can use it without copies.
    _library.shapes[id] = std::make_shared<const Drawing>(ShapeReader(tag, version, _pictures).read());
}

void TagReader::readSprite(MovieStream& tag)
{
    const int id = tag.u16();
    tag.u16(); // The number of frames.
    Frame frame;
    // The result is not needed, since a failure inside marks `tag` itself and the calling list
    // checks that.
    readList(tag, frame);
    _library.sprites[id] = std::move(frame);
}

void TagReader::readClassNames(MovieStream& tag)
{
    // Without the check for failure, a tag cut short would go on storing empty names under id 0.
    for (int left = tag.u16(); left > 0 && !tag.failed(); --left) {
        const int id = tag.u16();
        _library.classNames[id] = tag.string();
    }
}

} // namespace korvel
