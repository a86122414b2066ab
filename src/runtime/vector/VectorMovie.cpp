#include "runtime/vector/VectorMovie.h"

#include "runtime/data/Zlib.h"
#include "runtime/vector/movie/TagReader.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace korvel {

namespace {

constexpr qsizetype HEADER_SIZE = 8;

/// How much of something a file may ask for: generous for real art, and small for a small file.
struct Allowance {
    qint64 base;
    qint64 perByte;
    qint64 most;

    qint64 of(const QByteArray& file) const { return std::min(base + perByte * file.size(), most); }
};

constexpr Allowance BODY_BYTES{256 << 10, 64, 32 << 20};
constexpr Allowance PIXELS{1 << 20, 1024, 32 << 20};
constexpr Allowance NODES{4096, 16, 500'000};
constexpr Allowance WORK{1'000'000, 4096, 100'000'000};

std::optional<QByteArray> bodyOf(const QByteArray& file)
{
    if (file.startsWith("CWS"))
        return Zlib::uncompress(file.mid(HEADER_SIZE), BODY_BYTES.of(file));
    if (file.startsWith("FWS") && file.size() <= BODY_BYTES.most)
        return file.mid(HEADER_SIZE);
    return std::nullopt;
}

/// Producers get the length in the header wrong, so it counts only for a movie that lacks its end tag.
bool hasStatedLength(const QByteArray& file, const QByteArray& body)
{
    MovieStream header(file);
    header.u32(); // Signature and version.
    return header.u32() == HEADER_SIZE + body.size();
}

/// Art that is dropped is often read again soon from the same file: the movies of the last few files are kept, and a
/// file with the same bytes gives the same movie, whose clips are made anew. Large files are not kept.
class RecentMovies {
public:
    static constexpr std::size_t COUNT = 64;
    static constexpr qsizetype LARGEST_FILE = 1 << 20;

    std::optional<VectorMovie> find(const QByteArray& file)
    {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_movies, file, &std::pair<QByteArray, VectorMovie>::first);
        if (found == _movies.end())
            return std::nullopt;
        // The most recent first, so that the oldest is let go.
        std::rotate(_movies.begin(), found, found + 1);
        return _movies.front().second;
    }

    void keep(const QByteArray& file, const VectorMovie& movie)
    {
        if (file.size() > LARGEST_FILE)
            return;
        const std::scoped_lock lock(_mutex);
        if (_movies.size() == COUNT)
            _movies.pop_back();
        _movies.emplace_front(file, movie);
    }

private:
    std::mutex _mutex;
    std::deque<std::pair<QByteArray, VectorMovie>> _movies;
};

RecentMovies& recentMovies()
{
    static RecentMovies* const movies = new RecentMovies;
    return *movies;
}

} // namespace

std::optional<VectorMovie> VectorMovie::read(const QByteArray& file)
{
    if (auto known = recentMovies().find(file))
        return known;
    auto movie = decode(file);
    if (movie)
        recentMovies().keep(file, *movie);
    return movie;
}

std::optional<VectorMovie> VectorMovie::decode(const QByteArray& file)
{
    const auto body = bodyOf(file);
    if (!body)
        return std::nullopt;
    MovieStream stream(*body);
    stream.skipRect();
    stream.u32(); // Frame rate and number of frames.

    auto library = std::make_shared<MovieLibrary>();
    const bool complete = TagReader(*library, PIXELS.of(file)).read(stream) || hasStatedLength(file, *body);
    if (stream.failed() || !complete || !library->isWithin({NODES.of(file), WORK.of(file)}))
        return std::nullopt;
    return VectorMovie(std::move(library));
}

ClipPtr VectorMovie::createRoot() const
{
    return _library->createClip(MovieLibrary::ROOT_ID, _library->root);
}

ClipPtr VectorMovie::createSymbol(const QString& className) const
{
    for (const auto& [id, name] : _library->classNames) {
        if (const auto sprite = _library->sprites.find(id); name == className && sprite != _library->sprites.end())
            return _library->createClip(id, sprite->second);
    }
    return nullptr;
}

} // namespace korvel
