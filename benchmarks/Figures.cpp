// Each figure runs the app's side and its baseline, the least work that gives the same output, in turn in the same
// run, and keeps the median of the pairs' ratios by wall time, by the main thread's processor time and by that of all
// threads.

#include "BarePainter.h"
#include "Crowd.h"
#include "Pairs.h"
#include "assets/AssetPool.h"
#include "assets/characters/Char.h"
#include "assets/characters/CharRenderer.h"
#include "assets/characters/Pose.h"
#include "assets/dialogs/Dialog.h"
#include "assets/flash/FlashCharacter.h"
#include "assets/flash/FlashDialog.h"
#include "assets/flash/FlashProp.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropSimple.h"
#include "core/Globals.h"
#include "editor/panel/History.h"
#include "editor/selection/DragThreshold.h"
#include "editor/surface/PanelBackground.h"
#include "editor/surface/PanelLayers.h"
#include "graphics/Palette.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Device.h"
#include "runtime/device/FileWriter.h"
#include "runtime/display/Image.h"
#include "runtime/display/Window.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickWindow>
#include <QSaveFile>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace korvel {
namespace {

/// The crowded panel, or one with so many props, open in the editor with nothing selected.
Crowd& crowdInEditor(int props = 40)
{
    Crowd& crowd = Crowd::get();
    crowd.inEditor(props);
    crowd.selection().setActive(nullptr);
    crowd.settle();
    return crowd;
}

template <class T>
std::shared_ptr<T> firstOf(int props = 40)
{
    for (const AssetPtr& asset : crowdInEditor(props).editor().layers().allAssets()) {
        auto found = std::dynamic_pointer_cast<T>(asset);
        if (found && Crowd::get().editor().inView(*found))
            return found;
    }
    return nullptr;
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Paints an asset's art as it stands, where the app's drawing put it, on an image of the size of its texture.
QImage paintAsDrawn(const VectorNode& clip, QSize size)
{
    QImage image = blank(size);
    paintBare(clip, image);
    return image;
}

/// Tells whether the baseline gives the app's pixels, so that the figure compares the same output. An asset with blur
/// or glow is drawn with room for them, which the baselines leave out; none of the crowd has any.
bool sameAsDrawn(benchmark::State& state, const Asset& asset, const PixelDifference& difference)
{
    state.counters["differing"] = static_cast<double>(difference.differing) / std::max<qsizetype>(1, difference.total);
    state.counters["largest"] = difference.largest;
    if (asset.getBlurAmount() > 0 || asset.getGlowAmount() > 0 || difference.same())
        return true;
    state.SkipWithError("the baseline does not give the app's pixels");
    return false;
}

/// Counts the drawings of an asset by the textures that it shows, so that a figure is known to be made of redraws.
class DrawCount {
public:
    explicit DrawCount(const Asset& asset) : _asset(asset), _shown(asset.getTexture()) {}

    void check()
    {
        const TexturePtr texture = _asset.getTexture();
        _count += texture != _shown;
        _shown = texture;
        ++_tries;
    }

    /// The share of the tries that drew. Where a try did not draw, the figure is not one of redraws, and fails.
    void report(benchmark::State& state) const
    {
        state.counters["drawn"] = static_cast<double>(_count) / std::max(1, _tries);
        if (_count < _tries)
            state.SkipWithError("a timed change did not redraw");
    }

private:
    const Asset& _asset;
    TexturePtr _shown;
    int _count = 0;
    int _tries = 0;
};

const int COLORS[] = {Palette::BLACK_ID, Palette::WHITE_ID};
/// Short pieces of work are timed in batches, which the clocks can tell apart from their own cost.
constexpr int BATCH = 8;

/// Changes the first colour of the first asset of a kind in view back and forth and redraws it at once each time,
/// beside painting its art, as it stands after the change, at the size of its texture.
template <class T>
void recolour(benchmark::State& state, const std::function<const VectorNode&()>& art)
{
    const auto asset = firstOf<T>();
    int turn = 0;
    const auto redraw = [&] {
        asset->setColor(0, COLORS[++turn % 2]);
        asset->updateHash(true);
    };
    // The art that the last close let go is loaded again before anything is timed, so that every redraw draws.
    redraw();
    Crowd::get().pause();
    redraw();
    DrawCount drawn(*asset);
    Pairs pairs(state);
    for (auto _ : state) {
        const Cost measured = costOf([&] {
            for (int index = 0; index < BATCH; ++index) {
                redraw();
                drawn.check();
            }
        });
        const QSize size = asset->getTexture()->size();
        const Cost baseline = costOf([&] {
            for (int index = 0; index < BATCH; ++index)
                benchmark::DoNotOptimize(paintAsDrawn(art(), size).constBits());
        });
        pairs.add(measured / BATCH, baseline / BATCH);
    }
    const TexturePtr texture = asset->getTexture();
    if (!sameAsDrawn(state, *asset, differenceOf(texture->image(), paintAsDrawn(art(), texture->size()))))
        return;
    pairs.report();
    drawn.report(state);
}

void prop_redraw(benchmark::State& state)
{
    const int id = firstOf<PropSimple>()->id();
    recolour<PropSimple>(state,
                         [id]() -> const VectorNode& { return *PropLibrary::getInstance().getAsset(id)->target(); });
}

void bubble_redraw(benchmark::State& state)
{
    recolour<Dialog>(state, []() -> const VectorNode& { return *Dialog::getRenderer().getBubble(); });
}

std::vector<Value> twoPoses()
{
    const auto poses =
        Pose::getList(Globals::POOL_PRESET, Globals::TARGET_CHARACTER, Globals::HUMAN, Globals::EXPR_BODY);
    return {Pose::getPose(poses.front())->getPoseData(), Pose::getPose(poses.back())->getPoseData()};
}

/// Reads the effects that a placement hands its renderer.
struct ExtraData : Char {
    static Value of(const Char& character)
    {
        constexpr auto read = &ExtraData::getExtraData;
        return (character.*read)();
    }
};

/// Poses the character's vector art as its placement does before a drawing.
void pose(Char& character)
{
    CharRenderer& renderer = character.getRenderer();
    renderer.setID(character.id());
    renderer.setColor(FlashCharacter::MAIN_COLOR, character.getColor());
    renderer.setExpressionData(character.body().getExpressionData());
    renderer.setExtraData(ExtraData::of(character));
    renderer.setPositionData(character.body().getPositionData());
    renderer.setExtraPositionData(character.body().getExtraPositionData());
    renderer.getCharacter()->setSilhouette(character.getSilhouette());
    renderer.redraw();
}

/// A change of pose on both sides: the app's redraw, beside posing the art the same way and painting it. Posing alone
/// is reported apart, in `pose_ms` and `pose_cpu_ms`. The app paints the character on two threads at once, and at
/// times the machine slows a thread that runs beside another by about a third, for a second or several, while a thread
/// alone, as the baseline's, runs at its usual speed. So the pairs span several such phases.
void character_redraw(benchmark::State& state)
{
    const auto character = firstOf<Char>();
    const auto poses = twoPoses();
    int turn = 0;
    character->setPose(poses[0], Globals::EXPR_BODY);
    character->updateHash(true);
    DrawCount drawn(*character);
    Pairs pairs(state);
    std::vector<double> posing, posingCpu;
    for (auto _ : state) {
        const Cost measured = costOf([&] {
            for (int index = 0; index < BATCH; ++index) {
                character->setPose(poses[++turn % 2], Globals::EXPR_BODY);
                character->updateHash(true);
                drawn.check();
            }
        });
        const QSize size = character->getTexture()->size();
        const Cost baseline = costOf([&] {
            for (int index = 0; index < BATCH; ++index) {
                character->setPose(poses[++turn % 2], Globals::EXPR_BODY);
                pose(*character);
                benchmark::DoNotOptimize(paintAsDrawn(*character->getRenderer().getCharacter(), size).constBits());
            }
        });
        const Cost posed = costOf([&] {
            for (int index = 0; index < BATCH; ++index) {
                character->setPose(poses[++turn % 2], Globals::EXPR_BODY);
                pose(*character);
            }
        });
        pairs.add(measured / BATCH, baseline / BATCH);
        posing.push_back(posed.wall / BATCH * 1e3);
        posingCpu.push_back(posed.cpu / BATCH * 1e3);
    }
    // The app's own drawing of the last pose, beside the baseline's.
    character->setPose(poses[++turn % 2], Globals::EXPR_BODY);
    character->updateHash(true);
    const TexturePtr texture = character->getTexture();
    if (!sameAsDrawn(
            state, *character,
            differenceOf(texture->image(), paintAsDrawn(*character->getRenderer().getCharacter(), texture->size())))) {
        character->invalidate();
        character->updateHash(true);
        return;
    }
    pairs.report();
    drawn.report(state);
    state.counters["pose_ms"] = median(posing);
    state.counters["pose_cpu_ms"] = median(posingCpu);
    // The placement redraws from its own pose again.
    character->invalidate();
    character->updateHash(true);
}

/// Measures the window's frames, so that they can be kept out of the time of an opening. Showing the drawn textures
/// is the scene graph's work, which the drag figure measures; and how many frames fall into an opening depends on
/// when the window's timer happens to fire while the test's fingers and clock run, one or two.
class Frames {
public:
    Frames()
    {
        auto& window = static_cast<QQuickWindow&>(Window::current()->nativeWindow());
        _starts = QObject::connect(&window, &QQuickWindow::beforeSynchronizing, [this] { _start = now(); });
        _ends = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
            if (!_start)
                return;
            _spent = _spent + (now() - *_start);
            _start.reset();
            ++_count;
        });
    }

