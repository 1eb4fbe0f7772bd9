/*
 * Plays the game by feeding touches to the engine and running it one simulated 1/60 s frame at a
 * time. The constructor wraps the platform's audio, files and clock, so that sounds and saves are
 * noted in state shared with the player while the game runs. Progress is laid out with `given`
 * before `launch`; after that, touches and waits all come down to `step`, which applies the input,
 * ticks the engine and draws if the mode asks for it. `settle` and `findPointToTap` rest on the
 * dispatcher's current candidates, so their answers hold just for the frame in which they are
 * asked.
 */
#include "Tools/ScriptPlayer/Player.h"

#include <algorithm>

#include "Classes/App/GameApplication.h"
#include "Classes/App/Launch.h"
#include "Classes/Common/Common.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/ItemListLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ObjectLayer.h"
#include "Engine/Input/WindowEvents.h"
#include "Tools/ScriptPlayer/Screen.h"

namespace {

/// One block often ends a frame or two before the next begins.
constexpr int FREE_FRAMES_TO_SETTLE = 3;

/// Notes the name of every sound on its way to another output.
class Listener : public AudioOutput {
public:
    // The list is shared with the player, which reads and clears it while the engine owns this
    // output.
    Listener(std::shared_ptr<AudioOutput> output, std::shared_ptr<std::vector<std::string>> heard)
        : output(std::move(output)), heard(std::move(heard)) {}

    void willPlay(Mixer& mixer, const std::string& fileName) override {
        heard->push_back(fileName);
        output->willPlay(mixer, fileName);
    }
    void advance(Mixer& mixer, float seconds) override { output->advance(mixer, seconds); }
    void setSuspended(bool suspended) override { output->setSuspended(suspended); }
    void close() override { output->close(); }

private:
    std::shared_ptr<AudioOutput> output;
    std::shared_ptr<std::vector<std::string>> heard;
};

/// Counts the files written whole, which is how progress is saved, on their way to another disk.
class SaveCounter : public FileSystem {
public:
    SaveCounter(std::shared_ptr<FileSystem> disk, std::shared_ptr<int> saves)
        : disk(std::move(disk)), saves(std::move(saves)) {}

    bool exists(const Path& path) override { return disk->exists(path); }
    std::optional<std::string> read(const Path& path) override { return disk->read(path); }
    std::optional<Facts> inspect(const Path& path) override { return disk->inspect(path); }
    std::optional<Facts> inspectEntry(const Path& path) override { return disk->inspectEntry(path); }
    int openForReading(const Path& path) override { return disk->openForReading(path); }
    std::optional<Facts> inspectOpened(int descriptor) override { return disk->inspectOpened(descriptor); }
    long readSome(int descriptor, std::span<char> into) override { return disk->readSome(descriptor, into); }
    bool makeDirectories(const Path& path) override { return disk->makeDirectories(path); }
    int create(const Path& path) override { return disk->create(path); }
    long write(int descriptor, std::string_view bytes) override { return disk->write(descriptor, bytes); }
    bool sync(int descriptor) override { return disk->sync(descriptor); }
    bool close(int descriptor) override { return disk->close(descriptor); }
    // Renames are what is counted; `moveAside` and the plain writes pass through without touching
    // the count.
    bool rename(const Path& from, const Path& to) override {
        ++*saves;
        return disk->rename(from, to);
    }
    bool moveAside(const Path& from, const Path& to) override { return disk->moveAside(from, to); }
    bool syncDirectory(const Path& path) override { return disk->syncDirectory(path); }
    bool remove(const Path& path) override { return disk->remove(path); }

private:
    std::shared_ptr<FileSystem> disk;
    std::shared_ptr<int> saves;
};

// Wraps the outputs already in the platform rather than replacing them, so the real ones still do
// the work.
Platform simulate(Platform platform, std::shared_ptr<std::vector<std::string>> heard, std::shared_ptr<int> saves) {
    platform.audio = std::make_shared<Listener>(platform.audio, std::move(heard));
    platform.files = std::make_shared<SaveCounter>(platform.files, std::move(saves));
    // The old clock is read once, here, and from then on the time of day moves with the engine's
    // time. A wait that takes a moment to simulate therefore passes in full for the game.
    platform.wallClock = [start = platform.wallClock()] { return start + director().getTime(); };
    return platform;
}

Window::Mode windowModeFor(Player::Drawing drawing) {
    if (drawing == Player::Drawing::ON_REQUEST) return Window::Mode::OFFSCREEN;
    return drawing == Player::Drawing::EVERY_FRAME ? Window::Mode::EXACT : Window::Mode::FITTED;
}

// All four must hold: the buttons are hidden, actions are still running, the opening has been seen
// and no tutorial layer is up. Without this check `settle` could stop while the header is still on
// its way back.
bool isHeaderStillToReturn(const GameScene& screen) {
    return !screen.areButtonsShown() && screen.hasActions() && isDone(ConditionType::OPENING_SEEN) &&
           !GameManager::getInstance()->isTutorialLayer();
}

}  // namespace

