#pragma once

#include "assets/Asset.h"
#include "assets/props/PropEntry.h"

#include <QSizeF>

namespace korvel {

struct PropEntry;

/// How `PropBase::add` places a prop.
struct PropPlacement {
    bool doUpdateHash = true;
    bool resampleNow = false;
    /// The child index; -1 is the top.
    int layer = -1;
    /// Unless 0, it replaces every colour of the prop.
    int overrideColorID = 0;
};

/// What library props, prop sets and photos share: their panel entry, and being built from it.
class PropBase : public Asset {
public:
    static constexpr int TYPE_PROP = 0;
    static constexpr int TYPE_PROPSET = 1;
    static constexpr int TYPE_PHOTO = 2;
    /// An image from the web, which this app does not place.
    static constexpr int TYPE_WEB = 3;

    /// Builds a prop from its panel entry, with a pooled one if it can, and puts it into `target` unless that is null.
    /// Null for a type that is not placed and for a library prop that the catalogue lacks.
    ///
    /// An entry without "c" is a new prop: {id, fit: {width, height, force}, propSetType}. It goes to the middle of the
    /// panel, fitted into that area; a new background goes to the bottom and replaces the one that was there.
    static std::shared_ptr<PropBase> add(const Value& data, Container* target, int propType = TYPE_PROP,
                                         const PropPlacement& placement = {});

    /// A remote call that never shows the error screen: after an error the reply is missing. Hides the spinner.
    static void loadFromServer(const QString& method, const Value& data, std::function<void(const Value&)> onComplete);

    virtual int getPropType() const = 0;
    StashKey stashKey() const override { return {StashKey::Kind::Prop, getPropType()}; }
    Value getSaveData() const override;

    bool hasColor() const { return _colorID[0] != 0; }
    virtual int getNumFills() const { return 1; }
    /// Shows after the next `updateHash`.
    virtual void setColor(int /*slot*/, int /*colorID*/) {}
    /// All slots at once, as an entry or the set round the prop gives them.
    virtual void setColors(const Colors& /*colors*/) {}
    /// Whether the colour picker offers the transparent colour for this slot.
    virtual bool allowTransparent(int /*slot*/) const { return hasColor(); }

    /// Whether art or a picture is on its way, so that `completed` is still to come.
    virtual bool isWaiting() const = 0;

protected:
    /// The scale at which a new prop suits an area.
    virtual double fitScale(QSizeF area, bool mayEnlarge) const = 0;

private:
    PropEntry newEntry(const Value& fit, int z) const;
    void apply(const PropEntry& entry, int overrideColorID);

    /// The record given out last, with what it was made from. Every change records the whole panel, in which most
    /// props have not moved: they give the same record again, which also lets the resume file reuse its text.
    mutable std::optional<std::pair<PropEntry, Value>> _lastRecord;
};

} // namespace korvel