    ~Frames()
    {
        QObject::disconnect(_starts);
        QObject::disconnect(_ends);
    }

    /// What the frames have cost so far.
    Cost spent() const { return _spent; }
    int count() const { return _count; }

private:
    QMetaObject::Connection _starts;
    QMetaObject::Connection _ends;
    std::optional<Cost> _start;
    Cost _spent;
    int _count = 0;
};

/// Opens the panel with so many props after closing what is open and emptying the pool, so that every asset is drawn
/// anew; with `withFrames`, the frames that show it count.
Cost openAnew(int props, bool withFrames, Frames& frames)
{
    Crowd& crowd = Crowd::get();
    if (crowd.screen() == SCREEN_EDIT)
        crowd.closePanel();
    AssetPool::getInstance().purge();
    const Cost framesBefore = frames.spent();
    const Cost opening = costOf([&] { crowd.openCrowdedPanel(props); });
    return withFrames ? opening : opening - (frames.spent() - framesBefore);
}

/// Each asset's own art as it was drawn, with the size of its texture; `difference` hears how far the baseline's
/// pixels are from the app's.
std::vector<std::pair<BareArt, QSize>> panelArt(PixelDifference& difference)
{
    std::vector<std::pair<BareArt, QSize>> art;
    Crowd& crowd = crowdInEditor();
    const auto assets = crowd.editor().layers().allAssets();
    // Art that has not been used lately is dropped, and loaded again by the drawing that asks for it.
    for (const AssetPtr& asset : assets) {
        asset->invalidate();
        asset->updateHash(true);
    }
    crowd.pause();
    for (const AssetPtr& asset : assets) {
        // Characters and bubbles share their art with others of their kind: it is drawn for this one again.
        asset->invalidate();
        asset->updateHash(true);
        const TexturePtr texture = asset->getTexture();
        if (!texture)
            continue;
        const VectorNode* node = nullptr;
        if (const auto prop = std::dynamic_pointer_cast<PropSimple>(asset)) {
            if (FlashProp* flash = PropLibrary::getInstance().getAsset(prop->id()))
                node = flash->target().get();
        } else if (const auto character = std::dynamic_pointer_cast<Char>(asset)) {
            node = character->getRenderer().getCharacter().get();
        } else if (std::dynamic_pointer_cast<Dialog>(asset)) {
            node = Dialog::getRenderer().getBubble().get();
        }
        if (!node)
            continue;
        const DrawnPlace place(*node);
        art.emplace_back(BareArt(*node, place.transform, place.fixedLineScale), texture->size());
        QImage image = blank(texture->size());
        art.back().first.paint(image);
        if (asset->getBlurAmount() <= 0 && asset->getGlowAmount() <= 0)
            difference.add(differenceOf(texture->image(), image));
    }
    return art;
}

