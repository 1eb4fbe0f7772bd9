#include <filesystem>
#include <fstream>

#include "Classes/Data/Hint.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Panels/ItemListLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ObjectLayer.h"
#include "Tests/Support/GameTest.h"

namespace {

using Lines = std::vector<std::string>;

/// A paragraph of a whole-game script that starts with "## WALL: what it does". It starts and ends in the room, the
/// wall "any" meaning whichever wall is in view.
struct Step {
    std::string wall;
    std::string title;
    Lines lines;
};

/// A play script of the whole game, cut into its steps. The other paragraphs between two steps only walk from one to
/// the next, which a relaunch does as well.
struct Walkthrough {
    Lines opening;
    std::vector<Step> steps;
    Lines ending;
};

Walkthrough readWalkthrough(const std::string& name) {
    std::ifstream file(std::filesystem::path(TESTS_DIR) / "Scripts" / name);
    std::vector<Lines> paragraphs(1);
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) {
            if (!paragraphs.back().empty()) paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(line);
        }
    }

    Walkthrough walkthrough;
    for (Lines& paragraph : paragraphs) {
        const std::string& head = paragraph.empty() ? "" : paragraph.front();
        if (head.starts_with("## ")) {
            const std::size_t colon = head.find(':');
            walkthrough.steps.push_back({.wall = head.substr(3, colon - 3),
                                         .title = head.substr(colon + 2),
                                         .lines = Lines(paragraph.begin() + 1, paragraph.end())});
            walkthrough.ending.clear();
        } else {
            Lines& part = walkthrough.steps.empty() ? walkthrough.opening : walkthrough.ending;
            part.insert(part.end(), paragraph.begin(), paragraph.end());
        }
    }
    return walkthrough;
}

/// The widest that a hint's text may be laid out.
constexpr float HINT_WIDTH = 620;

/// Ids from here on in a hint's list are hints.
constexpr int FIRST_HINT_ID = 3000;

/// What a hint is about: the entries of its list that are not hints. It is done once one of them holds.
struct Goal {
    Lines ids;
    Lines keys;

    bool operator==(const Goal&) const = default;
};

Goal goalOf(const Hint& hint) {
    Goal goal;
    const Lines ids = hint.getConditionIds();
    const Lines keys = hint.getConditionKeys();
    for (std::size_t i = 0; i < ids.size() && i < keys.size(); ++i) {
        if (Tarn::Common::stoi(ids[i]) >= FIRST_HINT_ID) continue;
        goal.ids.push_back(ids[i]);
        goal.keys.push_back(keys[i]);
    }
    return goal;
}

bool isReached(const Goal& goal) {
    for (std::size_t i = 0; i < goal.ids.size(); ++i) {
        const int id = Tarn::Common::stoi(goal.ids[i]);
        const bool holds = id >= static_cast<int>(ConditionType::OPENING_SEEN) ? isDone(ConditionType{id})
                           : goal.keys[i] == CsvConstants::Keys::Item::IS_GET  ? isGot(ItemType{id})
                                                                               : isUsed(ItemType{id});
        if (holds) return true;
    }
    return false;
}

void PrintTo(const Goal& goal, std::ostream* out) {
    *out << Tarn::Common::joinStrings(goal.ids, "|") << ' ' << Tarn::Common::joinStrings(goal.keys, "|");
}

std::vector<RefPtr<Hint>> allHints() {
    return CsvManager::getInstance()->createRecords<Hint>(CsvConstants::FileName::HINT);
}

/// The hint that a watched video would show, as it stands now.
struct Offer {
    int id = 0;
    Goal goal;
    /// A nudge lists its own id, so that it is shown once; the answer that follows it does not.
    bool isNudge = false;
    /// Its place in the hint table.
    std::ptrdiff_t position = 0;
};

