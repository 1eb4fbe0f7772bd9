/*
 * Walks the node tree of the running screen and collects the texts that lack a glyph in their font
 * or run off its sides. Each language gets its own run of the two tours, which bring up screens
 * and panels and call expectWellLettered at every stop. The constructor sets the language and
 * restarts, so a tour begins in that language. A separate test checks that the font cache cuts
 * overlong text to a given width.
 */
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/KeyBoardLayer.h"
#include "Classes/Panels/ResultLayer.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/TitleScene.h"
#include "Tests/Support/GameTest.h"

namespace {

/// Every text that each screen and panel shows, in each language, has its letters in the fonts, so that none is drawn
/// as a box, and stays on the screen.
class Lettering : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The language has to be in the platform before the restart, because the game that is already
    // running was started without it.
    Lettering() {
        platform.language = Language{GetParam()};
        restart();
    }

    /// The texts on the running screen that lack a letter or run off it.
    static std::vector<std::string> faults() {
        std::vector<std::string> faults;
        visit(*director().stage().getRunningScene(), faults);
        return faults;
    }

    static void visit(const Node& node, std::vector<std::string>& faults) {
        // A hidden node ends the walk for its whole branch, so texts below it are not reported
        // even if they are marked visible themselves.
        if (!node.isVisible()) return;
        // The title label gets only the check for glyphs here; the check against the screen's
        // edges is made for Text nodes that the walk itself meets.
        if (const auto* button = dynamic_cast<const Button*>(&node)) check(*button->getTitleLabel(), faults);
        if (const auto* text = dynamic_cast<const Text*>(&node); text && isSeen(*text)) {
            check(*text, faults);
            const Rect box = text->getScreenBox();
            // Only the left and right edges count. A box from x 600 with width 50 ends at 650 and
            // is reported on a screen 640 wide.
            if (box.origin.x < 0 || box.origin.x + box.size.width > director().getWinSize().width) {
                faults.push_back(text->getString() + " runs off the screen");
            }
        }
        for (const Node* child : node.getChildren()) visit(*child, faults);
    }

    static void check(const Text& text, std::vector<std::string>& faults) {
        for (const std::string_view letter : utf8::letters(text.getString())) {
            const char32_t point = utf8::codePoint(letter);
            // Line breaks and spaces draw nothing, so a font without glyphs for them is no fault.
            if (point == U'\n' || point == U' ') continue;
            if (!director().fonts().hasGlyph(text.getFont().file, point)) {
                faults.push_back(text.getString() + " lacks " + std::string(letter));
                // One missing letter is enough: the text is reported once per check, with the
                // first letter that it lacks.
                return;
            }
        }
    }

    // This expects and does not assert, so a fault at one stop still lets the tour go on to the
    // later ones.
    void expectWellLettered(const std::string& where) { EXPECT_THAT(faults(), testing::IsEmpty()) << where; }
};

TEST_P(Lettering, InTheTitleTheOpeningAndTheRoomsPanels) {
    play("wait 8");
    dynamic_cast<TitleScene*>(currentLayer())->showFrameLayer();
    play("wait 1.1");
    expectWellLettered("title");
    play("tap FrameLayer/frame/No; tap TitleScene/fade; wait 12");
    expectWellLettered("opening");

    currentLayer()->addChild(KeyBoardLayer::create());
    play("open MemoLayer; settle; tap MemoLayer/obj/label; type 10 7 5; wait 0.5");
    expectWellLettered("notes pad and keypad");
    play("tap MemoLayer/close; settle; tap MemoLayer/obj/close; settle");

    for (const std::string panel :
         {"TutorialLayer", "MenuLayer", "SettingLayer", "HintViewLayer", "ItemViewLayer", "LineAt", "FrameLayer"}) {
        play("open " + panel + "; wait 3");
        expectWellLettered(panel);
    }
}

TEST_P(Lettering, OnTheClearScreenAndItsPanels) {
    play("given done 2001; open ClearScene; wait 13; tap ClearScene/sentence; wait 0.5");
    expectWellLettered("continue overlay");

    auto* clear = dynamic_cast<ClearScene*>(currentLayer());
    clear->localize();
    clear->showNextLayer();
    auto* result = ResultLayer::create();
    clear->addChild(result);
    result->show();
    play("wait 4.5");
    expectWellLettered("collectible dialog and results");
    play("tap FrameLayer/frame/Yes; tap ResultLayer/skip; wait 0.5");
    expectWellLettered("question to skip the results");
}

INSTANTIATE_TEST_SUITE_P(, Lettering,
                         testing::Values(static_cast<int>(Language::ENGLISH), static_cast<int>(Language::KOREAN),
                                         static_cast<int>(Language::JAPANESE)));

using LongLines = GameTest;

TEST_F(LongLines, AreCutToTheWidestPictureThatTheRendererCanMake) {
    play("wait 0.1");
    FontCache& fonts = director().fonts();
    const Font font{Constants::Font::OSAKA_MONO, 35};
    constexpr int WIDEST = 2048;
    // A saved hint of megabytes once asked for a picture tens of millions of pixels wide; this one would be millions.
    const Image cut = fonts.rasterise(std::string(200'000, 'W'), font, WIDEST);
    EXPECT_LE(cut.width, WIDEST);
    // The cut must not throw away more than it needs to: with a limit of 2048 and size 35, the
    // picture has to be wider than 2013.
    EXPECT_GT(cut.width, WIDEST - font.size);
    const std::string hint = "Look under the heap in the sandbox.";
    // The second limit, 2048 * 2048 = 4194304, is far beyond this sentence, so equal widths show
    // that the usual limit leaves a normal hint whole.
    EXPECT_EQ(fonts.rasterise(hint, font, WIDEST).width, fonts.rasterise(hint, font, WIDEST * WIDEST).width);
}

}  // namespace
