#pragma once

#include "Cast.h"

namespace korvel::art {

/// Arranges props, sets, characters and bubbles, given by name, into the records of sets and panels.
class Staging {
public:
    /// Enters the prop sets into the replies. The props must be there already.
    Staging(Project& project, const Cast& cast);

    /// Writes the scenes of each setting, one for each number of characters.
    void writeSettings() const;
    void writeComics() const;
    /// The panel that the intro screen shows.
    void writeHowTo() const;

private:
    Value setRecord(const Value& source) const;
    Value panelRecord(const Value& source) const;
    Value itemEntry(const Value& source, qsizetype z) const;
    Value propEntry(const Value& source) const;
    Value bubbleEntry(const Value& source, const Value& items, qsizetype z) const;
    const Value& set(const QString& name) const;

    Project& _project;
    const Cast& _cast;
    std::map<QString, Value> _sets;
};

} // namespace korvel::art
