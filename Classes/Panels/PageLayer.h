#pragma once

#include <array>

#include "Classes/Common/BaseLayer.h"

/// One piece of story text, laid out as single letters that are revealed one at a time or a page at once. A page ends
/// with a sentence, and should be a line of its own. Within a line, `$size:40$`, `$color:Red$` and `$both:40Red$`
/// change the letters that follow.
class PageLayer : public BaseLayer {
public:
    using Page = std::vector<Text*>;
    struct Pattern {
        static constexpr char SIZE[] = ".*size.*";
        static constexpr char COLOR[] = ".*color.*";
        static constexpr char BOTH[] = ".*both.*";
        static constexpr std::array<std::string_view, 5> COLORS{".*Red.*", ".*Blue.*", ".*Yellow.*", ".*Green.*",
                                                                ".*White.*"};
    };

    static PageLayer* createWithText(const std::string& text, const std::string& picture) {
        return makeWith<PageLayer>([&](PageLayer& piece) { return piece.initWithText(text, picture); });
    }
    bool initWithText(const std::string& text, const std::string& picture);

    /// Shows the next letter, or comes to rest at the end of a page.
    void runAnimation();
    /// Shows the rest of the page.
    void runAnimationAll();
    /// Hides every letter, to start again.
    void reset();
    bool isFinishAnimete() const { return finished; }
    bool isRunningAnimete() const { return running; }

    std::vector<Page> getLabel() const { return pages; }
    /// Forgets the pages; their letters stay where they are.
    void release() { pages.clear(); }

private:
    using Letters = std::vector<std::string_view>;

    static Letters splitString(std::string_view text) { return utf8::letters(text); }
    /// Whether the text holds the word of one of the patterns above.
    static bool match(const std::string& text, std::string_view pattern);
    /// The colour that a tag names, else white. A known name moves `position` on to its last letter.
    static Color customColor(const std::string& tag, std::size_t& position);
    void createSprite(const std::string& /*picture*/) {}
    void initArray(const std::string& text);
    void addRow(const Letters& letters, int number);
    Text* createLetter(std::string_view letter, float x) const;
    /// Obeys the tag that starts at `position`, and moves that on past it.
    void customText(const Letters& letters, std::size_t& position);
    bool onLastPage() const { return pageIndex + 1 >= pages.size(); }
    /// Null when the piece has more pages than lines.
    Node* currentRow() const { return getChildByTag(static_cast<int>(pageIndex)); }
    void finish();

    std::vector<Page> pages;
    std::size_t pageIndex = 0;
    std::size_t letterIndex = 0;
    int fontSize = 24;
    Color fontColor = Color::WHITE;
    bool finished = false;
    bool running = true;
};
