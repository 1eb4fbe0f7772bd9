#pragma once

// Looking at what is on the running screen.

#include "Classes/Common/Prelude.h"

/// A path is a scene file's name without its ending, then child names or `#tag`, as in "KingDrawer/front/#1". It means
/// the newest instance of that scene on screen. Null when there is no such node.
Node* findNode(const std::string& path);
/// Throws `Unexpected` when there is none.
Node& requireNode(const std::string& path);

/// Shown, and not faded away entirely.
bool isSeen(const Node& node);
/// Of a text, a button or an edit box.
std::optional<std::string> textOf(const Node& node);
std::string classNameOf(const Node* node);
/// The class of the running screen, and that of its top object layer.
std::string screenName();
std::string topLayerName();

/// The point nearest its centre where the node, or a descendant if it takes no touches itself, receives a touch.
std::optional<Vec2> findPointToTap(Node& node);
std::string explainUntouchable(Node& node);
