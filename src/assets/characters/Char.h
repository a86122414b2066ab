#pragma once

#include "assets/Asset.h"
#include "assets/characters/Body.h"
#include "assets/characters/CharCatalog.h"
#include "assets/characters/PackedField.h"
#include "assets/flash/PartRect.h"
#include "assets/flash/SkinInfo.h"

namespace korvel {

class FlashBodyParts;
class FlashCharacter;

/// One appearance of a character in a panel: its place, pose, main colour and effects.
///
/// Who the character is (looks, colours, stretches, size and name) is its genome, which the registry keeps by id for
/// all its placements. A placement has no art of its own: for each drawing, question and edit it borrows the vector
/// character of its skin type.
class Char : public Asset, public CharCatalog {
public:
    /// In place of a fill number: the part as a whole.
    static constexpr int WHOLE_PART = -1;

    /// Places the character of a panel entry; one without "x" is a newcomer, and gets a place and a default pose. A
    /// character that is not the user's own is copied first, so the placement's id may differ from the entry's. Null
    /// for an unknown id and for a skin that is not allowed or not there.
    static std::shared_ptr<Char> add(Value data, Container* target = nullptr, bool doUpdateHash = false,
                                     int layer = -1);

    /// `add` makes placements; `renderer` is that of the skin type.
    Char(int skinType, CharRenderer& renderer);

    // Identity

    int skinType() const { return _skinType; }
    bool isHuman() const;
    const SkinInfo& getSkinInfo() const;
    bool hasID() const { return id() > 0; }
    /// Follows the same character to a new id, without a redraw. To show another character, use `setId`.
    void setID(int newID);
    /// From now on the placement shows a copy of its character.
    void makeNew();
    /// Marks the genome as edited, or as no longer so, and keeps it in the resume state.
    void onChange(bool isReverting = false);
    void setSaved();
    bool isUnsaved() const;
    void revert();

    // Pose. A change shows with the next redraw.

    /// After changing it directly, call `updateHash`.
    Body& body() { return _body; }
    /// Takes the body half of {p, px, e} for `EXPR_BODY`, and the face for any other type.
    void setPose(const Value& data, int type);
    int getExpression(const QString& partName) const;
    void setExpression(const QString& partName, int value);
    /// In degrees.
    void setPartRotation(const QString& partName, double value);
    int getTurn(const QString& partName) const { return _body.getTurn(partName); }
    void setTurn(const QString& partName, int value, bool doOnChange = true);
    bool isTurnedToward() const;
    EyePositions getEyePos() const { return _body.getEyePos(flipX()); }
    void setEyePos(const EyePositions& a);
    void speak(bool doSpeak);
    /// As of the last drawing.
    bool isSpeaking() const { return _speaking; }

    // Genome. An edit is stored in the registry; the editor then calls `onChange` and has the placements redrawn.

    int getLook(const QString& partName) const;
    void setLook(const QString& partName, int value);
    /// Without a part it sets the placement's main colour. Only an explicit colour is stored.
    void setColor(const QString& partName, int value, int fillNumber = WHOLE_PART, bool isExplicit = true);
    int getPartColor(const QString& partName, int fillNumber) const;
    /// The current value of a designer field; 1 for a part that is not stretched.
    double getStretch(const QString& partName, const QString& field) const;
    /// `step` is an index into the designer's list.
    void setStretch(const QString& partName, const QString& field, int step);
    /// Takes the body factors {w, h} that are present.
    void updateGenome(const Value& newData);
    /// The body's height factor.
    double getHeight() const;

    // Parts

    bool hasExpr(const QString& partName) const;
    bool hasLooks(const QString& partName) const;
    bool isMovable(const QString& partName) const;
    /// The number of a part's expressions in `MODE_PARTS_EXPR`, and of its looks in any other mode.
    int getNumParts(const QString& partName, int mode) const;
    /// The slot that the colour picker edits for a part or one of its fills; -1 for a fill that no slot paints.
    int getPickerColor(const QString& partName, int fillNumber = WHOLE_PART) const;
    /// The normalised names of the parts that stand for the colour slots.
    QStringList getAllPartsColors() const;
    QStringList getPartsByColor(int slot) const;
    /// The fills of a part that a slot paints, those of its primary slot first.
    QList<int> getFillNums(const QString& partName) const;
    /// The fills that the part's current look has art for.
    QList<int> getColorIndexes(const QString& partName) const;
    int getColorIndex(const QString& partName, int slot) const;
    /// Draws the character first, unless that is skipped.
    std::vector<PartRect> getRects(bool skipRedraw = false);

    /// The head in a default pose, as the text of an image upload.
    QString getSnapshot() const;
    CharRenderer& getRenderer() const { return _renderer; }

    // Asset

    QString getTypeName() const override { return TYPE_CHAR; }
    QString getUIName() const override;
    void setUIName(const QString& newName) override;
    void init(const Value& data) override;
    Value getSaveData() const override;
    StashKey stashKey() const override;
    /// Mirrors the pose, not the picture.
    void flipH() override;
    int getColor(int /*index*/ = 0) const override { return _colorID[0]; }
    void setBlurAmount(double amount, bool doUpdate = true) override;
    void setGlowAmount(double amount, bool doUpdate = true) override;
    /// The mouth, as of the last drawing.
    std::optional<QPointF> getAttachPos() const override { return _attachPos; }
    bool updateHash(bool resampleNow = false) override;

protected:
    void onChangedID() override;
    void resampleImage() override;
    std::optional<Artwork> getArtwork() override;
    QString getHash() const override;
    bool hashChanged(double newScale = 0) const override;

private:
    /// The expressions, the effects, the rotations and the extra positions, under their keys in the panel entry.
    std::array<std::pair<const char*, const PackedField*>, 4> packPose() const;
    void applyPose(const Value& data, int type);
    void welcome(Value& entry);
    void readEntry(const Value& entry);
    void drawNow();

    /// Has the vector character show this placement.
    void load() const;
    /// The same, unless it still does.
    FlashCharacter& bind() const;
    FlashBodyParts& boundParts() const;
    void storeGenome() const;

    int _skinType;
    CharRenderer& _renderer;
    Body _body;
    std::optional<QPointF> _attachPos;
    bool _speaking = false;
    /// What the image shows of the genome, which the redraw key says nothing about.
    Value _drawnAppearance;

    mutable std::array<PackedField, 4> _packed;
    mutable std::optional<quint64> _binding;
    mutable Value _boundGenome;
    /// The record last given. An unchanged character gives the same value again, not merely an equal one, and the
    /// resume file takes over its text as it stands.
    mutable Value _lastRecord;
};

} // namespace korvel
