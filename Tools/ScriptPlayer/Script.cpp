/*
 * Reads a script line as words and turns it into calls on the player. A table picks the command by
 * the first word, and the command takes its own arguments from the front of the same `Words`, so
 * whatever it leaves over is an error. `expect` and `given` look their next word up in tables of
 * their own. Failures are thrown as `Unexpected`, whose message sets what was wanted against what
 * was found.
 */
#include "Tools/ScriptPlayer/Script.h"

#include <charconv>
#include <iostream>

#include "Classes/App/Vekmanager.h"
#include "Classes/Common/Common.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Panels/ItemListLayer.h"
#include "Tools/ScriptPlayer/Catalogue.h"
#include "Tools/ScriptPlayer/Monkey.h"
#include "Tools/ScriptPlayer/Player.h"
#include "Tools/ScriptPlayer/Screen.h"

namespace {

// `\r` is among them so that lines ending in `\r\n` read like the rest.
constexpr char BLANKS[] = " \t\r";

// Line breaks are written as `\n`, which keeps a message on one line.
std::string quoted(const std::string& text) {
    return '"' + Tarn::Common::replaceString(text, "\n", "\\n") + '"';
}

/// The words of a line, taken from the front.
class Words {
public:
    // Blanks at the end go first. In a line of nothing else the search gives `npos`, and adding 1
    // makes the length 0.
    explicit Words(const std::string& line) : rest(line.substr(0, line.find_last_not_of(BLANKS) + 1)) { skipBlanks(); }

    bool isEmpty() const { return rest.empty(); }
    bool startsWithAnyOf(std::string_view letters) const { return rest.find_first_of(letters) == 0; }
    void expectEnd() const {
        if (!isEmpty()) throw Unexpected("the end of the line", quoted(rest));
    }

    // `meaning` names what was wanted, for the message if the line has run out. Blanks after the
    // word go too, so `rest` is empty or begins with the next word.
    std::string word(const std::string& meaning) {
        if (isEmpty()) throw Unexpected(meaning, "the end of the line");
        std::string first = rest.substr(0, rest.find_first_of(BLANKS));
        rest.erase(0, first.size());
        skipBlanks();
        return first;
    }

    /// All that is left, with `\n` as a line break.
    std::string text() { return Tarn::Common::replaceString(std::exchange(rest, ""), "\\n", "\n"); }

    // The type follows from the bounds, which are both allowed values. The whole word must be used
    // up: "12a" stops at the "a" and is refused, as is "1001.5" for an integer. "nan" fails the
    // comparison with the bounds.
    template <class T>
    T number(const std::string& meaning, T least, T most) {
        const std::string digits = word(meaning);
        T value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error == std::errc() && *end == '\0' && value >= least && value <= most) return value;
        throw Unexpected(meaning, quoted(digits));
    }

    double seconds() { return number("a number of seconds", 0.0, 1e7); }
    // The braces make sure that x is read before y; in ordinary call brackets the order would be
    // open.
    Vec2 point() { return {number("an x", -1e5f, 1e5f), number("a y", -1e5f, 1e5f)}; }
    ItemType item() { return ItemType{number("an item id", 1001, 1108)}; }
    ConditionType condition() { return ConditionType{number("a condition id", 2001, 2108)}; }

private:
    void skipBlanks() { rest.erase(0, rest.find_first_not_of(BLANKS)); }

    std::string rest;
};

/// Looks a line's next word up in a table.
template <class Entry>
const Entry& choose(const std::map<std::string, Entry>& table, Words& words, const std::string& meaning) {
    const std::string word = words.word(meaning);
    const auto entry = table.find(word);
    if (entry == table.end()) throw Unexpected(meaning, quoted(word));
    return entry->second;
}

// What a check saw. `found` is worded to follow "found" in the message, and is filled in even if
// the check holds, because a negated claim may need it.
struct Finding {
    bool holds;
    std::string found;
};

Finding compare(const std::string& found, const std::string& wanted) {
    return {found == wanted, found};
}

Finding state(bool holds, const std::string& name) {
    return {holds, (holds ? "it " : "it not ") + name};
}

// The bar is what the player sees, so it decides when there is one; otherwise the item's own
// record does.
bool isHeld(ItemType item) {
    const ItemManager* items = ItemManager::getInstance();
    const ItemListLayer* bar = items->getItemListLayer();
    return bar ? bar->findSlot(item) != nullptr : items->getItem(item)->isHeld();
}

Finding checkVisible(Player&, Words& words) {
    const Node* node = findNode(words.word("a path"));
    return node ? state(isSeen(*node), "visible") : Finding{false, "no such node"};
}

Finding checkText(Player&, Words& words) {
    const Node* node = findNode(words.word("a path"));
    // Takes the rest of the line, so the text may contain blanks.
    const std::string wanted = words.text();
    const auto text = node ? textOf(*node) : std::nullopt;
    if (!text) return {false, node ? "a node without text" : "no such node"};
    // The quoted form is accepted as well, because blanks at the ends of a line are cut off and a
    // text that has them can only be written in quotes.
    return {*text == wanted || quoted(*text) == wanted, quoted(*text)};
}

