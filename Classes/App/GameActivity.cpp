/*
 * Carries calls from the Java activity into the game. Work on the running game goes to the
 * engine's thread as a lambda that holds its own copy of any text it needs, while isJapan answers
 * on the calling thread. play builds the platform and then stays in playInWindow until the game
 * ends.
 */
#include "Classes/App/GameActivity.h"

#include "Classes/App/Launch.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Panels/FrameLayer.h"

void Java_org_windmere_GameActivity_executeCpp(jni::Environment* java, jni::Object, jni::Object text) {
    // Passed as an argument and not as the format, so a percent sign in the text prints as it
    // stands.
    logDebug("%s", jni::toUtf8(java, text).c_str());
}

void Java_org_windmere_GameActivity_provideIncentive(jni::Environment*, jni::Object) {
    Director::performOnEngineThread([] { ProgressManager::getInstance()->provideIncentive(); });
}

void Java_org_windmere_GameActivity_showFrameLayer(jni::Environment*, jni::Object) {
    Director::performOnEngineThread([] {
        FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                   FrameLayer::fileName::WARNING);
    });
}

void Java_org_windmere_GameActivity_showAlert(jni::Environment* java, jni::Object, jni::Object title) {
    // The string is Java's only until this returns.
    Director::performOnEngineThread([title = jni::toUtf8(java, title)] {
        if (Window* view = director().getView()) view->showMessageBox(title, "");
    });
}

jni::Boolean Java_org_windmere_GameActivity_isJapan(jni::Environment*, jni::Object) {
    // Java may ask before the game has started.
    return Director::exists() && isJapanese();
}

jni::Boolean Java_org_windmere_GameActivity_play(jni::Environment* java, jni::Object, jni::Object folder) {
    Platform platform = playersPlatform(std::make_shared<jni::JniBridge>());
    // A folder from Java wins over the default; with neither, play ends before a window opens.
    if (folder) {
        platform.writableDirectory = jni::toUtf8(java, folder);
    } else if (platform.writableDirectory.empty()) {
        reportNoDataFolder("give one as the SAVE-DIR argument");
        return false;
    }
    return playInWindow(std::move(platform));
}
