#pragma once

#include "runtime/data/Value.h"

#include <memory>

namespace korvel {

class CharRenderer;
class VectorClip;

/// The vector art of the skin types: which files hold it, what their clips are, and the one renderer of each type.
///
/// The shell calls `init`, hands in every file with `setSkin` and `setSkinMeta`, and ends with `buildSkins`. The art
/// then stays for the life of the process.
class Skins {
public:
    static void init(const Value& platformData);
    /// Forgets what `init` learnt, but not the art.
    static void restart();
    /// Humans always are; animals only when the server says so.
    static bool isAllowed(int skinType);

    /// The number of skin files in use, which the following indexes count.
    static int getNumSkins();
    static QString getRemoteFileName(int i);
    /// The names of the cached copies carry no version. They are empty when the remote name is malformed.
    static QString getLocalFileName(int i);
    static QString getVersionFileName(int i);
    static QString getMetaFileName(int i, bool isRemote = false);

    static void setSkin(int i, std::shared_ptr<VectorClip> mc);
    static void setSkinMeta(int i, const Value& data);
    /// Names and classifies the clips of every file as its meta tree says.
    static void buildSkins();

    /// The renderer of a skin type, made at the first call. Null, after an error report, when its art or its
    /// description is missing. A type that the server no longer lists shares the renderer of the first that it does.
    static CharRenderer* requireSkin(int skinType);
    /// Null when the art is missing.
    static std::shared_ptr<VectorClip> getRoot(int skinType);

    static bool isPart(const VectorClip& mc);
    static bool isLook(const VectorClip& mc);
    static bool isExpression(const VectorClip& mc);
};

} // namespace korvel
