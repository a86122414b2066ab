#pragma once

#include "assets/Asset.h"
#include "assets/dialogs/BubbleLook.h"
#include "assets/dialogs/BubbleTail.h"
#include "assets/dialogs/SpikePosition.h"
#include "assets/dialogs/StyleRuns.h"
#include "assets/dialogs/TailOffset.h"

namespace korvel {

class FlashDialog;

/// A speech bubble: a text in an outline, with a tail that may point at another asset. Its origin is the middle of its
/// text's top edge. The colours, font, padding, leading, alignment and line thickness last set carry over to the next
/// new bubble.
///
/// A change is drawn at once only where its setter says so; otherwise the caller invalidates the bubble.
class Dialog : public Asset {
public:
    enum ColorType { FILL, TEXT, LINE };

    /// The ranges of the menu's sliders.
    static constexpr int PADDING_MIN = 5;
    static constexpr int PADDING_MAX = 40;
    static constexpr int LEADING_MIN = 0;
    static constexpr int LEADING_MAX = 10;
    /// The limits of a pinch.
    static constexpr double MIN_WIDTH = 40;
    static constexpr int MIN_FONT_SIZE = 10;
    static constexpr int MAX_FONT_SIZE_DEF = 48;

    /// Reads the defaults of bubbles from the platform data.
    static void initDefaults(const Value& platformData);
    /// The largest font size that a pinch can reach.
    static int maxFontSize() { return _maxFontSize; }
    static void setMaxFontSize(int size) { _maxFontSize = size; }
    static FlashDialog& getRenderer();

    /// Places a new or a pooled bubble for a panel entry; `layer` -1 is on top. An entry without "r" is a new bubble.
    static std::shared_ptr<Dialog> add(const Value& data, Container& container, bool doUpdateHash = false,
                                       int layer = -1, const AssetPtr& targetAsset = nullptr);

    // The panel entry

    void init(const Value& data) override;
    /// When pasting, only the padding, shape, tail, line, leading and fill are taken, and drawn at once.
    void setData(const Value& data, bool isPasting = false);
    Value getSaveData() const override;
    QString getTypeName() const override { return TYPE_DIALOG; }
    StashKey stashKey() const override { return {StashKey::Kind::Dialog}; }

    // Text

    const QString& getText() const { return _text; }
    void setText(const QString& text, bool forceResample = false);
    /// The font lacked a character when the text was set, so the text is drawn in the Unicode font.
    bool requiresUnicode() const { return _requireUnicode; }
    /// One of `StyleRuns`' features as it is in force at a character, or its default.
    double getFeature(QLatin1StringView key, int index = 0) const;
    int getFontFace() const;
    /// With `doUpdate` the bubble is drawn at the next pause.
    void setFontFace(int font, bool doUpdate = true);
    int getFontSize() const;
    /// 0xRRGGBB.
    QRgb getFontColor() const;

    // Look. With `forceResample` or `doUpdate` the change is drawn at once.

    const BubbleLook& look() const { return _look; }
    int getShapeMode() const { return _look.shape; }
    void setShapeMode(int shape, bool forceResample = false);
    int getSpikeMode() const { return _look.spike; }
    void setSpikeMode(int spike, bool forceResample = false);
    int getPadding() const { return _look.padding; }
    void setPadding(int padding, bool doUpdate = true);
    int getLeading() const { return _look.leading; }
    void setLeading(int leading, bool doUpdate = true);
    int getAlignment() const { return _look.alignment; }
    void setAlignment(int alignment, bool doUpdate = true);
    double borderSize() const { return _look.borderSize; }
    void setBorderSize(double size);

    /// The colour id of a `ColorType`.
    int getColor(int type = FILL) const override;
    /// Id 0 is white for the fill and black for the others. With `doUpdate` it is drawn at the next pause.
    void setColor(int type, int colorID = 0, bool doUpdate = true);
    void setSilhouette(bool, bool = true) override {}

    bool isCloud() const { return _look.isCloud(); }
    bool hasSpike() const { return _look.hasWedge(); }
    /// Whether the bubble should attach itself to a character that is added.
    bool canAutoAttach() const { return _look.shape != SHAPE_NONE; }

    // Pinches

    /// The wrap width; 0 is automatic.
    double getWidth() const { return _width; }
    bool isDefaultWidth() const { return _width <= 0; }
    void resetWidth() { _width = 0; }
    /// Stretches the picture during a horizontal pinch.
    void adjustWidth(double change);
    /// Ends a horizontal pinch: the stretch becomes the wrap width.
    void scaleWidth();
    /// Ends a vertical pinch: the scale becomes the font size.
    void scaleFontSize();
    /// First the rotation, then the wrap width, then the font size.
    void resetPosition() override;

    // Tail

    /// The asset that the tail points at, or null.
    AssetPtr target() const { return _target.lock(); }
    /// Null also forgets the offset.
    void setTarget(const AssetPtr& target);
    const std::optional<TailOffset>& offset() const { return _spikeOffset; }
    void setOffset(const std::optional<TailOffset>& offset) { _spikeOffset = offset; }
    /// Aims the tail at the global point where the user has dropped its tip.
    void setOffset(double globalX, double globalY) { _spikeOffset = calculateOffset({globalX, globalY}); }
    TailOffset calculateOffset(QPointF globalPoint) const;
    /// The global point that an offset stands for; nothing without a target or its attach point.
    std::optional<QPointF> applyOffset(const TailOffset& offset) const;
    std::optional<TailTarget> getTailTarget() const;
    /// As of the last drawing; nothing before the first.
    const std::optional<SpikePosition>& getSpikePosition() const { return _spikePosition; }

    /// Looks only at the text and at whether there is a target.
    bool updateHash(bool resampleNow = false) override;

protected:
    void onChangedID() override;
    void resampleImage() override;
    std::optional<Artwork> getArtwork() override;
    QString getHash() const override;
    bool hashChanged(double newScale = 0) const override;
    Value getExtraData() const override;
    void setExtraData(const Value& data) override;
    void updateAlpha() override;
    bool isDefaultScale() const override;
    void resetScale() override;
    void clearTarget() override { setTarget(nullptr); }

private:
    void applyRecentSettings();
    void readLook(const Value& data);
    void readLayout(const Value& data);
    void redrawIf(bool now);
    std::optional<QPointF> globalAttachPoint() const;

    inline static int _maxFontSize = MAX_FONT_SIZE_DEF;

    QString _text;
    StyleRuns _styles;
    bool _requireUnicode = false;
    BubbleLook _look;
    double _width = 0;
    std::weak_ptr<Asset> _target;
    std::optional<TailOffset> _spikeOffset;
    std::optional<SpikePosition> _spikePosition;
    /// The record last given. An unchanged bubble gives the same value again, not merely an equal one, and the
    /// resume file takes over its text as it stands.
    mutable Value _lastRecord;
    /// The packed style runs and extra data of the last record, with the values that they were packed from.
    mutable std::optional<std::pair<Value, QString>> _packedStyles;
    mutable std::optional<std::pair<Value, QString>> _packedExtra;
};

} // namespace korvel
