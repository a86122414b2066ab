#pragma once

#include "runtime/data/Value.h"

#include <optional>

namespace korvel::demo {

inline constexpr QLatin1StringView SAMPLE_COMIC{"sample01"};
inline constexpr QLatin1StringView TEMPLATE_COMIC{"template"};
inline constexpr QLatin1StringView CHARACTER_TASK{"designer"};

/// Everything that the server has: the sample content, which never changes, and the user's work, which lies over it.
///
/// The work is one tree: `comics` by key, each {title, extra, scenes: [{key, v, isNew, record}]}; the user's
/// `characters`, `sets` and `photos` by id; the option bits `opts`; the `authCode`; and the `nextID`.
class Store {
public:
    Store(QString contentFolder, QString dataFolder);

    /// A JSON file of the sample content.
    Value content(const QString& path) const;

    const Value& work() const { return _work; }
    /// Keeps `work` for good. False, and nothing changes, when it cannot be written.
    bool commit(Value work);

    /// A file that the app downloads: an uploaded one, else a sample one.
    std::optional<QByteArray> file(const QString& path) const;
    bool putFile(const QString& path, const QByteArray& bytes);

    std::optional<QByteArray> panelImage(const QString& comicKey, const QString& sceneKey) const;
    bool putPanelImage(const QString& comicKey, const QString& sceneKey, const QByteArray& png);

private:
    Value startingWork() const;

    QString _contentFolder;
    QString _dataFolder;
    Value _work;
};

/// The position of a scene in its comic's list, if it is there.
std::optional<qsizetype> findScene(const Value& comic, const Value& sceneKey);

} // namespace korvel::demo
