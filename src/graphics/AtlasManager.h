#pragma once

#include "runtime/base/Signal.h"
#include "runtime/data/Value.h"
#include "runtime/display/TextureAtlas.h"

#include <functional>
#include <vector>

namespace korvel {

/// Loads one of the server's versioned sets of texture atlases: a meta file and numbered items, each a description
/// with its sheet. The files are cached, and fetched again when the version has changed.
class AtlasManager : public Lifetime {
public:
    /// The thumbnails of the library props.
    static constexpr QLatin1StringView TYPE_PROP{"prop"};
    /// The swatches of the palette.
    static constexpr QLatin1StringView TYPE_COLOR{"color"};

    struct Progress {
        /// From 0 to 1.
        double value = 0;
        /// The number of items; 0 until the meta file is in.
        int maxValue = 0;
    };
    using Outcome = std::function<void(bool loaded)>;

    /// `version` is the one that the platform data names.
    AtlasManager(QString type, QString version);

    Signal<Progress> changed;

    /// Starts from scratch and calls `onDone` once. It shows the user nothing: a failure is the caller's to report.
    void load(bool withMap, Outcome onDone);

    /// Null for an unknown name.
    TexturePtr getTexture(const QString& name) const;
    /// The list of similar colours, after a load `withMap`.
    const Value& colorMap() const { return _colorMap; }

private:
    QString path(const QString& name, const QString& ending) const;
    void fetch(const QString& name, const QString& ending, std::function<void(const QByteArray&)> onFetched);
    void store(const QString& name, const QString& ending, const QByteArray& bytes);
    QByteArray stored(const QString& name, const QString& ending) const;
    bool isCurrent(const Value& meta) const;

    void fetchMeta(int attemptsLeft);
    void start(const Value& meta);
    void loadNext();
    void loadItem(const QString& name);
    bool addItem(const QByteArray& description, const QByteArray& sheet);
    void loadMap();
    void finish(bool loaded);

    QString _type;
    QString _version;
    std::vector<TextureAtlas> _atlases;
    Value _colorMap;

    Lifetime _load;
    Outcome _onDone;
    Value _meta;
    int _numItems = 0;
    bool _withMap = false;
    /// The local copies are of another version, or of none that is known.
    bool _forced = false;
    bool _copiesComplete = true;
};

} // namespace korvel
