#pragma once

#include "assets/flash/CharacterRegistry.h"
#include "assets/flash/FlashAsset.h"

namespace korvel {

class FlashBodyParts;
struct SkinInfo;

/// The vector figure of one skin type, which stands in for every character of that type in turn. It translates between
/// genomes and the body-part engine. At class level it is the registry of all genomes.
class FlashCharacter final : public FlashAsset, public CharacterRegistry {
public:
    /// In place of a colour slot: the colour of the silhouette, the glow and a locked skin's tint.
    static constexpr int MAIN_COLOR = -1;

    /// Stores what `target` shows as the genome of its id.
    static void update(const FlashCharacter& target);

    FlashCharacter(const ClipPtr& root, const SkinInfo& skin);
    ~FlashCharacter() override;

    FlashBodyParts& bodyParts() const { return *_bodyParts; }
    const SkinInfo& getSkinInfo() const;
    bool isLockedLooks() const;

    /// 0 until a character is bound.
    int id() const { return _id; }
    void setID(int id) { _id = id; }
    /// Shows this genome in the pose of the art, with nothing left of the character before.
    void setGenome(const Value& data);
    Value getGenome() const;

    /// `modified`, here and below, marks the server's thumbnail of the character as out of date.
    void setColor(int slot, int colorID, bool modified = true);
    int getPartColor(int slot) const;
    void setSilhouette(bool silhouette, bool modified = true);

    double bodyWidth() const;
    double bodyHeight() const;
    void setBodyWidth(double factor, bool modified = true);
    void setBodyHeight(double factor, bool modified = true);

    /// Takes the body half of {p, px, e} for `EXPR_BODY`, and the face for any other type.
    void setPose(const Value& data, int type);
    /// A random one of the default poses, and of the default faces.
    void resetPose();

    void redraw();
    /// The head and the mouth, in the coordinates of the body clip.
    QRectF getHeadRect() const;

private:
    void paintMainColor();
    void markChanged(bool modified) const;

    std::unique_ptr<FlashBodyParts> _bodyParts;
    int _id = 0;
    int _skinType;
    QString _characterName;
};

} // namespace korvel