// `heard` and `saves` are declared ahead of `engine` in the class, so they exist by the time
// `simulate` hands them on. Keep that order. A log path is dropped unless every frame is drawn.
Player::Player(Platform platform, Drawing drawing, const std::filesystem::path& frameLog)
    : drawing(drawing),
      frameLog(drawing == Drawing::EVERY_FRAME ? frameLog : std::filesystem::path()),
      engine(simulate(std::move(platform), heard, saves), std::make_unique<GameApplication>()),
      loop(requestClose) {
    engine.setView(GameApplication::createView(windowModeFor(drawing)));
    if (drawing != Drawing::ON_REQUEST && !engine.getView()->getRenderer()) throw Unexpected("a display", "none");
}

void Player::given(const Callback& layOutProgress) {
    if (launched) throw Unexpected("every \"given\" before the first command", "one after it");
    // The search paths are added at the first call alone, however many follow.
    if (!std::exchange(hasGivens, true)) GameApplication::addSearchPaths();
    layOutProgress();
}

// Can be called before any command, since calls after the first return at once.
void Player::launch() {
    if (std::exchange(launched, true)) return;
    // Laid-out progress is saved before the application starts up, and left alone if nothing was
    // laid out.
    if (hasGivens) CsvManager::getInstance()->saveAll();
    engine.application()->applicationDidFinishLaunching();
    step();
}

void Player::handOver() {
    launch();
    loop.run();
}

// In real time the main loop runs the frame; otherwise the engine is ticked by exactly `FRAME`,
// however long that takes. Once a real-time engine has ended, its steps take the second way too,
// but draw nothing.
void Player::step(const Callback& input) {
    if (drawing == Drawing::REAL_TIME && !engine.hasEnded()) {
        if (input) input();
        return loop.runFrame(FRAME);
    }
    frameLog.beginFrame();
    // Both counts are taken before the input, so that a close-up or save caused by the touch
    // itself belongs to this frame.
    const std::size_t closeUps = frameLog ? countCloseUps() : 0;
    const int savesBefore = *saves;
    if (input) input();
    engine.tick(FRAME);
    if (drawing != Drawing::EVERY_FRAME || !engine.isAnimating()) return;
    dispatchWindowEvents(requestClose);
    engine.draw();
    frameLog.endWork();
    engine.getView()->present();
    if (frameLog) frameLog.presented(describeFrame(closeUps, savesBefore));
}

// Joins what changed, so a frame may give "opened", a class, "saved" and a screen's class, or
// nothing. `lastScreen` starts empty, so the first screen is noted as well.
std::string Player::describeFrame(std::size_t closeUpsBefore, int savesBefore) {
    std::vector<std::string> notes;
    if (countCloseUps() > closeUpsBefore) notes.push_back("opened " + topLayerName());
    if (*saves > savesBefore) notes.emplace_back("saved");
    if (std::string screen = screenName(); screen != std::exchange(lastScreen, screen)) notes.push_back(screen);
    return Tarn::Common::joinStrings(notes, " ");
}

