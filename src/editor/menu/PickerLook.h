#pragma once

#include <QSizeF>

namespace korvel {

/// How the tiles of a mode's picker look and behave.
struct PickerLook {
    static const PickerLook& of(int mode);

    const char* listStyle;
    const char* tileStyle;
    /// The picture of a tile, in theme units.
    QSizeF pictureSize;
    /// A pick adds something, so the same item can be picked again.
    bool clearsMark = false;
    /// Downloaded pictures fade in.
    bool fadesIn = false;
};

} // namespace korvel
