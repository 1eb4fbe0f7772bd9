/*
 * Works out the wall's look afresh from the player's progress at every call, and applies it to the
 * pictures of a view.
 */
#include "Classes/ObjectLayers/BackWall/BackWallState.h"

#include "Classes/Manager/Progress.h"

using enum ItemType;

bool isRabbitFed() {
    // In the second round the first carrot no longer counts.
    return isUsed(CARROT_2) || (isUsed(CARROT) && !isSecondRound());
}

bool isSnakeAwake() {
    // The second round wakes it again, although the first recorder stays used.
    return !isUsed(RECORDER) || (isSecondRound() && !isUsed(RECORDER_2));
}

std::vector<WallPicture> backWallPictures() {
    return {
        {"input", !isSecondRound()},
        {"snake", isSnakeAwake()},
        {"ax", !isGot(AX)},
        {"girlsand", !isDone(ConditionType::GIRL_WOKEN)},
        {"down", !isUsed(SCOOP)},
        {"box", isSecondRound()},
        {"cork", !isUsed(CORKSCREW)},
        {"battery", !isUsed(CARROT)},
        {"bookrabbit", isSecondRound() && !isUsed(CARROT_2)},
        {"face", isRabbitFed()},
    };
}

void loadNeighbours(Node& front) {
    const Widget* neighbours = front.get("neighbours");
    for (const auto& [name, visible] : backWallPictures()) {
        // A close-up holds only some of these pictures; names it lacks are passed over.
        if (Node* picture = neighbours->getChildByName(name)) picture->setVisible(visible);
    }
}

void loadPotCorner(Node& front) {
    front.get(ObjectName::AX)->setVisible(!isGot(AX));
    front.get(ObjectName::FACE)->setVisible(isRabbitFed());
}
