/*
 * Queues the pictures listed in a table, and one sprite sheet, for loading in the background, and
 * counts them as their callbacks arrive. The timing probe is separate and uses numbered test
 * pictures.
 */
#include "Classes/Manager/TextureManager.h"

#include <cstdio>

#include "Classes/Common/CsvData.h"

namespace {

constexpr int TEST_PICTURE_COUNT = 40;

std::string testPicture(int number) {
    // Room for any int: 11 characters at most, 4 for the ending and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "%d.png", number);
    return name;
}

}  // namespace

void TextureManager::init() {
    for (const std::string& file : CsvData::create("FileName.csv")->getValues("fileName")) loadResource(file);
    loadResource("SpriteSheet11.plist");
}

void TextureManager::loadResource(const std::string& file) {
    director().textures().addImageAsync(file, [this](Texture* texture) { didLoadResource(texture); });
}

void TextureManager::didLoadResource(Texture*) {
    logDebug("%d", ++loadedCount);
}

void TextureManager::drawSprite() {
    logDebug("START drawSprite --------");
    const double start = getSec();
    // The sprites are kept, so another run adds 40 more.
    for (int i = 0; i < TEST_PICTURE_COUNT; ++i) probeSprites.emplace_back(ImageView::create(testPicture(i)));
    logDebug(" END  drawSprite -------- %f", getSec() - start);
}

void TextureManager::removeResourceCache() {
    for (int i = 0; i < TEST_PICTURE_COUNT; ++i) director().textures().remove(testPicture(i));
}