Finding checkSound(Player& player, Words& words) {
    const auto& heard = player.getHeard();
    return {player.hasHeard(words.word("a sound file")),
            heard.empty() ? "silence" : Tarn::Common::joinStrings(heard, ", ")};
}

// Each check reads its own arguments, so a new one needs no more than an entry here.
const std::map<std::string, Finding (*)(Player&, Words&)> CHECKS{
    {"screen", [](Player&, Words& words) { return compare(screenName(), words.word("a class")); }},
    {"top", [](Player&, Words& words) { return compare(topLayerName(), words.word("a class")); }},
    {"got", [](Player&, Words& words) { return state(isGot(words.item()), "got"); }},
    {"used", [](Player&, Words& words) { return state(isUsed(words.item()), "used"); }},
    {"held", [](Player&, Words& words) { return state(isHeld(words.item()), "held"); }},
    {"done", [](Player&, Words& words) { return state(isDone(words.condition()), "done"); }},
    {"visible", checkVisible},
    {"text", checkText},
    {"sound", checkSound},
};

void expect(Player& player, Words& words) {
    // Read from a copy, so that the message can quote the whole claim while the words themselves
    // are still to be taken.
    const std::string claim = Tarn::Common::replaceString(Words(words).text(), "\n", "\\n");
    const bool negated = claim.starts_with("not ");
    if (negated) words.word("not");
    const Finding finding = choose(CHECKS, words, "something to expect")(player, words);
    // Fails when both are true or both false. "expect not got 1001" with the item got has both
    // true, and reports "expected not got 1001, found it got".
    if (finding.holds == negated) throw Unexpected(claim, finding.found);
}

// These change the managers and the store directly, without touches or frames.
const std::map<std::string, void (*)(Words&)> GIVENS{
    {"done", [](Words& words) { ProgressManager::getInstance()->getCondition(words.condition())->complate(); }},
    {"got", [](Words& words) { ItemManager::getInstance()->getItem(words.item())->obtainItem(); }},
    {"used",
     [](Words& words) {
         Item* item = ItemManager::getInstance()->getItem(words.item());
         // Obtained first, so that a used item has also been got.
         item->obtainItem();
         item->use();
     }},
    {"flag", [](Words& words) { director().store().set(words.word("a key"), true); }},
};

void given(Player& player, Words& words) {
    // The words are read inside the callback, after the player has checked that the game isn't
    // launched and has added the search paths.
    player.given([&] { choose(GIVENS, words, "done, got, used or flag")(words); });
}

// A digit or a minus marks a point, so the name at the start of a path can't begin with either.
void tap(Player& player, Words& words) {
    if (words.startsWithAnyOf("-0123456789")) return player.tap(words.point());
    player.tap(words.word("a path or a point"));
}

void sendCode(Player& player, Words& words) {
    VekCallC(words.number("a code", -1000000, 1000000));
    // One frame, so that the game can act on the code before the next line.
    player.step();
}

void shoot(Player& player, Words& words) {
    // The file name is the rest of the line, blanks included.
    const std::string file = words.text();
    if (!player.screenshot().savePng(file)) throw Unexpected("to write " + quoted(file), "that it can't be written");
}

// Commands that act on the director directly, such as "type" and "background", step no frame
// themselves; a "wait" or "settle" after them does.
const std::map<std::string, void (*)(Player&, Words&)>& commands() {
    static const std::map<std::string, void (*)(Player&, Words&)> COMMANDS{
        {"given", given},
        {"tap", tap},
        {"press", [](Player& player, Words& words) { player.press(words.point()); }},
        {"move", [](Player& player, Words& words) { player.move(words.point()); }},
        {"release", [](Player& player, Words&) { player.release(); }},
        {"type", [](Player&, Words& words) { director().keyboard().type(words.text()); }},
        {"select", [](Player& player, Words& words) { player.select(words.item()); }},
        {"inspect", [](Player& player, Words& words) { player.inspect(words.item()); }},
        {"wait", [](Player& player, Words& words) { player.wait(words.seconds()); }},
        {"settle", [](Player& player, Words&) { player.settle(); }},
        {"expect", expect},
        {"open", [](Player& player, Words& words) { openClass(player, words.word("a class")); }},
        {"java", sendCode},
        {"background", [](Player&, Words&) { director().application()->applicationDidEnterBackground(); }},
        {"foreground", [](Player&, Words&) { director().application()->applicationWillEnterForeground(); }},
        {"monkey",
         [](Player& player, Words& words) {
             std::cout << "monkey did " << playLikeAMonkey(player, words.seconds()).describe() << '\n';
         }},
        {"shot", shoot},
    };
    return COMMANDS;
}

}  // namespace

void runScriptLine(Player& player, const std::string& line) {
    Words words(line);
    // Blank lines and comments return before the launch, so they may stand among the givens.
    if (words.isEmpty() || words.startsWithAnyOf("#")) return;
    // Chosen before the launch, so an unknown command doesn't start the game.
    const auto command = choose(commands(), words, "a command");
    if (command != given) player.launch();
    command(player, words);
    // Checked last, since only the command knows how many words it takes; by now it has been
    // carried out.
    words.expectEnd();
}
