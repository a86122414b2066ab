#pragma once

#include "runtime/data/Value.h"

#include <QPointF>
#include <QSizeF>

#include <map>

namespace korvel {

/// The ids that the server gave to characters, by the temporary ids that they had before.
using CharIDMap = std::map<int, int>;

/// The one serialised form of a panel: what is loaded, saved, stacked for undo, resumed and copied.
struct PanelRecord {
    static constexpr double DEF_ZOOM = 0.76;
    static constexpr int DEF_COLOR = 151;
    static constexpr int DEF_GRADIENT = 1;
    static constexpr int PHOTO_ESSAY_COLOR = 156;

    /// What the comic and the device have to say when a record is read.
    struct Rules {
        QSizeF defaultSize;
        bool isPhotoEssay = false;
        bool isSmallScreen = false;
    };

    /// Fills in whatever `data` lacks.
    static PanelRecord read(const Value& data, const Rules& rules);
    Value toValue() const;

    std::optional<QString> title{};
    std::optional<QString> description{};
    /// The assets' own entries, bottom first.
    Value::Items chars{};
    Value::Items props{};
    Value::Items dialogs{};
    QSizeF size{};
    double zoom = DEF_ZOOM;
    int colorID = DEF_COLOR;
    int gradientID = DEF_GRADIENT;
    /// Seconds since the epoch, by the server's clock; 0 for a panel that was never saved.
    double modTime = 0;
    QPointF position{};
    /// Degrees.
    double rotation = 0;
    /// The packed template choice.
    QString extraData{};

    /// Only read: the server has an image of this panel.
    bool hasImage = false;
    /// Only read: the panel's shape does not suit a small screen, so it got the default size.
    bool resized = false;
};

/// A panel record, or a single character's entry, with the characters under their new ids.
Value withCharIDs(Value record, const CharIDMap& ids);

} // namespace korvel
