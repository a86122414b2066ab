#pragma once

#include "runtime/vector/movie/MovieStream.h"

#include <QBrush>
#include <QImage>

#include <map>

namespace korvel {

/// The bitmaps that a movie defines for its fills. Each `read` takes the body of one tag, and fails the stream when
/// the picture is damaged or would go beyond the budget.
class MoviePictures {
public:
    /// The budget holds for all pictures together.
    explicit MoviePictures(qint64 pixelBudget) : _pixelsLeft(pixelBudget) {}

    void readJpegTables(MovieStream& tag);
    /// The version is that of the tag, 1 to 4. From 2 on, the picture may also be a PNG or a GIF file.
    void readJpeg(MovieStream& tag, int version);
    void readLossless(MovieStream& tag, bool withAlpha);

    /// `transform` leads from the picture's pixels to the shape. An unknown picture gives no brush.
    QBrush brush(int id, const QTransform& transform, bool clipped);

private:
    struct Picture {
        QImage image;
        /// With its edge pixels repeated once all round, so that smoothing does not pull in the opposite edge.
        QImage framed;
    };

    bool spend(QSize size);
    QImage decode(QByteArray file);
    void keep(MovieStream& tag, int id, const QImage& image);

    std::map<int, Picture> _pictures;
    QByteArray _jpegTables;
    qint64 _pixelsLeft;
};

} // namespace korvel
