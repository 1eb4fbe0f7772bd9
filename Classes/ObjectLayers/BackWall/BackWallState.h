#pragma once

// What the player's progress has made of the back wall, for the room and for every close-up of it.

#include <vector>

#include "Classes/Common/Prelude.h"

/// Whether the rabbit has had this round's carrot.
bool isRabbitFed();
/// Whether the snake still guards its pot: each round's recorder puts it to sleep once.
bool isSnakeAwake();

struct WallPicture {
    const char* name;
    bool visible;
};
std::vector<WallPicture> backWallPictures();

/// A close-up keeps what it merely happens to show of the wall under "neighbours", by the wall's names. This makes
/// those pictures agree with the wall.
void loadNeighbours(Node& front);
/// Sets what both views of the pot's corner show: the ax, and the scraps that the fed rabbit has dropped.
void loadPotCorner(Node& front);
