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

void reportNoDataFolder(const char* howToGiveOne) {
    logError("there is no folder to keep progress in: neither XDG_DATA_HOME nor HOME is an absolute path; %s",
             howToGiveOne);
}

bool playInWindow(Platform platform, const std::filesystem::path& frameLog) {
    // Nothing in the folder is read before the lock is held. A folder that is not there yet is made once the window
    // is open, so that a game that can't open one leaves none behind.
    auto application = std::make_unique<GameApplication>();
    application->initGLContextAttrs();
    std::unique_ptr<Window> view;
    const std::filesystem::path& folder = platform.writableDirectory;
    if (!folder.empty() && !platform.files->inspect(folder)) {
        view = GameApplication::createView(Window::Mode::FITTED);
        if (!view->getRenderer()) return false;
    }
    platform.saveFolderLock = SaveFolderLock::take(folder, platform.files);
    if (!platform.saveFolderLock) return false;
    Director engine(std::move(platform), std::move(application));
    engine.setView(view ? std::move(view) : GameApplication::createView(Window::Mode::FITTED));
    if (!engine.getView()->getRenderer()) return false;
    setIcon(*engine.getView());
    engine.application()->applicationDidFinishLaunching();
    MainLoop(requestClose, FrameLog(frameLog)).run();
    return true;
}

void requestClose() {
    VekCallC(Vekmanager::APP_CLOSING);
}
