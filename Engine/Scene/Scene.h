#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The root of everything on one screen.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
