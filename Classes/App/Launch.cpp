#include "Classes/App/Launch.h"

#include "Classes/App/GameApplication.h"
#include "Classes/App/Vekmanager.h"
#include "Engine/Core/MainLoop.h"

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
    Director engine(std::move(platform), std::make_unique<GameApplication>());
    engine.setView(GameApplication::createView(Window::Mode::FITTED));
    if (!engine.getView()->getRenderer()) return false;
    setIcon(*engine.getView());
    engine.application()->applicationDidFinishLaunching();
    MainLoop(requestClose, FrameLog(frameLog)).run();
    return true;
}

void requestClose() {
    VekCallC(Vekmanager::APP_CLOSING);
}
