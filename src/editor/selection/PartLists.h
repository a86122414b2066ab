#pragma once

#include "assets/flash/PartRect.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace korvel {

class Char;

/// Which of a character's parts the part picker offers in each mode, under the names that it shows them by.
class PartLists {
public:
    PartLists() = default;
    PartLists(Char& character, const std::vector<PartRect>& parts);

    const QStringList& forMode(int mode) const;
    /// The part that a name from the lists stands for. Any other name stands for itself.
    QString partNamed(const QString& name) const { return _partByListedName.value(name, name); }

private:
    void add(Char& character, const QString& part);
    bool isColorable(Char& character, const QString& part, const QString& group) const;

    /// The parts and groups that have something drawn.
    QSet<QString> _shown;
    QHash<QString, QString> _partByListedName;
    QStringList _withExpressions;
    QStringList _ofBody;
    QStringList _ofHead;
    QStringList _movable;
    QStringList _colorable;
};

} // namespace korvel