/// Opening the crowded panel, without the frames that show it, beside painting the panel's background and each
/// asset's own finished art at the size of its texture.
void panel_open(benchmark::State& state)
{
    PixelDifference difference;
    const auto art = panelArt(difference);
    const QSize stage = crowdInEditor().editor().getEditorRect().size().toSize();
    QLinearGradient gradient(0, 0, 0, stage.height());
    gradient.setStops({{0, Qt::white}, {1, Qt::darkCyan}});
    int unmatched = 0;
    for (const auto& [one, size] : art)
        unmatched += one.unmatched();

    Frames frames;
    Pairs pairs(state);
    int framesCounted = 0;
    for (auto _ : state) {
        const int framesBefore = frames.count();
        const Cost measured = openAnew(40, false, frames);
        framesCounted += frames.count() - framesBefore;
        const Cost baseline = costOf([&] {
            QImage background = blank(stage);
            QPainter(&background).fillRect(background.rect(), gradient);
            benchmark::DoNotOptimize(background.constBits());
            for (const auto& [one, size] : art) {
                QImage image = blank(size);
                one.paint(image);
                benchmark::DoNotOptimize(image.constBits());
            }
        });
        pairs.add(measured, baseline);
    }
    state.counters["differing"] = static_cast<double>(difference.differing) / std::max<qsizetype>(1, difference.total);
    state.counters["largest"] = difference.largest;
    if (!difference.same()) {
        state.SkipWithError("the baseline does not give the app's pixels");
        return;
    }
    pairs.report();
    state.counters["assets"] = static_cast<double>(art.size());
    state.counters["unmatched"] = unmatched;
    state.counters["frames"] = static_cast<double>(framesCounted) / static_cast<double>(state.iterations());
}

