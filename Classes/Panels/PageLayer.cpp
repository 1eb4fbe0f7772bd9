/*
 * Turns a text into rows of invisible letter labels, one row for each line, and then uncovers them
 * page by page. Building goes through the letters once: tags change the current size and colour,
 * and other letters join both their row, which places them, and the current page, which sets when
 * they appear. Afterwards `pageIndex` and `letterIndex` serve as the reading position. The caller
 * drives it by repeated calls and reads the two flags to tell a rest between pages from the end of
 * the piece.
 */
#include "Classes/Panels/PageLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Manager/GameManager.h"

namespace {

constexpr Vec2 ROW_START{320, 100};
constexpr float PAGE_FADE_TIME = 0.4f;
constexpr std::string_view TAG_MARK = "$";
constexpr std::array<std::string_view, 5> PAGE_ENDS{".", "。", "」", "？", "?"};
/// In the order of `Pattern::COLORS`.
constexpr std::array<Color, 5> TAG_COLORS{{Color::RED, {0, 0, 255}, {255, 255, 0}, {0, 255, 0}, Color::WHITE}};
/// A size is two digits, after "size:" or "both:".
constexpr std::size_t SIZE_OFFSET = 5;
constexpr std::size_t SIZE_DIGITS = 2;

bool endsPage(std::string_view letter) {
    return std::ranges::find(PAGE_ENDS, letter) != PAGE_ENDS.end();
}

/// Latin, Greek and Cyrillic letters, of one or two bytes, are half as wide as the rest in the story's font.
bool isHalfWidth(std::string_view letter) {
    return letter.size() <= 2;
}

// At size 24, "a" takes 12 and "あ" takes 24.
float advance(std::string_view letter, int fontSize) {
    return static_cast<float>(fontSize) * (isHalfWidth(letter) ? 0.5f : 1.0f);
}

int sizeInTag(const std::string& tag, int otherwise) {
    // "size:40" and "both:40Red" both give "40" from the fifth index on. A tag that ends before
    // any digit gives 0, which keeps the present size; the length test also keeps `substr` within
    // the string.
    const int size = tag.size() > SIZE_OFFSET ? Tarn::Common::stoi(tag.substr(SIZE_OFFSET, SIZE_DIGITS)) : 0;
    return size > 0 ? size : otherwise;
}

}  // namespace

bool PageLayer::initWithText(const std::string& text, const std::string& picture) {
    if (!BaseLayer::init()) return false;
    setSwallowTouches(false);
    createSprite(picture);
    initArray(text);
    int number = 0;
    for (const std::string& line : Tarn::Common::splitString(text, "\n")) addRow(splitString(line), number++);
    // `addRow` leaves a page only after putting a letter in it, so the empty pages are all at the
    // end. The later code divides by a page's size and relies on none being empty.
    std::erase_if(pages, [](const Page& page) { return page.empty(); });
    pageIndex = 0;
    return true;
}

void PageLayer::initArray(const std::string& text) {
    // One more, for any letters after the last sentence.
    pages.resize(std::ranges::count_if(splitString(text), endsPage) + 1);
}

void PageLayer::addRow(const Letters& letters, int number) {
    auto* row = Node::create();
    row->setTag(number);
    row->setPosition(ROW_START);
    addChild(row);

    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string_view letter = letters[i];
        // `width` is where the current letter stands, so it grows by the letter before, measured
        // in the size that holds now.
        if (i > 0) width += advance(letters[i - 1], fontSize);
        if (letter == TAG_MARK) {
            customText(letters, i);
            if (i > 0) width -= advance(letters[i - 1], fontSize) / 2;
        } else {
            row->addChild(pages[pageIndex].emplace_back(createLetter(letter, width)));
            if (endsPage(letter)) ++pageIndex;
        }
    }
    // This is the position of the last letter, without that letter's own width: three full-width
    // letters at size 24 stand at 0, 24 and 48, and give 48.
    row->setContentSize({width, 0});
}

Text* PageLayer::createLetter(std::string_view letter, float x) const {
    auto* label =
        Text::create(std::string(letter), {.file = Constants::Font::OSAKA_MONO, .size = static_cast<float>(fontSize)});
    label->setColor(fontColor);
    label->setAnchorPoint({isHalfWidth(letter) ? 0.7f : 0.3f, 0});
    label->setPositionX(x);
    label->setOpacity(TRANSPARENT);
    return label;
}

