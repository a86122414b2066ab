/*
 * Reads arbitrary bytes as a vector movie and, if that works, draws its root clip twice.
 */
#include "runtime/vector/Rasteriser.h"
#include "runtime/vector/VectorClip.h"
#include "runtime/vector/VectorMovie.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    constexpr int SIDE = 96;
    const auto movie = VectorMovie::read(QByteArray(data, static_cast<qsizetype>(size)));
    if (!movie)
        return 0;

    // Once as it stands, and once fitted to the image, as the app does it.
    const ClipPtr root = movie->createRoot();
    QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Rasteriser::draw(*root, image);

    const QRectF bounds = root->bounds();
    // The floor of 1.0 avoids dividing by zero for empty bounds. Bounds 192 wide and 96 high give
    // 0.5.
    const double scale = SIDE / std::max({bounds.width(), bounds.height(), 1.0});
    Rasteriser::draw(*root, image, QTransform::fromScale(scale, scale).translate(-bounds.x(), -bounds.y()));
    return 0;
}
