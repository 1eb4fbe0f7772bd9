/*
 * Opens any of the game's screens, layers or panels by class name, for scripts. Full screens go
 * through SceneManager; everything else comes from a table of openers, part written by hand and
 * part generated from the list of game classes. The openers add to whatever is running, so
 * openClass makes sure that the game screen is up before it calls one.
 */
#include "Tools/ScriptPlayer/Catalogue.h"

#include "Classes/Manager/SceneManager.h"
#include "GameClasses.h"
#include "Tools/ScriptPlayer/Player.h"

namespace {

using SceneType = SceneManager::SceneType;
using Openers = std::map<std::string, Callback>;

const std::map<std::string, SceneType> SCREENS{{"TitleScene", SceneType::TITLE},
                                               {"GameScene", SceneType::GAME},
                                               {"ClearScene", SceneType::CLEAR},
                                               {"CreditScene", SceneType::CREDIT},
                                               {"SplashScene", SceneType::SPLASH}};

void show(Node* node) {
    // Object layers have their own way in; other nodes are simply added to the current layer.
    if (auto* layer = dynamic_cast<ObjectLayer*>(node)) return ObjectLayer::showNextLayer(layer);
    // A node that already has a parent was attached while being created, and a null one means that
    // creation failed.
    if (node && !node->getParent()) currentLayer()->addChild(node);
}

template <class T>
void addIfCreatable(Openers& openers, const std::string& name) {
    // Only a create() without arguments that returns exactly T* counts. A class that merely
    // inherits its base's create() is passed over, since that would make the base.
    if constexpr (requires {
                      { T::create() } -> std::same_as<T*>;
                  }) {
        // emplace keeps an existing entry, so the handwritten openers take precedence over
        // generated ones.
        if constexpr (std::derived_from<T, Node>) openers.emplace(name, [] { show(T::create()); });
    }
}

Openers listOpeners() {
    // Those that need arguments, or a particular place.
    Openers openers{
        {"HintViewLayer", [] { ProgressManager::getInstance()->provideIncentive(); }},
        {"ItemViewLayer", [] { show(ItemViewLayer::createWithItemType(ItemType::KEY)); }},
        {"GameLayer", [] { show(GameLayer::createWithItemType(GameLayer::PADDLE_GAME)); }},
        {"FirstGameLayer", [] { show(GameLayer::createWithItemType(GameLayer::PADDLE_GAME)); }},
        {"SecondGameLayer", [] { show(GameLayer::createWithItemType(GameLayer::TRAMPOLINE_GAME)); }},
        {"FrameLayer",
         [] {
             FrameLayer::createWithText(FrameLayer::FrameType::TWO_BUTTONS, MessageConstants::FrameLayer::EN_HINT_MOVIE,
                                        FrameLayer::fileName::HINT);
         }},
    };
#define ADD_CLASS(T) addIfCreatable<T>(openers, #T);
    FOR_EACH_GAME_CLASS(ADD_CLASS)
#undef ADD_CLASS
    return openers;
}

}  // namespace

void openClass(Player& player, const std::string& className) {
    if (const auto screen = SCREENS.find(className); screen != SCREENS.end()) {
        SceneManager::getInstance()->sceneWithFade(screen->second);
        return player.step();
    }
    const Openers openers = listOpeners();
    const auto opener = openers.find(className);
    // An unknown name is refused here, before the running screen is changed.
    if (opener == openers.end()) throw Unexpected("a screen, layer or panel", '"' + className + '"');
    if (!GameScene::current()) {
        complete(ConditionType::OPENING_SEEN);
        // "GameScene" is found among the screens, so this recursion goes one level deep and no
        // further.
        openClass(player, "GameScene");
        // The opener needs the game screen in place, so the change of screens has to finish first.
        player.settle();
    }
    opener->second();
    player.step();
}
