#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"

/// Has the pictures that the game screen starts with decoded in the background, while the title is showing.
class TextureManager {
public:
    static TextureManager* getInstance() { return singleton(game); }
    void init();

    void loadResource(const std::string& file);
    void didLoadResource(Texture* texture);
    int getLoadedCount() const { return loadedCount; }

    /// A timing probe: logs how long it takes to make sprites of the test pictures 0.png to 39.png.
    void drawSprite();
    /// Drops those pictures from the cache.
    void removeResourceCache();
    static double getSec() { return director().platform().wallClock(); }

private:
    static inline TextureManager* game = nullptr;
    int loadedCount = 0;
    std::vector<RefPtr<ImageView>> probeSprites;
};
