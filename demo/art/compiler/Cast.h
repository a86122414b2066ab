#pragma once

#include "Skin.h"

namespace korvel::art {

/// The skins with their characters and poses.
class Cast {
public:
    /// Writes the skins and enters them, the characters and the poses into the replies.
    explicit Cast(Project& project);

    int idOf(const QString& name) const { return character(name).id; }
    /// The panel entry, but for its place, of {"character", "pose", "face", "mirrored"}. The keys of a pose may be
    /// given too, and go on top.
    Value entry(const Value& source) const;

private:
    struct Character {
        int id;
        QString skin;
    };

    const Character& character(const QString& name) const;
    const Skin& skin(const QString& name) const;
    Value genome(const Value& source, const Colors& colors) const;
    void addPoses(Project& project, const QString& skinName, const QString& group, int kind);

    Value _poses;
    std::map<QString, Skin> _skins;
    std::map<QString, Character> _characters;
};

} // namespace korvel::art