void PageLayer::customText(const Letters& letters, std::size_t& position) {
    std::string tag;
    for (std::size_t i = position + 1; i < letters.size() && letters[i] != TAG_MARK; ++i) tag += letters[i];

    if (match(tag, Pattern::BOTH)) {
        fontSize = sizeInTag(tag, fontSize);
        fontColor = customColor(tag, position);
        // "both:40" is one letter longer than "color:", for which `customColor` allows.
        ++position;
    } else if (match(tag, Pattern::SIZE)) {
        fontSize = sizeInTag(tag, fontSize);
        // From the opening mark of `$size:40$`, seven steps lead to the "0". The loop in `addRow`
        // then steps on to the closing mark.
        position += SIZE_OFFSET + SIZE_DIGITS;
    } else if (match(tag, Pattern::COLOR)) {
        fontColor = customColor(tag, position);
    }
    // A tag cut short by the end of the line could push the position past the last letter, and
    // `addRow` reads `letters` at that position next.
    position = std::min(position, letters.size() - 1);
}

Color PageLayer::customColor(const std::string& tag, std::size_t& position) {
    for (std::size_t i = 0; i < Pattern::COLORS.size(); ++i) {
        if (!match(tag, Pattern::COLORS[i])) continue;
        // "color:" is two letters longer than the wildcards around the name.
        position += Pattern::COLORS[i].size() + 2;
        return TAG_COLORS[i];
    }
    return Color::WHITE;
}

bool PageLayer::match(const std::string& text, std::string_view pattern) {
    // Every pattern is a word between two wildcards, so finding the word is the same test. A regular expression would
    // recurse once a letter, and a long line of story would overflow the stack.
    constexpr std::string_view WILDCARD = ".*";
    // ".*size.*" has eight characters; without the two at each end, "size" remains.
    const std::string_view word = pattern.substr(WILDCARD.size(), pattern.size() - 2 * WILDCARD.size());
    return text.find(word) != std::string::npos;
}

void PageLayer::runAnimation() {
    running = true;
    finished = false;
    if (pages.empty()) return finish();
    const Page& page = pages[pageIndex];
    // The page was completed by an earlier call, so this one shows nothing: it moves to the next
    // page and clears `running`, which tells the caller to wait. The last page needs no such extra
    // call, as it finishes along with its last letter.
    if (letterIndex == page.size()) {
        if (onLastPage()) return finish();
        ++pageIndex;
        letterIndex = 0;
        running = false;
        return;
    }

    page[letterIndex++]->setOpacity(OPAQUE);
    // The row creeps left as it grows, so that what shows of it stays centred.
    if (Node* row = currentRow()) {
        row->setPositionX(row->getPosition().x - row->getContentSize().width / static_cast<float>(page.size()) / 2);
    }
    if (onLastPage() && letterIndex == page.size()) finish();
}

void PageLayer::runAnimationAll() {
    if (pages.empty()) return finish();
    GameManager::getInstance()->beginIgnoringInteractionEvents(PAGE_FADE_TIME);
    running = false;
    if (Node* row = currentRow()) {
        // Adding one letter's size makes up for the last letter, which the row's width leaves out:
        // 48 at size 24 puts the row at 320 - 36 = 284. This must come before `pageIndex` moves
        // on, as the row is looked up by it.
        row->setPositionX(ROW_START.x - (row->getContentSize().width + static_cast<float>(fontSize)) / 2);
    }
    for (Text* letter : pages[pageIndex]) letter->run(fadeIn(PAGE_FADE_TIME));
    if (onLastPage()) return finish();
    ++pageIndex;
    letterIndex = 0;
}

void PageLayer::finish() {
    finished = true;
    running = false;
    // The flags change at once, but the reading position returns to the start a moment later.
    runAfter(0.1, [this] { pageIndex = letterIndex = 0; });
}

void PageLayer::reset() {
    stopAllActions();
    pageIndex = letterIndex = 0;
    finished = false;
    running = true;
    // The direct children are the rows, and theirs are the letters. Moving the rows back undoes
    // the creep to the left.
    for (Node* row : getChildren()) {
        row->setPosition(ROW_START);
        for (Node* letter : row->getChildren()) {
            letter->stopAllActions();
            letter->setOpacity(TRANSPARENT);
        }
    }
}
