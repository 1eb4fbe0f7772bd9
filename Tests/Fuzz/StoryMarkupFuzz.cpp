// Feeds the story page a piece of text with its mark-up, and reveals it letter by letter and a page at a time, as the
// story text box does.

#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/PageLayer.h"
#include "Tests/Fuzz/FuzzedGame.h"

namespace {

using fuzzing::require;

std::size_t letterCount(const PageLayer& piece) {
    std::size_t count = 0;
    for (const auto& page : piece.getLabel()) count += page.size();
    return count;
}

/// Taps through the piece: one letter a tick, and a tap, which shows the rest of the page, every `tapEvery` letters.
void reveal(PageLayer& piece, std::size_t tapEvery) {
    // Each letter and each page end is a tick, and a tap may stand in for any of them.
    const std::size_t mostTicks = letterCount(piece) + piece.getLabel().size() + 1;
    std::size_t ticks = 0;
    for (; ticks < mostTicks && !piece.isFinishAnimete(); ++ticks) {
        tapEvery&& ticks % tapEvery == tapEvery - 1 ? piece.runAnimationAll() : piece.runAnimation();
    }
    require(piece.isFinishAnimete(), "every piece comes to its end");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::FuzzedGame::player();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Player& game = fuzzing::FuzzedGame::player();
    {
        const RefPtr<PageLayer> piece = PageLayer::createWithText(fuzzing::bytesOf(data, size), "");
        require(piece != nullptr, "a page is had for any text at all");
        currentLayer()->addChild(piece);
        reveal(*piece, 0);
        piece->reset();
        reveal(*piece, 3);
        piece->reset();
        reveal(*piece, 1);
        game.step();
        piece->removeFromParent();
    }
    game.step();
    return 0;
}
