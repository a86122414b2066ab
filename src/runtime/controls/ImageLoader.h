#pragma once

#include "runtime/controls/Control.h"
#include "runtime/display/Image.h"

namespace korvel {

struct HttpResponse;

/// Shows a texture, or a picture that it downloads. It has the picture's natural size; with a side set, the picture
/// keeps its proportions and stands in the middle.
class ImageLoader : public Control {
public:
    explicit ImageLoader(TexturePtr texture = nullptr);

    /// The download has arrived and is shown. Never sent from within setSource().
    Signal<> completed;
    /// The download has failed, or was no picture.
    Signal<> failed;

    /// Drops the picture shown and any download under way, and starts on this one.
    void setSource(const QString& url);
    const QString& source() const { return _source; }

    /// Null while there is no picture.
    const TexturePtr& texture() const { return _image->texture(); }
    void setTexture(TexturePtr texture);
    /// The picture's natural size; 0 by 0 while there is none.
    QSizeF sourceSize() const;

    void setSmoothing(Smoothing smoothing) { _image->setSmoothing(smoothing); }

protected:
    QSizeF measure() override;
    void arrange() override;

private:
    void show(TexturePtr texture);
    void onDownloaded(const HttpResponse& response);

    std::shared_ptr<Image> _image;
    QString _source;
    Lifetime _download;
};

} // namespace korvel
