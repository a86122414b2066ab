#pragma once

#include "runtime/data/Value.h"

#include <QString>

namespace korvel {

/// A place for which the server keeps ready-made scenes, and the catalogue of all of them.
///
/// A setting string such as "123.04" names a setting by its number and one of its scenes. Wherever there is no answer,
/// the text is empty.
class Setting {
public:
    /// Adds the `settings` of the init data to the catalogue.
    static void init(const Value& data);
    static const Setting* getFromKey(const QString& key);

    static QString extractNum(const QString& setting);
    static QString extractScene(const QString& setting);
    /// The number of the setting that a prop set stands for.
    static QString extract(int propSetID);

    static QString getNameFromNum(const QString& num);
    static QString getName(const QString& setting);

    const QString& getTitle() const { return _title; }

private:
    explicit Setting(QString title) : _title(std::move(title)) {}

    QString _title;
};

} // namespace korvel
