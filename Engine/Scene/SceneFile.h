#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The root of a tree of nodes that was loaded from a binary scene file (see docs/drawing.md).
class SceneFile : public Node {
public:
    /// Never null: a missing or damaged file is reported, and gives an empty root on which every look-up succeeds.
    static SceneFile* load(const std::string& fileName);
    static SceneFile* parse(const std::string& fileName, const std::string& bytes);

    const std::string& getFileName() const { return fileName; }
    /// Grows with every load, so that the newest instance of a scene can be told.
    unsigned getSerialNumber() const { return serialNumber; }
    /// Names a node for a person, as in "Well.csb/front/#2".
    static std::string pathOf(const Node& node);

private:
    static SceneFile* createRoot(const std::string& fileName);
    static SceneFile* createStandIn(const std::string& fileName);

    std::string fileName;
    unsigned serialNumber = 0;
};

}  // namespace engine
