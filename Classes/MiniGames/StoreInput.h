#pragma once

#include "Classes/ObjectLayers/Locks/WheelLock.h"

/// The password that the store asks before it gives the second game: seven letter dials on a card that hints at them.
/// It lies over the phone or the store that asked, rather than on the game screen's stack, and leaves by itself.
class StoreInput : public WheelLock {
public:
    static constexpr char LAYER_NAME[] = "StoreInput.csb";
    static constexpr char START_INSTALL_JP[] = "インストールを開始します";
    static constexpr char START_INSTALL_EN[] = "Start installation.";
    static constexpr char DEFALUT_MESSAGE_JP[] = "このアプリを入手するには\n\nパスワードが必要です";
    static constexpr char DEFALUT_MESSAGE_EN[] = "You need the password\n\nto get this app.";
    static constexpr char ERROR_MESSAGE_JP[] = "パスワードが違います";
    static constexpr char ERROR_MESSAGE_EN[] = "Incorrect.";
    static inline const Pattern PATTERN{
        {"P", "B", "D", "R", "T"}, {"e", "o", "a", "u", "i"}, {"n", "m", "r", "s", "t"}, {"l", "t", "k", "r", "n"},
        {"i", "a", "o", "u", "e"}, {"t", "l", "d", "t", "k"}, {"s", "y", "!", "n", "d"},
    };
    /// The name of the game, called out: its picture and first and last letters are on the card.
    static inline const Symbols CORRECT_PASSWORDS{"B", "a", "r", "r", "e", "l", "!"};
    static inline const Symbols DEFAULT_PASSWORDS{"P", "e", "n", "l", "i", "t", "s"};
    /// Lasts as long as the process, unsaved, so the dials are found as they were left until the game restarts.
    static inline Symbols currentPassword = DEFAULT_PASSWORDS;

    static StoreInput* create() { return make<StoreInput>(); }
    bool init() override;
    void loadLayer() override {}

    Text* getAlartLabel();
    void setAlartMessage(const std::string& text);
    /// Takes the password: the installation starts, and the card goes.
    void showInstallMessage();
    void showErrorMessage();
    using WheelLock::close;
    /// Lets the screens below look again at what has changed, and takes the card away.
    void close();

private:
    void onSolved() override { showInstallMessage(); }
};
