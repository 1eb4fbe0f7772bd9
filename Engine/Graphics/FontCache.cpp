/*
 * Measures and draws single lines of text with SDL_ttf. Both jobs first split the line into runs,
 * stretches of letters that share a face, by asking the requested font and then the fallbacks for
 * each letter. Faces are opened on first need and kept. Measuring adds up run widths at one fixed
 * size and scales the sum; rasterising works at the real pixel size, cuts the line to the allowed
 * width and copies run after run into one image. A face has a single current size that both jobs
 * change, so widths and drawing go through atSize.
 */
#include "Engine/Graphics/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Surface.h"
#include "Engine/Storage/FileUtils.h"

namespace engine {
namespace {
// Bounds the height of a rasterised line too: at 512 pixels it is 666 rows.
constexpr int LARGEST_FONT_SIZE = 512;
/// Widths are taken at one large size and scaled, so that they are not rounded to whole pixels letter by letter.
constexpr int MEASURING_SIZE = 128;
}  // namespace

/// One font file, read whole so that it comes through the engine's file system like every other resource.
class FontCache::Face {
public:
    explicit Face(std::string fileBytes) : bytes(std::move(fileBytes)) {
        // SDL_ttf counts these calls, so each face pairs one with the TTF_Quit in its destructor.
        TTF_Init();
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // Empty bytes give no source, and the font stays null. Otherwise SDL_ttf takes over the
        // source and frees it, even when opening fails.
        if (source) font = TTF_OpenFontRW(source, /*freesrc=*/1, size);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    // A copy would close the same font twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    }

    bool isOpen() const { return font != nullptr; }
    bool has(char32_t letter) const { return TTF_GlyphIsProvided32(font, letter) != 0; }
    TTF_Font* atSize(int pixels) {
        // Setting a size makes SDL_ttf drop its cached glyphs, so an unchanged size is left alone.
        if (std::exchange(size, pixels) != pixels) TTF_SetFontSize(font, pixels);
        return font;
    }
    int widthOf(const std::string& text, int pixels) {
        int width = 0;
        TTF_SizeUTF8(atSize(pixels), text.c_str(), &width, nullptr);
        return width;
    }

private:
    /// The font reads from these for as long as it is open.
    std::string bytes;
    TTF_Font* font = nullptr;
    int size = MEASURING_SIZE;
};

FontCache::FontCache(FileUtils& files) : files(files) {}

FontCache::~FontCache() = default;

float FontCache::measure(std::string_view line, const Font& font) {
    int width = 0;
    for (const Run& run : splitIntoRuns(line, font.file)) width += run.face->widthOf(run.text, MEASURING_SIZE);
    // A run 200 wide at size 128 measures 50 at font size 32.
    return static_cast<float>(width) * font.size / MEASURING_SIZE;
}

Image FontCache::rasterise(std::string_view line, const Font& font, int widest) {
    const int pixels = std::clamp(static_cast<int>(std::lround(font.size)), 1, LARGEST_FONT_SIZE);
    const auto inPixels = [pixels](float sizes) { return static_cast<int>(std::lround(sizes * pixels)); };
    widest = std::max(widest, 1);
    // Letters that would not fit are not even looked at: none is narrower than a pixel where it matters.
    std::size_t letters = 0;
    std::size_t shown = 0;
    for (const std::string_view letter : utf8::letters(line)) {
        // The limit counts letters, while `shown` counts their bytes, so the cut never falls
        // inside a letter.
        if (++letters > static_cast<std::size_t>(widest)) break;
        shown += letter.size();
    }
    std::vector<Run> runs = splitIntoRuns(line.substr(0, shown), font.file);
    int width = 0;
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        int runWidth = run->face->widthOf(run->text, pixels);
        // The first run to cross the limit is cut and the later ones dropped. With `widest` at 100
        // and runs of 60 and 70, the second gets a room of 40.
        if (width + runWidth > widest) {
            run->text = lengthThatFits(*run->face, run->text, pixels, widest - width);
            runWidth = run->face->widthOf(run->text, pixels);
            runs.erase(run + 1, runs.end());
            width += runWidth;
            break;
        }
        width += runWidth;
    }