Offer offered() {
    const RefPtr<Hint> hint = ProgressManager::getInstance()->getHint();
    if (!hint) throw Unexpected("a hint on offer", "none");
    const auto hints = allHints();
    return {.id = hint->getHintId(),
            .goal = goalOf(*hint),
            .isNudge = std::ranges::count(hint->getConditionIds(), std::to_string(hint->getHintId())) > 0,
            .position = std::ranges::find(hints, hint->getHintId(), &Hint::getHintId) - hints.begin()};
}

void forEachInTree(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.getChildren()) forEachInTree(*child, visit);
}

class PlaythroughTest : public GameTest {
protected:
    using TakeStep = std::function<void()>;

    /// Plays `walkthrough` from a fresh save, killing the game before every step and going on after a relaunch at the
    /// step's wall. `aroundStep` is given each step with the way to take it.
    void playWithKills(const Walkthrough& walkthrough,
                       const std::function<void(const Step&, const TakeStep&)>& aroundStep) {
        ASSERT_FALSE(walkthrough.steps.empty());
        play(walkthrough.opening);
        for (const Step& step : walkthrough.steps) {
            SCOPED_TRACE(step.wall + ": " + step.title);
            relaunchAt(step.wall);
            aroundStep(step, [&] { play(step.lines); });
            if (HasFailure()) return;
        }
        play(walkthrough.ending);
    }

    using GameTest::play;
    void play(const Lines& lines) {
        for (const std::string& line : lines) {
            try {
                runScriptLine(*player, line);
            } catch (const Unexpected& failure) {
                FAIL() << line << ": " << failure.what();
            }
        }
    }

    /// The room opens on its front wall.
    void relaunchAt(const std::string& wall) {
        restart();
        play("settle; tap TitleScene/fade; settle");
        if (wall == "right" || wall == "back") play("tap GameScene/footer/right; settle");
        if (wall == "back") play("tap GameScene/footer/right; settle");
        if (wall == "left") play("tap GameScene/footer/left; settle");
    }

    /// Runs `look` with the saves as they are, on a copy, and then goes back to the real ones at `wall`.
    void onCopyOfSaves(const std::string& wall, const Callback& look) {
        const TemporaryDirectory copy;
        player.reset();
        std::filesystem::copy(saves.path(), copy.path(), std::filesystem::copy_options::recursive);
        platform.writableDirectory = copy.path();
        look();
        player.reset();
        platform.writableDirectory = saves.path();
        relaunchAt(wall);
    }

    /// Shows the hint on offer, as a watched video does, and closes it again.
    Offer watchVideo() {
        const Offer offer = offered();
        play("java 1; settle");
        EXPECT_EQ(textOf(requireNode("HintViewLayer/no")), std::to_string(offer.id));
        const Node& text = requireNode("HintViewLayer/hintTexture/hintText");
        EXPECT_LT(text.getContentSize().width, HINT_WIDTH) << offer.id;
        EXPECT_THAT(textOf(text), testing::Optional(testing::Not(testing::HasSubstr("*"))))
            << "a comma in " << offer.id;
        play("tap HintViewLayer/hintTexture/close; settle");
        return offer;
    }

    /// Every spot on show, in the room and in every close-up, can be reached by a finger while all six slots of the
    /// item bar show, as they do with six items held.
    void checkThatEverySpotCanBeReached() {
        for (int slot = 1; slot <= ItemListLayer::slotCount; ++slot) {
            requireNode("ItemListLayer/itemList/item" + std::to_string(slot)).setVisible(true);
        }
        for (int wall = 0; wall < 4; ++wall) {
            checkSpotsOfTopLayer();
            play("tap GameScene/footer/right; settle");
        }
        for (const std::string& name : closeUpNames()) {
            play("open " + name + "; settle");
            if (topLayerName() != name) continue;
            checkSpotsOfTopLayer();
            GameScene::current()->removeObjectLayer();
            play("wait 0.1");
        }
    }