/// Opening a panel of 400 props beside one of 40, each with the frames that show it.
void panel_growth(benchmark::State& state)
{
    // The app, and so its window, may start only now.
    Crowd::get();
    Frames frames;
    Pairs pairs(state);
    for (auto _ : state) {
        const Cost crowded = openAnew(400, true, frames);
        const Cost usual = openAnew(40, true, frames);
        pairs.add(crowded, usual);
    }
    pairs.report();
}

/// The resume state as it lies on the disk.
QByteArray resumeFile()
{
    QFile resume(Device::storageDirectory() + "/cache/cache-app-state.json");
    resume.open(QIODevice::ReadOnly);
    return resume.readAll();
}

/// How many steps the resume state keeps, wherever in it they lie; -1 without any.
qsizetype undoDepth(const QJsonValue& value)
{
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray()) {
            if (const qsizetype depth = undoDepth(item); depth >= 0)
                return depth;
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object["undoStack"].isArray())
            return object["undoStack"].toArray().size();
        for (const QJsonValue item : object) {
            if (const qsizetype depth = undoDepth(item); depth >= 0)
                return depth;
        }
    }
    return -1;
}

/// The calling thread's page faults and context switches so far.
struct ThreadEvents {
    double minorFaults = 0;
    double majorFaults = 0;
    double waits = 0;
    double preemptions = 0;
};

