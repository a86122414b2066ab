#pragma once

#include "assets/props/PropBase.h"
#include "assets/props/PropRecord.h"

namespace korvel {

class FlashProp;
struct Color;

/// A prop of the library: vector art with up to five fills to colour. The static members are the catalogue of them.
class PropSimple : public PropBase {
public:
    /// Takes the platform data, and holds its props and packs for `setData`.
    static void initCatalog(const Value& data);
    /// Forgets what `initCatalog` took. The catalogue and the packs stay.
    static void restart();
    /// Builds the catalogue and the packs. The `PropLibrary` must have its meta list.
    static void setData();

    /// The version of the prop atlas.
    static QString version();
    static QString metaFileName();
    static int getNumFiles();

    /// Null for an unknown id.
    static const PropRecord* getData(int id);
    /// The ids of the visible props.
    static std::vector<int> getAll();
    /// Whether the library has art for the id.
    static bool exists(int id);
    /// The ids of the visible props whose name or keywords hold the text, in any case.
    static std::vector<int> search(const QString& keywords);
    /// The ids without those that this user is not offered.
    static std::vector<int> filter(std::vector<int> ids);

    QString getTypeName() const override { return Asset::TYPE_PROP; }
    int getPropType() const override { return TYPE_PROP; }
    QString getUIName() const override;

    /// 0 until the art has been loaded once.
    int getNumFills() const override;
    /// An id of 0 is the catalogue's colour for the slot. A silhouette has only the first slot.
    void setColor(int slot, int colorID) override;
    void setColors(const Colors& colors) override;
    bool allowTransparent(int slot) const override;
    bool isAlphable() const override;

    /// Loads the art first, when the library does not have it.
    void resample() override;
    bool isWaiting() const override { return _waiting; }
    void onStashed() override;

protected:
    void resampleImage() override;
    std::optional<Artwork> getArtwork() override;
    double fitScale(QSizeF area, bool mayEnlarge) const override;

private:
    void waitForArt();
    void stopWaiting();
    void onArtLoaded();
    Color fillColor(int slot) const;
    void paintArt(FlashProp& art) const;

    bool _waiting = false;
};

} // namespace korvel
