#pragma once

#include <array>

#include "Classes/MiniGames/StoreInput.h"
#include "Classes/Scenes/ObjectLayer.h"

/// The phone's app store: today's two games, to open or to get with a password, and a ranking of others that lead
/// only to a question.
class PineappleStore : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PineappleStore.csb";
    static constexpr char GET[] = "GET";
    static constexpr char OPEN[] = "OPEN";
    static constexpr auto& START_INSTALL_JP = StoreInput::START_INSTALL_JP;
    static constexpr auto& START_INSTALL_EN = StoreInput::START_INSTALL_EN;
    static constexpr auto& DEFALUT_MESSAGE_JP = StoreInput::DEFALUT_MESSAGE_JP;
    static constexpr auto& DEFALUT_MESSAGE_EN = StoreInput::DEFALUT_MESSAGE_EN;
    static constexpr auto& ERROR_MESSAGE_JP = StoreInput::ERROR_MESSAGE_JP;
    static constexpr auto& ERROR_MESSAGE_EN = StoreInput::ERROR_MESSAGE_EN;
    static constexpr char GO_STORE_JP[] = "ストアに移動します。\n\nよろしいですか？";
    static constexpr char GO_STORE_EN[] = "Move to a store.\n\nOK?";
    static constexpr std::array GAME_NAMES_EN{"Pebble Drop", "Tumbling Barrel"};
    static constexpr std::array APP_NAMES_EN{
        "Escape Game:\nLamplight",    "Escape Game:\nRiverside",     "Escape Game:\nKestrel",
        "Escape Game:\nWindmere",     "Escape Game:\nFrost Lantern", "Escape Game:\nMossgate",
        "Escape Game:\nAttic Study",  "Escape Game:\nRose Parlor",   "Escape Game:\nStone Cottage",
        "Escape Game:\nPicnic Lawn",  "Escape Game:\nLantern Pond",  "Escape Game:\nAmber Leaf",
        "Escape Game:\nSilver Bells",
    };

    static PineappleStore* create() { return make<PineappleStore>(); }
    bool init() override;
    void update(float /*delta*/) override {}
    /// A password given here counts as the game installed. The lists keep the look they opened with.
    void loadLayer() override;

    /// The password card.
    void showAlart();
    /// Asks whether to go to another store; any answer only closes the question.
    void showAlart(const std::string& text);
    void closeAlart(Widget* alert);
    void showInstallMessage();
    void showErrorMessage();
    Text* getAlartLabel();
    void setAlartMessage(const std::string& text);
    using ObjectLayer::close;
    void close();

private:
    void setupTodaysApp();
    void setupRankingApp();
    void openGame(int row);
    /// The strip at the foot of the page that says what the store is doing.
    void showBanner();
};
