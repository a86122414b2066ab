#pragma once

#include "assets/props/PropBase.h"
#include "assets/props/PropSetRecord.h"

#include <map>

namespace korvel {

/// A saved group of props, placed as one: an object, or a background that is clipped to its border. The static members
/// are the catalogue of sets, whose pools are the `Globals::POOL_` numbers.
class PropSet : public PropBase {
public:
    /// The kinds of set.
    static constexpr int OBJECT = 0;
    static constexpr int BACKGROUND = 1;

    /// With `init`, fills the catalogue anew from the platform data; without, merges a later reply into it.
    static void setData(const Value& rawData, bool init = true);
    static void restart();
    /// Takes the comic data's word on whether community sets are offered, and under which name.
    static void setCommunity(bool visible, const QString& title);
    static bool communityVisible();
    static QString communityTitle();

    /// Whether the set's full record is known or, with `checkAll`, any.
    static bool hasData(int id, bool checkAll = false);
    /// Null for an unknown id. The record lasts until the catalogue is next changed.
    static const PropSetRecord* getData(int id);
    /// -1 for an unknown id.
    static int getPool(int id);
    /// The thumbnail.
    static QString getURL(int id);
    /// Files a set that has just been saved as the first of the user's own, with the version of its thumbnail.
    static void add(PropSet& target, int version);
    /// Replaces the record of a set that was saved before by what the set now holds. Pool and owner stay.
    static void update(PropSet& target);

    static bool has(int pool, int kind);
    /// Ids for a picker. Sets of template settings are listed one for each setting, or all of the setting given.
    static std::vector<int> getList(int pool, int kind, const QString& settingNum = {});
    /// The sets whose name, owner or setting holds the text, in any case.
    static std::vector<int> search(int pool, int kind, const QString& keywords);
    /// Has the server's finds merged into the community pool. Calls back after a failure too.
    static void searchCommunity(const QString& search, int kind, std::function<void()> onComplete);

    QString getTypeName() const override { return Asset::TYPE_PROPSET; }
    int getPropType() const override { return TYPE_PROPSET; }
    QString getUIName() const override;
    void setUIName(const QString& newName) override;

    /// Asks the server for the set's record, when the catalogue lacks it.
    void init(const Value& data) override;
    /// Builds the children from the record.
    void onLoaded(bool doUpdateHash = true, bool resampleNow = false) override;
    void onStashed() override;

    bool isBkgd() const { return _bkgdColor > 0; }
    bool allowRotation() const override { return !isBkgd(); }
    /// Gives the panel the set's background colour, as soon as that is known.
    void matchBkgdColor();
    /// Whether the set may be broken up.
    bool isEditable() const;
    /// The children, from the back.
    std::vector<std::shared_ptr<PropBase>> props() const;

    // Making a new set

    /// Moves props into the set, which takes the stacking place of the first.
    void addProps(const std::vector<AssetPtr>& assets);
    /// A colour above 0 makes it a background.
    void setBkgd(int colorID, int gradient);
    /// Makes the set's bounds its border.
    void setBorderData();
    /// Makes a rectangle of another object's space the border.
    void setRelativeClipRect(const QRectF& rect, const DisplayObject& relative);
    /// What `saveScene` is sent for the set, but for the name that the user gives it.
    Value getSetData();
    /// Takes what the set has been saved as.
    void setSaved(int id, const QString& sceneKey, const QString& name);

    /// In the set's own space. A set without a border takes its bounds for one.
    QRectF getBorderData();
    /// How far the set's origin lies from the top left corner of its border.
    QPointF getPivot2() { return -getBorderData().topLeft(); }

    /// Colours every fill of every child. An id of 0, or the transparent one, gives them their own colours back.
    void setColor(int slot, int colorID) override;
    void setColors(const Colors& colors) override { setColor(0, colors[0]); }
    void setBlurAmount(double amount, bool doUpdate = true) override;

    bool updateHash(bool resampleNow = false) override;
    void updateHashChildren(bool resampleNow = false);
    bool isDirty() const override;
    /// Sends `completed` once, after the last child.
    void resample() override;
    bool isWaiting() const override;

protected:
    void onChangedID() override;
    void invalidateImage() override;
    double fitScale(QSizeF area, bool mayEnlarge) const override;

private:
    void fetchRecord();
    void build(const PropSetRecord& record);
    void buildChildren(Value::Items entries);
    bool isWithin(int setID) const;
    void finishDrawing();
    void awaitChildren();
    void reportDrawn();

    QString _propName;
    QString _sceneKey;
    int _bkgdColor = 0;
    int _bkgdGradient = 0;
    std::optional<QRectF> _border;
    /// What the children look like without the set's colour.
    std::map<const Asset*, Colors> _ownColors;

    /// The wait of this placement for its record.
    Lifetime _fetch;
    bool _matchesBkgdColor = false;
    /// The wait for the children of one drawing.
    Lifetime _drawing;
};

} // namespace korvel
