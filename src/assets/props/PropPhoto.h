#pragma once

#include "assets/props/PropBase.h"

namespace korvel {

class ImageLoader;

/// What the catalogue knows of a photo.
struct PhotoRecord {
    QString name;
    /// In pixels.
    QSizeF size;
    /// The ending of the full image's file, where that is not ".png".
    QString ending;
};

/// A prop that shows a picture from the server, with its origin in the middle. The static members are the catalogue of
/// photos, whose pools are the `Globals::POOL_` numbers.
class PropPhoto : public PropBase {
public:
    /// With `init`, fills the user's own photos anew and adds the locked ones. Without, it only makes the locked ones
    /// known, and does not list them.
    static void setData(const Value& rawData, bool init = true);
    static void restart();

    /// Null for an unknown id.
    static const PhotoRecord* getData(int id);
    static bool has(int pool) { return !getList(pool).empty(); }
    static std::vector<int> getList(int pool);
    /// The photos whose name holds the text, in any case.
    static std::vector<int> search(int pool, const QString& search);
    /// The thumbnail, or the full image.
    static QString getURL(int id, bool isFull = false, const QString& ending = {});

    QString getTypeName() const override { return Asset::TYPE_PHOTO; }
    int getPropType() const override { return TYPE_PHOTO; }
    QString getUIName() const override;

    /// Starts the download, unless the photo has this picture already.
    void onLoaded(bool doUpdateHash = true, bool resampleNow = false) override;
    /// True until the picture has arrived.
    bool isDirty() const override { return _state != State::Shown; }
    bool isWaiting() const override { return _state == State::Loading; }
    TexturePtr getTexture() const override;
    QPointF getPivot() const override { return pivot(); }

protected:
    void onChangedID() override;
    double fitScale(QSizeF area, bool mayEnlarge) const override;

private:
    enum class State { Blank, Loading, Shown };

    void load(const QString& url);
    void endLoad(State state);
    void dropPicture();

    std::shared_ptr<ImageLoader> _loader;
    State _state = State::Blank;
};

} // namespace korvel
