#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The picture book beside the bluebell, which is half of the lamp lock's clue.
class Book : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Book.csb";

    static Book* create() { return make<Book>(); }
    bool init() override;
    void loadLayer() override;
};
