#pragma once

#include "runtime/controls/ImageLoader.h"
#include "runtime/controls/Label.h"
#include "runtime/data/Value.h"
#include "runtime/display/Container.h"
#include "runtime/display/Quad.h"

namespace korvel {

/// One panel in the comic grid or the editor's strip: the image that the server renders, between the bands of its title
/// and description. The view without a key is the add-panel placeholder.
///
/// Sizes are in panel units, and a height is that of the image unless it is called full. Beside its stored size a view
/// may have a temporary one, from the layout or a gesture, which is the one shown until the server confirms it.
class ComicPanel final : public Container {
public:
    static constexpr int TARGET_IMAGE = 0;
    static constexpr int TARGET_TITLE = 1;
    static constexpr int TARGET_DESC = 2;
    static constexpr int PANEL_TITLE_HEIGHT = 34;
    static constexpr int PANEL_DESC_HEIGHT = 88;

    /// From a scene entry {key, v, w, h, isNew, pt, pd}; without one, the placeholder. Missing sizes and the bands are
    /// those of the comic's limits.
    explicit ComicPanel(const Value& entry = {});

    static void resetHighlight();
    /// Images are kept from one load of the comic to the next, until their panel changes or this is called.
    static void deleteCachedImage(const QString& key);

    /// The place in the comic's list.
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }
    const QString& getKey() const { return _key; }
    void setKey(const QString& key) { _key = key; }
    bool isPlaceholder() const { return _key.isEmpty(); }
    int getVersion() const { return _version; }
    void setVersion(int version) { _version = version; }
    /// Not yet saved on the server.
    bool isNew() const { return _isNew; }
    void setNew(bool isNew) { _isNew = isNew; }

    /// As shown.
    int getWidth() const { return hasTempWidth() ? _tempWidth : _width; }
    int getImageHeight() const { return hasTempHeight() ? _tempHeight : _height; }
    int getFullHeight() const;

    int getStoredWidth() const { return _width; }
    int getStoredHeight() const { return _height; }
    /// Set the stored size.
    void setWidth(int width);
    void setHeight(int height);

    void setTempWidth(int width);
    void setTempHeight(int height);
    bool hasTempWidth() const { return _tempWidth != 0 && _tempWidth != _width; }
    bool hasTempHeight() const { return _tempHeight != 0 && _tempHeight != _height; }
    void resetTempWidth() { setTempWidth(0); }
    void resetTempHeight() { setTempHeight(0); }

    /// The room behind the last panel of the grid row.
    int getSpaceLeftInRow() const { return _spaceLeftInRow; }
    void setSpaceLeftInRow(int space) { _spaceLeftInRow = space; }

    /// Starts showing the image; only the first call counts.
    void loadImage();
    /// Null until then, and for the placeholder.
    const std::shared_ptr<ImageLoader>& getImage() const { return _image; }
    QString getImageSource() const;
    /// Where the image stands in the view.
    QRectF imageRect() const;

    /// Whether the panel is new, has a temporary size (which counts only when `strict`), or shows its image stretched.
    bool needsSaving(bool strict = true) const;
    /// Whether the panel is wider, or narrower, than the screen's own proportions.
    bool isWide() const;
    bool isNarrow() const;

    /// Takes the one highlight frame. The factors are panel units for each stage pixel.
    void highlight(double factorX, double factorY);
    bool isHighlighted() const;

    /// One of the TARGET_ values.
    int getTargetType(const DisplayObject* touchedObject) const;

protected:
    QRectF contentBounds(const QTransform& transform) const override;
    DisplayObject* hitContent(QPointF point) override;

private:
    struct Band {
        std::shared_ptr<Quad> ground;
        std::shared_ptr<Label> label;

        bool has(const DisplayObject* object) const;
        void place(const QRectF& area, double insetY) const;
    };

    Band addBand(const QColor& color, const QString& styleName, const QString& text);
    void showImage();
    void onImageLoaded();
    void removeGround();
    void showIcon(const QString& name);
    QRectF rect() const;
    double aspect() const;
    void layOut();

    int _index = 0;
    QString _key;
    int _version = 0;
    bool _isNew = false;
    int _width = 0;
    int _height = 0;
    int _tempWidth = 0;
    int _tempHeight = 0;
    int _spaceLeftInRow = 0;
    bool _isLoadStarted = false;
    std::shared_ptr<ImageLoader> _image;
    std::shared_ptr<Quad> _ground;
    std::shared_ptr<Image> _icon;
    Band _title;
    Band _description;
};

} // namespace korvel
