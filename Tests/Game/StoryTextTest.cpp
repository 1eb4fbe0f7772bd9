/*
 * Checks how story text is cut into pages of letters and how it is revealed. A piece is put on the
 * room's layer and read back letter by letter, or it is run to its end by ticks, by taps or inside
 * a text box. The letters' opacity then tells whether the whole piece is shown.
 */
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/SentenceLayer.h"
#include "Tests/Support/GameTest.h"

namespace {

using Pages = std::vector<std::vector<std::string>>;

class StoryText : public GameTest {
protected:
    StoryText() { enterRoom(); }

    PageLayer* showPiece(const std::string& text) {
        PageLayer* piece = PageLayer::createWithText(text, "");
        currentLayer()->addChild(piece);
        return piece;
    }

    static Pages lettersOf(const PageLayer& piece) {
        Pages pages;
        for (const auto& page : piece.getLabel()) {
            auto& letters = pages.emplace_back();
            for (const Text* letter : page) letters.push_back(letter->getString());
        }
        return pages;
    }

    static bool allShown(const PageLayer& piece) {
        // A piece without letters counts as shown, which the empty text relies on.
        for (const auto& page : piece.getLabel()) {
            for (const Text* letter : page) {
                if (letter->getOpacity() != OPAQUE) return false;
            }
        }
        return true;
    }
};

TEST_F(StoryText, PagesEndAtSentencesAndLettersStayWhole) {
    // A page ends right after the full stop, so a closing bracket or a space begins the next one,
    // while a line break there is dropped. The tag of a known colour is taken out; that of an
    // unknown one loses just its dollar signs.
    const struct {
        std::string text;
        Pages pages;
    } cases[] = {
        {"Hi.\nYo.", {{"H", "i", "."}, {"Y", "o", "."}}},
        {"「はい。」", {{"「", "は", "い", "。"}, {"」"}}},
        {"Café 𝄞.", {{"C", "a", "f", "é", " ", "𝄞", "."}}},
        {"$color:Red$Fire.", {{"F", "i", "r", "e", "."}}},
        {"$color:Pink$x.", {{"c", "o", "l", "o", "r", ":", "P", "i", "n", "k", "x", "."}}},
        {"Said so. And then",
         {{"S", "a", "i", "d", " ", "s", "o", "."}, {" ", "A", "n", "d", " ", "t", "h", "e", "n"}}},
    };
    for (const auto& [text, pages] : cases) EXPECT_EQ(lettersOf(*showPiece(text)), pages) << text;

    const auto red = showPiece("$color:Red$Fire.")->getLabel();
    EXPECT_EQ(red[0][0]->getColor(), Color::RED);
}

TEST_F(StoryText, APieceOfOddShapeIsRevealedWholeAndFinishes) {
    for (const std::string text : {"No end", "One. Two. Three.", "One.\nTwo. Three", ""}) {
        PageLayer* typed = showPiece(text);
        // The bound turns a reveal that does not finish into a failure instead of a hang. The
        // longest text has 16 characters, so 100 ticks are plenty.
        for (int tick = 0; tick < 100 && !typed->isFinishAnimete(); ++tick) typed->runAnimation();
        EXPECT_TRUE(typed->isFinishAnimete()) << text;
        EXPECT_TRUE(allShown(*typed)) << text;

        PageLayer* hurried = showPiece(text);
        for (int tap = 0; tap < 10 && !hurried->isFinishAnimete(); ++tap) hurried->runAnimationAll();
        play("wait 0.5");
        EXPECT_TRUE(hurried->isFinishAnimete()) << text;
        EXPECT_TRUE(allShown(*hurried)) << text;
        EXPECT_TRUE(Player::isInputFree()) << text;
    }
}

TEST_F(StoryText, ABoxWithFewerPicturesThanPiecesTypesEveryPiece) {
    // The `*` makes two pieces of the text, but there is one picture. The second piece, which has
    // none of its own, is the one checked after the touch.
    auto* box = SentenceLayer::createWithText("Hi.*Yo.", "frame_1.png", "*");
    currentLayer()->addChild(box);
    play("wait 1");
    box->onTouchBegan();
    play("wait 1.5");

    std::vector<const PageLayer*> pieces;
    for (const Node* child : box->getChildren()) {
        for (const Node* inner : child->getChildren()) {
            if (const auto* piece = dynamic_cast<const PageLayer*>(inner)) pieces.push_back(piece);
        }
    }
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_TRUE(pieces[1]->isFinishAnimete());
    EXPECT_TRUE(allShown(*pieces[1]));
}

}  // namespace