ThreadEvents threadEvents()
{
    ThreadEvents events;
    QFile stat("/proc/thread-self/stat");
    if (stat.open(QIODevice::ReadOnly)) {
        // The fields after the command's name, which may hold spaces, start with the state.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 9) {
            events.minorFaults = fields[7].toDouble();
            events.majorFaults = fields[9].toDouble();
        }
    }
    QFile status("/proc/thread-self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                events.waits = line.mid(line.indexOf(':') + 1).trimmed().toDouble();
            else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                events.preemptions = line.mid(line.indexOf(':') + 1).trimmed().toDouble();
        }
    }
    return events;
}

/// An undoable move of a prop that leaves so many undo steps, beside writing the resume file that it leaves, as it is,
/// safely. At the full depth each change pushes the oldest step out, and an untimed change goes before it. Below it,
/// the history is started again before each change from the panel as it stands, and the panel has been changed once
/// before, so that a change at either depth does the same apart from the steps that it keeps, and comes after the
/// same work. The change is timed until the worker has written the file, without the moment that it holds a write
/// back: the main thread's time is the change's own, and that of all threads holds the write as well, as the
/// baseline's does.
void edit_commit(benchmark::State& state)
{
    const int props = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    const bool full = depth >= UndoStack::MAX_UNDO;
    Crowd& crowd = Crowd::get();
    if (crowd.screen() == SCREEN_EDIT)
        crowd.closePanel();
    const AssetPtr prop = firstOf<PropSimple>(props);
    int turn = 0;
    const auto move = [&] { crowd.moveTo(prop, prop->position() + QPointF(++turn % 2 ? 1 : -1, 0)); };
    for (int step = 0; step < (full ? UndoStack::MAX_UNDO + 5 : 1); ++step)
        move();
    History& history = crowd.editor().history();
    const auto restart = [&] {
        history.clearUndoStack();
        for (int step = 1; step < depth; ++step)
            history.stackUndo();
        crowd.settle();
    };
    const QString copy = Device::storageDirectory() + "/cache/bench-app-state.json";
    QByteArray bytes;
    // What the rows before wrote is on the disk before this one starts, so that its flushes meet only its own writes.
    FileWriter::wait();
    ::sync();
    Pairs pairs(state);
    ThreadEvents events;
    for (auto _ : state) {
        // Either way the change comes right after the history has taken a step and the app has come to rest, so that
        // the change is timed alone and in the same state of the caches.
        if (full)
            move();
        else
            restart();
        crowd.settle();
        const ThreadEvents before = threadEvents();
        const Cost measured = costOf([&] {
            move();
            FileWriter::wait();
        });
        const ThreadEvents after = threadEvents();
        events.minorFaults += after.minorFaults - before.minorFaults;
        events.majorFaults += after.majorFaults - before.majorFaults;
        events.waits += after.waits - before.waits;
        events.preemptions += after.preemptions - before.preemptions;
        crowd.settle();
        // The file as the worker leaves it.
        FileWriter::wait();
        bytes = resumeFile();
        const Cost baseline = costOf([&] {
            QSaveFile file(copy);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            file.commit();
        });
        pairs.add(measured, baseline);
    }
    pairs.report();
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // What the main thread met in the kernel during a change and the wait for its write, on average.
    const double changes = static_cast<double>(state.iterations());
    state.counters["minflt"] = events.minorFaults / changes;
    state.counters["majflt"] = events.majorFaults / changes;
    state.counters["vcsw"] = events.waits / changes;
    state.counters["ivcsw"] = events.preemptions / changes;
    // The depth as the resume state has it, so that the figure is known to be taken where it says.
    state.counters["depth"] = static_cast<double>(undoDepth(QJsonDocument::fromJson(bytes).object()));
    QFile::remove(copy);
}