std::size_t Player::countCloseUps() {
    const GameScene* screen = GameScene::current();
    const std::size_t itemViews = GameManager::getInstance()->isItemViewLayer() ? 1 : 0;
    return screen ? screen->getObjectLayers().size() + itemViews : itemViews;
}

// Rounds to whole frames: 0.5 s gives 30, 0.01 s gives 1 and 0.005 s gives none.
void Player::wait(double seconds) {
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) step();
}

bool Player::isInputFree() {
    const auto candidates = director().touches().getCandidates();
    // The first candidate decides: if it lies at the blocker's height or above, nothing below it
    // counts.
    if (candidates.empty() || candidates.front().globalZOrder >= ZOrder::INPUT_BLOCKER) return false;
    if (const auto* screen = GameScene::current()) return !screen->isTouchBlocked() && !isHeaderStillToReturn(*screen);
    // Outside a game screen there are no such flags to ask, so one shown, enabled widget is
    // enough.
    return std::ranges::any_of(candidates, [](const auto& candidate) {
        const auto* widget = dynamic_cast<const Widget*>(candidate.node.get());
        return widget && widget->isTouchEnabled() && widget->isShown();
    });
}

// Needs three free frames in a row, so free, free, blocked, free, free, free takes six steps. Even
// with input free from the start it runs three. The limit of 30 s is 1800 frames.
void Player::settle() {
    int freeFrames = 0;
    for (long frame = 0; freeFrames < FREE_FRAMES_TO_SETTLE; ++frame) {
        if (frame > std::lround(LONGEST_BLOCK / FRAME)) throw Unexpected("free input", "it still blocked after 30 s");
        step();
        freeFrames = isInputFree() ? freeFrames + 1 : 0;
    }
}

void Player::press(Vec2 point, TouchDispatcher::FingerId finger) {
    // Cleared before the frame runs, so that sounds started by this very touch are kept.
    heard->clear();
    // The point is remembered per finger, because `release` is given none and lifts the finger
    // where it last was.
    step([&] { engine.touches().press(finger, fingers[finger] = point); });
}

void Player::move(Vec2 point, TouchDispatcher::FingerId finger) {
    step([&] { engine.touches().move(finger, fingers[finger] = point); });
}

void Player::release(TouchDispatcher::FingerId finger) {
    step([&] { engine.touches().release(finger, fingers[finger]); });
}

// Takes two frames, one for each half of the touch.
void Player::tap(Vec2 point) {
    press(point);
    release();
}

void Player::tap(Node& node) {
    const auto point = findPointToTap(node);
    if (!point) throw Unexpected("a touch to reach " + SceneFile::pathOf(node), explainUntouchable(node));
    tap(*point);
}

void Player::tap(const std::string& path) {
    tap(requireNode(path));
}

Widget& Player::slotOf(ItemType item) {
    const ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
    Widget* slot = bar ? bar->findSlot(item) : nullptr;
    if (!slot) throw Unexpected("item " + Tarn::Common::to_string(item) + " in the bar", "no slot that holds it");
    return *slot;
}

// The slot is looked up first, so an item missing from the bar throws whatever is selected.
void Player::select(ItemType item) {
    Widget& slot = slotOf(item);
    if (selectedItem() != item) tap(slot);
}

void Player::inspect(ItemType item) {
    select(item);
    // The slot is looked up again, as `select` may have run frames in between. An unselected item
    // gets two taps in all, a selected one gets one.
    tap(slotOf(item));
}

bool Player::hasHeard(const std::string& file) const {
    return std::ranges::count(*heard, file) > 0;
}

Image Player::screenshot() {
    Renderer* renderer = engine.getView()->getRenderer();
    if (!renderer) throw Unexpected("a renderer", "none");
    // Drawn afresh, since in `ON_REQUEST` mode no step has drawn anything to capture.
    engine.draw();
    return renderer->capture();
}
