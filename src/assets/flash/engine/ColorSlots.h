#pragma once

#include "assets/flash/engine/Outfit.h"

#include <QRgb>

namespace korvel {

/// The colour id of each slot of a character (skin, hair, shirt ...), and which fills of which parts each slot paints.
class ColorSlots {
public:
    static constexpr int NONE = -1;
    /// In place of a fill number: the part as a whole.
    static constexpr int WHOLE_PART = -1;

    explicit ColorSlots(Figure& figure);

    /// Id 0 stands for the slot's default. A slot that paints nothing in this skin is not even recorded.
    void setColor(int slot, int id);
    /// 0 for a slot that was never set.
    int getColor(int slot) const { return _ids.value(slot); }
    QRgb rgb(int slot) const;
    void clear() { _ids.clear(); }
    /// Paints those slots again whose parts depend on what the figure wears.
    void repaintForOutfit();

    /// The slot that paints a fill of a part, or the part's primary slot.
    int getPickerColor(const QString& part, int fill = WHOLE_PART) const;
    /// The fill through which a slot paints a part: 0 when it does not, `NONE` when no slot does.
    int getColorIndex(const QString& part, int slot) const;
    /// The fills of a part that any slot paints, those of its primary slot first.
    QList<int> getFillNums(const QString& part) const { return _parts.value(part).fills; }
    QStringList getPartsByColor(int slot) const;
    /// One part to stand for each slot.
    QStringList getAllPartsColors() const;

private:
    struct PartColors {
        int primarySlot = 0;
        QHash<int, int> slotByFill;
        QHash<int, int> fillBySlot;
        QList<int> fills;
    };

    void addFill(const QString& part, int slot, int fill);
    int defaultColor(int slot) const;
    bool isCovered(const QString& part, int slot) const;

    Figure& _figure;
    const SkinInfo& _skin;
    Outfit _outfit;
    QHash<QString, PartColors> _parts;
    QHash<int, int> _ids;
};

} // namespace korvel