/// The main thread's time for a change of the 400-prop panel at the full undo depth beside the same change at depth 2,
/// measured in turn, pair after pair, so that a slow phase of the machine falls on both. Before either, the history
/// is filled to the full depth by untimed changes, and the panel as it stands is pushed once more, after the history
/// has been started again for depth 2; so each change comes after the same work. The full depth's change pushes the
/// oldest step out.
void edit_commit_depth(benchmark::State& state)
{
    Crowd& crowd = Crowd::get();
    if (crowd.screen() == SCREEN_EDIT)
        crowd.closePanel();
    const AssetPtr prop = firstOf<PropSimple>(400);
    History& history = crowd.editor().history();
    int turn = 0;
    const auto move = [&] { crowd.moveTo(prop, prop->position() + QPointF(++turn % 2 ? 1 : -1, 0)); };
    const auto fill = [&] {
        for (int step = 0; step < UndoStack::MAX_UNDO; ++step)
            move();
        crowd.settle();
    };
    Pairs pairs(state);
    const auto timeAt = [&](bool full) {
        fill();
        if (!full)
            history.clearUndoStack();
        history.stackUndo();
        crowd.settle();
        return costOf(move);
    };
    for (auto _ : state) {
        const Cost deep = timeAt(true);
        crowd.settle();
        const Cost shallow = timeAt(false);
        crowd.settle();
        pairs.add(deep, shallow);
    }
    pairs.report();
}

/// Presses on the middle of the first prop in view whose middle no other asset covers, which selects it, and keeps
/// the finger down.
std::pair<AssetPtr, QPointF> grabProp()
{
    Crowd& crowd = crowdInEditor();
    for (const AssetPtr& asset : crowd.editor().layers().allAssets()) {
        if (!std::dynamic_pointer_cast<PropSimple>(asset) || !crowd.editor().inView(*asset))
            continue;
        const QPointF point = asset->boundsIn(stage()).center();
        bool hits = false;
        for (const DisplayObject* hit = stage().hitTest(point); hit && !hits; hit = hit->parent())
            hits = hit == asset.get();
        if (!hits)
            continue;
        crowd.selection().setActive(asset);
        crowd.pause();
        Fingers::press(point);
        Clock::advance(17);
        crowd.settle();
        return {asset, point};
    }
    return {};
}

/// A frame of a drag, the finger moving a prop by 8 pixels, beside a bare scene of the same faces as the app's window
/// shows, flattened, in which the faces that the move changes move as much. Both draw with the software renderer.
void drag_frame(benchmark::State& state)
{
    // The app, and so its window, may start only now.
    crowdInEditor();
    auto& window = static_cast<QQuickWindow&>(Window::current()->nativeWindow());
    BareScene scene(window.size(), window.color());
    const auto [prop, point] = grabProp();
    if (!prop) {
        state.SkipWithError("no prop to drag");
        return;
    }
    const auto dragTo = [&](double offset) {
        Fingers::moveFingers({{0, point + QPointF(offset, 0)}});
        Clock::advance(17);
        waitForFrame(window);
    };
    // Every move counts once the finger has rested; then the scene as the window shows it at either end of a move
    // tells which faces a move changes.
    Clock::advance(DragThreshold::INITIAL_MOVE_TIMEOUT);
    for (int move = 0; move < 2 * BATCH; ++move)
        dragTo(move % 2 ? 0 : 8);
    dragTo(8);
    const auto there = facesOf(window);
    dragTo(0);
    auto back = facesOf(window);
    if (!there || !back || there->size() != back->size()) {
        state.SkipWithError("the window shows what a bare scene cannot");
        Fingers::release();
        return;
    }
    std::vector<std::pair<std::size_t, QTransform>> moved, returned;
    for (std::size_t index = 0; index < back->size(); ++index) {
        if (there->at(index).transform != back->at(index).transform) {
            moved.emplace_back(index, there->at(index).transform);
            returned.emplace_back(index, back->at(index).transform);
        }
    }
    scene.show(std::move(*back));

    double last = prop->x();
    int turn = 0;
    int moves = 0;
    Pairs pairs(state);
    for (auto _ : state) {
        const Cost measured = costOf([&] {
            for (int index = 0; index < BATCH; ++index) {
                dragTo(++turn % 2 ? 8 : 0);
                moves += prop->x() != std::exchange(last, prop->x());
            }
        });
        const Cost baseline = costOf([&] {
            for (int index = 0; index < BATCH; ++index)
                scene.moveAndDraw(++turn % 2 ? moved : returned);
        });
        pairs.add(measured / BATCH, baseline / BATCH);
    }
    // Both show the prop where it was at the start of the drag: how far their frames are apart is reported.
    const QImage shown = window.grabWindow();
    const QImage bare = scene.grab();
    state.counters["faces"] = static_cast<double>(there->size());
    state.counters["moved_faces"] = static_cast<double>(moved.size());
    const PixelDifference difference = differenceOf(shown, bare);
    state.counters["differing"] = static_cast<double>(difference.differing) / std::max<qsizetype>(1, difference.total);
    state.counters["largest"] = difference.largest;
    pairs.report();
    // The share of the touch moves that moved the prop.
    state.counters["moved"] = static_cast<double>(moves) / (static_cast<double>(state.iterations()) * BATCH);
    Fingers::release();
    Crowd::get().pause();
}

