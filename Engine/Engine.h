#pragma once

// Everything that game code uses of the engine, but for `Engine/Physics`, which few classes need.

#include "Engine/Actions/Action.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/DrawNode.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneFile.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/EditBox.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/VideoPlayer.h"