    Image image = Image::blank(width, inPixels(LINE_HEIGHT));
    // White beneath the transparency keeps smooth scaling from mixing another colour into the
    // letters' edges.
    std::ranges::fill(image.pixels, Color::WHITE.withOpacity(TRANSPARENT));
    const Surface target = surfaceOver(image);
    int x = 0;
    for (const Run& run : runs) {
        TTF_Font* face = run.face->atSize(pixels);
        const Surface letters(TTF_RenderUTF8_Blended(face, run.text.c_str(), {255, 255, 255, 255}));
        if (!letters || !target) continue;
        // Placing each run by its own ascent puts all fonts on one baseline: at 20 pixels the
        // baseline is at row 20, so an ascent of 19 starts at row 1.
        SDL_Rect place{.x = x, .y = inPixels(BASELINE) - TTF_FontAscent(face)};
        // Copies the letters' alpha as it is instead of blending it with the empty image.
        SDL_SetSurfaceBlendMode(letters.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(letters.get(), nullptr, target.get(), &place);
        x += letters->w;
    }
    return image;
}

std::string FontCache::lengthThatFits(Face& face, const std::string& text, int pixels, int room) {
    std::vector<std::size_t> ends;
    for (const std::string_view letter : utf8::letters(text))
        ends.push_back(letter.data() + letter.size() - text.data());
    // The most letters whose width is within the room.
    std::size_t fitting = 0;
    // A binary search: `fitting` letters are known to fit and `tooMany` are not, starting one past
    // the end so that the whole text can win. With ten letters the first try is five.
    std::size_t tooMany = ends.size() + 1;
    while (tooMany - fitting > 1) {
        const std::size_t middle = fitting + (tooMany - fitting) / 2;
        if (face.widthOf(text.substr(0, ends[middle - 1]), pixels) <= room) {
            fitting = middle;
        } else {
            tooMany = middle;
        }
    }
    return text.substr(0, fitting == 0 ? 0 : ends[fitting - 1]);
}

FontCache::Face* FontCache::open(const std::string& fontFile) {
    // The null entry goes in before the file is read, so a file that fails is neither read nor
    // reported again.
    const auto [entry, isNew] = faces.try_emplace(fontFile);
    if (!isNew || fontFile.empty()) return entry->second.get();
    auto bytes = files.readResource(fontFile);
    if (!bytes) return nullptr;
    auto face = std::make_unique<Face>(std::move(*bytes));
    if (face->isOpen()) {
        entry->second = std::move(face);
    } else {
        files.reportBadResource(fontFile, "not a font that can be read");
    }
    return entry->second.get();
}

// When no font has the letter, the answer is the requested face, or the first fallback that opens
// if that one did not, with `hasGlyph` false. The text then still gets a mark for the letter.
FontCache::Choice FontCache::faceFor(const std::string& fontFile, char32_t letter) {
    Face* lastResort = open(fontFile);
    if (lastResort && lastResort->has(letter)) return {lastResort, true};
    for (const std::string& fallback : fallbacks) {
        Face* face = open(fallback);
        if (face && face->has(letter)) return {face, true};
        if (!lastResort) lastResort = face;
    }
    return {lastResort, false};
}

std::vector<FontCache::Run> FontCache::splitIntoRuns(std::string_view line, const std::string& fontFile) {
    std::vector<Run> runs;
    for (const std::string_view bytes : utf8::letters(line)) {
        // Control characters such as tabs become spaces, which also keeps a NUL from ending the
        // run's C string early.
        const char32_t letter = std::max(utf8::codePoint(bytes), U' ');
        Face* face = faceFor(fontFile, letter).face;
        if (!face) continue;
        // A new run starts at each change of face, so one foreign letter amid a word makes three
        // runs.
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text += utf8::encode(letter);
    }
    return runs;
}

}  // namespace engine