void memory_growth(benchmark::State& state)
{
    Crowd& crowd = Crowd::get();
    const auto cycle = [&] {
        if (crowd.screen() == SCREEN_EDIT)
            crowd.closePanel();
        crowd.openCrowdedPanel();
    };
    for (auto _ : state) {
        for (int round = 0; round < 20; ++round)
            cycle();
        const qint64 after20 = residentBytes();
        for (int round = 20; round < 200; ++round)
            cycle();
        state.counters["after20"] = static_cast<double>(after20);
        state.counters["after200"] = static_cast<double>(residentBytes());
    }
    crowd.closePanel();
}

/// Resident memory with the comic's grid shown, and with the crowded panel open, before any larger panel has been.
void resident(benchmark::State& state)
{
    Crowd& crowd = Crowd::get();
    for (auto _ : state) {
        if (crowd.screen() == SCREEN_EDIT)
            crowd.closePanel();
        state.counters["grid"] = static_cast<double>(residentBytes());
        crowdInEditor();
        state.counters["crowded"] = static_cast<double>(residentBytes());
    }
}

/// The figure `edit_commit` is taken from the change at this many props and the full undo depth. Its row takes four
/// times the pairs of the others, so that a slow phase of the machine or of its disk, which may last seconds, covers
/// fewer than half of them.
constexpr int REPORTED_PROPS = 40;

/// The other rows: each number of props at undo depths 2 and the full one.
void otherCommitRows(benchmark::internal::Benchmark* rows)
{
    for (const int props : {10, 40, 100, 400})
        for (const int depth : {2, UndoStack::MAX_UNDO})
            if (props != REPORTED_PROPS || depth != UndoStack::MAX_UNDO)
                rows->Args({props, depth});
}

} // namespace
} // namespace korvel

using namespace korvel;

BENCHMARK(resident)->Name("resident")->Iterations(1);
BENCHMARK(prop_redraw)->Name("prop_redraw")->Iterations(40)->UseManualTime();
BENCHMARK(bubble_redraw)->Name("bubble_redraw")->Iterations(40)->UseManualTime();
BENCHMARK(character_redraw)->Name("character_redraw")->Iterations(301)->UseManualTime();
BENCHMARK(drag_frame)->Name("drag_frame")->Iterations(40)->UseManualTime();
BENCHMARK(panel_open)->Name("panel_open")->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(panel_growth)->Name("panel_growth")->Iterations(31)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(edit_commit)
    ->Name("edit_commit")
    ->Apply(otherCommitRows)
    ->Iterations(241)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(edit_commit)
    ->Name("edit_commit")
    ->Args({REPORTED_PROPS, UndoStack::MAX_UNDO})
    ->Iterations(961)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(edit_commit_depth)->Name("edit_commit_depth")->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(memory_growth)->Name("memory_growth")->Iterations(1)->Unit(benchmark::kSecond);
