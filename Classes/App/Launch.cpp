#include "Classes/App/Launch.h"

#include "Classes/App/GameApplication.h"
#include "Classes/App/Vekmanager.h"
#include "Engine/Core/MainLoop.h"
#include "Engine/Storage/SaveFolderLock.h"

namespace {

void setIcon(Window& window) {
    const auto bytes = director().files().readResource("res/Images/icon.png");
    if (const auto icon = bytes ? Image::decode(*bytes) : std::nullopt) window.setIcon(*icon);
}

}  // namespace

Platform playersPlatform(std::shared_ptr<JavaBridge> java) {
    return {.writableDirectory = userDataDirectory("windmere"),
            .language = systemLanguage(),
            .audio = std::make_shared<SpeakerOutput>(),
            .java = std::move(java)};
}

bool playInWindow(Platform platform, const std::filesystem::path& frameLog) {
    // Without a folder there is nothing to guard yet, and a game that can't open its window makes none.
    const std::filesystem::path folder = platform.writableDirectory;
    std::optional<SaveFolderLock> lock;
    if ((folder.empty() || std::filesystem::exists(folder)) && !(lock = SaveFolderLock::take(folder))) return false;
    Director engine(std::move(platform), std::make_unique<GameApplication>());
    engine.setView(GameApplication::createView(Window::Mode::FITTED));
    if (!engine.getView()->getRenderer()) return false;
    if (!lock && !(lock = SaveFolderLock::take(folder))) return false;
    setIcon(*engine.getView());
    engine.application()->applicationDidFinishLaunching();
    MainLoop(requestClose, FrameLog(frameLog)).run();
    return true;
}

void requestClose() {
    VekCallC(Vekmanager::APP_CLOSING);
}
