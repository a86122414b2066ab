#pragma once

namespace korvel {

/// The ids under which the app reports its own errors. The server knows them by their numbers.
enum class AppError {
    RenderTextureFailed = -1,
    PropMissingForFills = -2,
    /// Never sent: a library prop sets its blur on the art that its drawing has just found, and waits for the art
    /// instead of drawing when it is missing. A load that fails is reported by the library.
    PropMissingForRedraw = -3,
    PropMissingForColors = -5,
    /// Never sent: the inner parts are brought up to date on the same art that the drawing found.
    PropMissingForRaster = -7,
    FlipPoseCopy = -8,
    FlipPoseParts = -9,
    FlipPoseTurn = -10,
    FlipPoseEyes = -11,
    ActiveWithoutParent = -12,
    TargetWithoutParent = -13,
    /// Never sent: the bubble's handles are children of the selection overlay from the moment they are made.
    HandleWithoutParent = -14,
    SkinMissing = -15,
    SkinRootMissing = -16,
    PropArtMissing = -17,
    PropArtEmpty = -18,
    PropSetMissing = -20,
    TextureMissing = -21,
};

} // namespace korvel