    static void checkSpotsOfTopLayer() {
        Node& top = *GameScene::current()->getTopLayer();
        forEachInTree(top, [&](Node& node) {
            const auto* spot = dynamic_cast<Widget*>(&node);
            if (!spot || !spot->isTouchEnabled() || !spot->isShown()) return;
            EXPECT_TRUE(findPointToTap(node)) << SceneFile::pathOf(node) << ": " << explainUntouchable(node);
        });
    }

    /// The room's close-ups, but for the fishing scene, whose catch dips under the well's rim on its way up.
    static Lines closeUpNames() {
        Lines names;
        const auto folder = std::filesystem::path(TESTS_DIR) / "../Classes/ObjectLayers";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().stem();
            const bool hasScene = FileSystem().read(entry.path()).value_or("").find("LAYER_NAME") != std::string::npos;
            if (entry.path().extension() == ".h" && hasScene && name != "WellView") names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(PlaythroughTest, InTheHintsOrderEachStepIsTheOneThatItsHintsOfferAndAKillBeforeItLosesNothing) {
    const Walkthrough walkthrough = readWalkthrough("whole-game.play");
    playWithKills(walkthrough, [this](const Step&, const TakeStep& takeStep) {
        const Offer nudge = watchVideo();
        EXPECT_TRUE(nudge.isNudge) << nudge.id;
        EXPECT_FALSE(isReached(nudge.goal)) << nudge.id << " is offered, but it is done";
        const Offer answer = watchVideo();
        EXPECT_FALSE(answer.isNudge) << answer.id;
        EXPECT_EQ(answer.goal, nudge.goal) << answer.id << " does not answer " << nudge.id;

        takeStep();
        EXPECT_TRUE(isReached(nudge.goal)) << "the step does not do what " << nudge.id << " is about";
    });
    play("expect screen TitleScene; expect done 2002; expect not got 1101");
    EXPECT_EQ(allHints().size(), walkthrough.steps.size() * 2) << "a nudge and an answer for each step";
}

TEST_F(PlaythroughTest, InAnotherOrderTheHintOnOfferIsAlwaysAStepThatCanBeTakenThere) {
    const Walkthrough hintsOrder = readWalkthrough("whole-game.play");
    playWithKills(readWalkthrough("whole-game-other-order.play"), [&](const Step& step, const TakeStep& takeStep) {
        const Offer offer = offered();
        ASSERT_FALSE(isReached(offer.goal)) << offer.id << " is offered, but it is done";
        const Step& hinted = hintsOrder.steps.at(offer.position / 2);
        onCopyOfSaves(step.wall, [&] {
            SCOPED_TRACE(std::to_string(offer.id) + " is about " + hinted.title);
            relaunchAt(hinted.wall);
            // The last book of the hunt wins the round, whose clear screen sets the hunt up afresh.
            const auto isTaken = [&] { return isReached(offer.goal) || screenName() == "ClearScene"; };
            for (auto line = hinted.lines.begin(); line != hinted.lines.end() && !isTaken(); ++line) {
                play(Lines{*line});
            }
            EXPECT_TRUE(isTaken());
        });
        takeStep();
    });
    play("expect screen TitleScene; expect done 2002; expect not got 1101");
}

class EverySpotTest : public PlaythroughTest, public testing::WithParamInterface<std::string> {};

TEST_P(EverySpotTest, CanBeTappedBeforeEachStepWithAFullItemBar) {
    playWithKills(readWalkthrough(GetParam()), [this](const Step& step, const TakeStep& takeStep) {
        onCopyOfSaves(step.wall, [this] {
            relaunchAt("front");
            checkThatEverySpotCanBeReached();
        });
        takeStep();
    });
}

INSTANTIATE_TEST_SUITE_P(, EverySpotTest, testing::Values("whole-game.play", "whole-game-other-order.play"),
                         [](const auto& info) { return info.index == 0 ? "HintsOrder" : "OtherOrder"; });

}  // namespace
