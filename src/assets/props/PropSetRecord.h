#pragma once

#include "runtime/data/Value.h"

namespace korvel {

/// What the catalogue knows of a prop set.
struct PropSetRecord {
    static PropSetRecord read(const Value& record);

    /// The number that begins `setting`, or the empty text.
    QString settingNum() const { return setting.left(3); }
    int sceneNum() const { return setting.mid(4, 2).toInt(); }

    int id = 0;
    QString name;
    QString owner;
    /// Above 0 for a background.
    int bkgdColor = 0;
    int bkgdGradient = 0;
    QString sceneKey;
    /// The template scene that the set stands for, as in "012.03"; mostly empty.
    QString setting;
    /// A packed rectangle.
    QString border;
    /// The panel entries of the set's props.
    Value::Items props;
    bool hidden = false;
    /// The set may not be broken up.
    bool locked = false;
    /// The record lacks the set's content.
    bool brief = false;
    /// The version of the thumbnail.
    int version = 0;
};

} // namespace korvel
