// Each figure is measured beside its baseline, the least work that gives the same output, in the same run.

#include "BarePainter.h"
#include "Crowd.h"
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
#include "editor/surface/PanelBackground.h"
#include "editor/surface/PanelLayers.h"
#include "graphics/Palette.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Device.h"
#include "runtime/display/Image.h"
#include "runtime/display/Window.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSaveFile>

#include <benchmark/benchmark.h>

namespace korvel {
namespace {

/// The crowded panel, open in the editor.
Crowd& crowdInEditor()
{
    Crowd& crowd = Crowd::get();
    if (crowd.screen() != SCREEN_EDIT || crowd.editor().layers().allAssets().size() < 40)
        crowd.openCrowdedPanel();
    crowd.selection().setActive(nullptr);
    crowd.settle();
    return crowd;
}

template <class T>
std::shared_ptr<T> firstOf()
{
    for (const AssetPtr& asset : crowdInEditor().editor().layers().allAssets()) {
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

/// Paints a tree at the size of a texture, as the baselines do.
void paintAtSize(const VectorNode& node, QSize size)
{
    QImage image = blank(size);
    paintBare(node, image, fitInto(node, size));
    benchmark::DoNotOptimize(image.constBits());
}

/// Counts the drawings of an asset by the textures that it shows, so that a figure is known to include them.
class DrawCount {
public:
    explicit DrawCount(const Asset& asset) : _asset(asset), _shown(asset.getTexture()) {}

    void check()
    {
        const TexturePtr texture = _asset.getTexture();
        _count += texture != _shown;
        _shown = texture;
    }

    /// The share of the iterations that drew.
    void report(benchmark::State& state) const
    {
        state.counters["drawn"] =
            static_cast<double>(_count) / std::max<double>(1, static_cast<double>(state.iterations()));
    }

private:
    const Asset& _asset;
    TexturePtr _shown;
    int _count = 0;
};

const int COLORS[] = {Palette::BLACK_ID, Palette::WHITE_ID};

/// Changes the first colour of the first asset of a kind in view back and forth, and redraws it at once each time.
template <class T>
void recolour_korvel(benchmark::State& state)
{
    const auto asset = firstOf<T>();
    int turn = 0;
    DrawCount drawn(*asset);
    for (auto _ : state) {
        asset->setColor(0, COLORS[++turn % 2]);
        asset->updateHash(true);
        drawn.check();
    }
    drawn.report(state);
}

void prop_redraw_baseline(benchmark::State& state)
{
    const auto prop = firstOf<PropSimple>();
    const VectorClip& clip = *PropLibrary::getInstance().getAsset(prop->id())->target();
    const QSize size = prop->getTexture()->size();
    for (auto _ : state)
        paintAtSize(clip, size);
}

void bubble_redraw_baseline(benchmark::State& state)
{
    const auto bubble = firstOf<Dialog>();
    bubble->updateHash(true);
    const VectorClip& clip = *Dialog::getRenderer().getBubble();
    const QSize size = bubble->getTexture()->size();
    for (auto _ : state)
        paintAtSize(clip, size);
}

std::vector<Value> twoPoses()
{
    const auto poses =
        Pose::getList(Globals::POOL_PRESET, Globals::TARGET_CHARACTER, Globals::HUMAN, Globals::EXPR_BODY);
    return {Pose::getPose(poses.front())->getPoseData(), Pose::getPose(poses.back())->getPoseData()};
}

void character_redraw_korvel(benchmark::State& state)
{
    const auto character = firstOf<Char>();
    const auto poses = twoPoses();
    int turn = 0;
    DrawCount drawn(*character);
    for (auto _ : state) {
        character->setPose(poses[++turn % 2], Globals::EXPR_BODY);
        character->updateHash(true);
        drawn.check();
    }
    drawn.report(state);
}

void character_redraw_baseline(benchmark::State& state)
{
    const auto character = firstOf<Char>();
    character->setPose(twoPoses()[0], Globals::EXPR_BODY);
    character->updateHash(true);
    const VectorClip& clip = *character->getRenderer().getCharacter();
    const QSize size = character->getTexture()->size();
    for (auto _ : state)
        paintAtSize(clip, size);
}

/// Keeps the window's frames out of the time of an opening, and counts them apart. Showing the drawn textures is the
/// scene graph's work, which the drag figure measures; and how many frames fall into an opening depends on when the
/// window's timer happens to fire while the test's fingers and clock run, one or two.
class FramesApart {
public:
    explicit FramesApart(benchmark::State& state) : _state(state)
    {
        auto& window = static_cast<QQuickWindow&>(Window::current()->nativeWindow());
        _starts = QObject::connect(&window, &QQuickWindow::beforeSynchronizing, [this] {
            if (!_counting)
                return;
            _state.PauseTiming();
            _frame.start();
        });
        _ends = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
            if (!_counting || !_frame.isValid())
                return;
            _nanoseconds += _frame.nsecsElapsed();
            _frame.invalidate();
            ++_count;
            _state.ResumeTiming();
        });
    }

    ~FramesApart()
    {
        QObject::disconnect(_starts);
        QObject::disconnect(_ends);
    }

    /// Only while the benchmark's timer runs.
    void count(bool counting) { _counting = counting; }

    void report()
    {
        const auto iterations = std::max<double>(1, static_cast<double>(_state.iterations()));
        _state.counters["frames"] = _count / iterations;
        _state.counters["frame_ms"] = static_cast<double>(_nanoseconds) / 1e6 / iterations;
    }

private:
    benchmark::State& _state;
    QMetaObject::Connection _starts;
    QMetaObject::Connection _ends;
    QElapsedTimer _frame;
    bool _counting = false;
    int _count = 0;
    qint64 _nanoseconds = 0;
};

void panel_open_korvel(benchmark::State& state)
{
    Crowd& crowd = Crowd::get();
    FramesApart frames(state);
    for (auto _ : state) {
        state.PauseTiming();
        if (crowd.screen() == SCREEN_EDIT)
            crowd.closePanel();
        // Nothing drawn before may be taken from the pool: every asset is drawn anew.
        AssetPool::getInstance().purge();
        state.ResumeTiming();
        frames.count(true);
        crowd.openCrowdedPanel(static_cast<int>(state.range(0)));
        frames.count(false);
    }
    frames.report();
    state.counters["assets"] = static_cast<double>(crowd.editor().layers().allAssets().size());
}

/// What the open panel's assets are drawn from, at the sizes of their textures.
std::vector<std::pair<const VectorNode*, QSize>> panelArt()
{
    std::vector<std::pair<const VectorNode*, QSize>> art;
    for (const AssetPtr& asset : crowdInEditor().editor().layers().allAssets()) {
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
        if (node)
            art.emplace_back(node, texture->size());
    }
    return art;
}

void panel_open_baseline(benchmark::State& state)
{
    const auto art = panelArt();
    const QSize stage = crowdInEditor().editor().getEditorRect().size().toSize();
    QLinearGradient gradient(0, 0, 0, stage.height());
    gradient.setStops({{0, Qt::white}, {1, Qt::darkCyan}});
    for (auto _ : state) {
        QImage background = blank(stage);
        QPainter(&background).fillRect(background.rect(), gradient);
        benchmark::DoNotOptimize(background.constBits());
        for (const auto& [node, size] : art)
            paintAtSize(*node, size);
    }
    state.counters["assets"] = static_cast<double>(art.size());
}

/// Fills the undo stack, so that every change from now on pushes the oldest out and the resume file has its full size.
AssetPtr fillUndoStack()
{
    Crowd& crowd = crowdInEditor();
    const AssetPtr prop = firstOf<PropSimple>();
    for (int step = 0; step < 30; ++step)
        crowd.moveTo(prop, prop->position() + QPointF(step % 2 ? 1 : -1, 0));
    return prop;
}

void edit_commit_korvel(benchmark::State& state)
{
    Crowd& crowd = crowdInEditor();
    const AssetPtr prop = fillUndoStack();
    int turn = 0;
    for (auto _ : state)
        crowd.moveTo(prop, prop->position() + QPointF(++turn % 2 ? 1 : -1, 0));
}

void edit_commit_baseline(benchmark::State& state)
{
    fillUndoStack();
    const QString path = Device::storageDirectory() + "/cache/cache-app-state.json";
    QFile resume(path);
    resume.open(QIODevice::ReadOnly);
    const QByteArray bytes = resume.readAll();
    const QString copy = path + ".bench";
    for (auto _ : state) {
        QSaveFile file(copy);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    QFile::remove(copy);
}

/// Presses on the middle of a prop, which selects it, and keeps the finger down.
std::pair<AssetPtr, QPointF> grabProp()
{
    Crowd& crowd = crowdInEditor();
    const AssetPtr prop = firstOf<PropSimple>();
    crowd.selection().setActive(prop);
    crowd.pause();
    const QPointF point = prop->boundsIn(stage()).center();
    Fingers::press(point);
    Clock::advance(17);
    crowd.settle();
    return {prop, point};
}

void drag_frame_korvel(benchmark::State& state)
{
    // The app, and so its window, may start only now.
    const auto [prop, point] = grabProp();
    auto& window = static_cast<QQuickWindow&>(Window::current()->nativeWindow());
    double last = prop->x();
    int turn = 0;
    int moves = 0;
    for (auto _ : state) {
        Fingers::moveFingers({{0, point + QPointF(++turn % 2 ? 8 : 0, 0)}});
        Clock::advance(17);
        waitForFrame(window);
        moves += prop->x() != std::exchange(last, prop->x());
    }
    // The share of the touch moves that moved the prop.
    state.counters["moved"] = static_cast<double>(moves) / std::max(turn, 1);
    Fingers::release();
    Crowd::get().pause();
}

void drag_frame_baseline(benchmark::State& state)
{
    // The same textures in the same rectangles: the panel's background under the assets, and the prop that the finger
    // drags moved, since the area that a frame paints again depends on its size.
    std::vector<std::pair<QImage, QRectF>> pictures;
    for (const auto& child : crowdInEditor().editor().background().children()) {
        const auto* image = dynamic_cast<const Image*>(child.get());
        if (image && image->texture())
            pictures.emplace_back(image->texture()->image(), image->boundsIn(stage()));
    }
    const AssetPtr dragged = firstOf<PropSimple>();
    std::size_t moved = 0;
    for (const AssetPtr& asset : crowdInEditor().editor().layers().allAssets()) {
        if (const TexturePtr texture = asset->getTexture()) {
            if (asset == dragged)
                moved = pictures.size();
            pictures.emplace_back(texture->image(), asset->boundsIn(stage()));
        }
    }
    BareScene scene(Window::current()->size(), pictures);
    const QPointF start = pictures.at(moved).second.topLeft();
    int turn = 0;
    for (auto _ : state)
        scene.moveAndDraw(moved, start + QPointF(++turn % 2 ? 8 : 0, 0));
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

void crowded_panel_memory(benchmark::State& state)
{
    for (auto _ : state)
        crowdInEditor();
    state.counters["resident"] = static_cast<double>(residentBytes());
}

} // namespace
} // namespace korvel

using namespace korvel;

BENCHMARK(recolour_korvel<PropSimple>)->Name("prop_redraw/korvel");
BENCHMARK(prop_redraw_baseline)->Name("prop_redraw/baseline");
BENCHMARK(recolour_korvel<Dialog>)->Name("bubble_redraw/korvel");
BENCHMARK(bubble_redraw_baseline)->Name("bubble_redraw/baseline");
BENCHMARK(character_redraw_korvel)->Name("character_redraw/korvel");
BENCHMARK(character_redraw_baseline)->Name("character_redraw/baseline");
BENCHMARK(edit_commit_korvel)->Name("edit_commit/korvel");
BENCHMARK(edit_commit_baseline)->Name("edit_commit/baseline");
BENCHMARK(drag_frame_korvel)->Name("drag_frame/korvel");
BENCHMARK(drag_frame_baseline)->Name("drag_frame/baseline");
BENCHMARK(panel_open_korvel)->Name("panel_open/korvel")->Arg(40)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(panel_open_baseline)->Name("panel_open/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(panel_open_korvel)->Name("panel_growth")->Arg(40)->Arg(400)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(crowded_panel_memory)->Name("crowded_panel_memory")->Iterations(1);
BENCHMARK(memory_growth)->Name("memory_growth")->Iterations(1)->Unit(benchmark::kSecond);
