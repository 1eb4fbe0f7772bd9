#pragma once

#include "Engine/Java/Jni.h"

// The native methods of the game's Java activity. Java calls them on threads of its own, so each one that acts on the
// game hands its work to the engine's thread and returns at once.

JAVA_NATIVE void Java_org_windmere_GameActivity_executeCpp(engine::jni::Environment* java, engine::jni::Object,
                                                           engine::jni::Object text);
/// A rewarded video was watched: the next hint opens.
JAVA_NATIVE void Java_org_windmere_GameActivity_provideIncentive(engine::jni::Environment*, engine::jni::Object);
/// No video could be fetched.
JAVA_NATIVE void Java_org_windmere_GameActivity_showFrameLayer(engine::jni::Environment*, engine::jni::Object);
JAVA_NATIVE void Java_org_windmere_GameActivity_showAlert(engine::jni::Environment* java, engine::jni::Object,
                                                          engine::jni::Object title);
JAVA_NATIVE engine::jni::Boolean Java_org_windmere_GameActivity_isJapan(engine::jni::Environment*, engine::jni::Object);

/// Plays the game in a window until it ends, keeping progress in the folder named, or in the user's data folder when
/// it is null. False when no window could be opened.
JAVA_NATIVE engine::jni::Boolean Java_org_windmere_GameActivity_play(engine::jni::Environment* java,
                                                                     engine::jni::Object, engine::jni::Object folder);
