/*
 * Turns a bitmap into a PNG or JPEG file, choosing by the file's extension. Both encoders first
 * undo cairo's premultiplied alpha with straighten(), then compress in memory, and the finished
 * bytes go to writeFile(). PNG pictures also have colour spread into their clear surroundings by
 * bleed(); JPEG has no alpha channel, so it skips that step.
 */
#include "Encoding.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "Error.h"
#include "Files.h"

namespace assets {
namespace {

constexpr int JPEG_QUALITY = 92;
constexpr int BLEED_PIXELS = 3;

struct Rgba {
    uint8_t red, green, blue, alpha;
};

std::vector<Rgba> straighten(const Bitmap& bitmap) {
    std::vector<Rgba> colours(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, colours.begin(), [](uint32_t pixel) {
        // Divides the alpha out, rounding to nearest: a channel of 64 at alpha 128 gives (64 * 255
        // + 64) / 128 = 128. Clear pixels return early to avoid dividing by zero, and the cap
        // holds a channel that exceeds its alpha.
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0) return Rgba{};
        const auto channel = [&](int shift) {
            return static_cast<uint8_t>(std::min(255u, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha));
        };
        return Rgba{channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    });
    return colours;
}

/// Spreads colour outwards, ring by ring, from the pixels that show.
void bleed(std::vector<Rgba>& colours, int width, int height) {
    // Straight neighbours come before diagonal ones, so a pixel that touches both takes its colour
    // from the straight one.
    constexpr std::array<std::array<int, 2>, 8> NEIGHBOURS{
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    std::vector<bool> coloured(colours.size());
    std::vector<int> ring;
    for (int i = 0; i < width * height; ++i) {
        coloured[i] = colours[i].alpha > 0;
        if (coloured[i]) ring.push_back(i);
    }
    for (int round = 0; round < BLEED_PIXELS; ++round) {
        std::vector<int> next;
        for (const auto [dx, dy] : NEIGHBOURS) {
            for (const int from : ring) {
                const int x = from % width + dx;
                const int y = from / width + dy;
                const int to = y * width + x;
                // The bounds are tested before `to` is used. In a picture 10 wide, stepping right
                // from index 9 gives 10, which is the first pixel of the next row.
                if (x < 0 || x >= width || y < 0 || y >= height || coloured[to]) continue;
                // Alpha stays 0, so the picture looks the same, but filtering across the edge when
                // it is scaled no longer mixes in black.
                colours[to] = {colours[from].red, colours[from].green, colours[from].blue, 0};
                coloured[to] = true;
                next.push_back(to);
            }
        }
        ring = std::move(next);
    }
}

std::string encodePng(const Bitmap& bitmap) {
    auto colours = straighten(bitmap);
    bleed(colours, bitmap.width, bitmap.height);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; writing sets `size` to the bytes really used, and the string
    // is then trimmed to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, colours.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    auto colours = straighten(bitmap);
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = sizeof(Rgba);
    // The fourth byte, alpha, is ignored: half-clear pixels come out at full strength and clear
    // ones black.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space set beforehand, and resets quality and sampling, so those
    // follow it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    // Colour at full resolution: thin painted lines would smear otherwise.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        JSAMPROW row = &colours[static_cast<size_t>(y) * bitmap.width].red;
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer and size are final only after jpeg_finish_compress, and destroying the compressor
    // does not free the buffer.
    std::string bytes(buffer, buffer + size);
    std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg allocates it with malloc, for us to free
    return bytes;
}

}  // namespace

void writePicture(const std::filesystem::path& file, const Bitmap& bitmap) {
    // The comparison is exact, so a name ending in .PNG or .jpeg is refused and nothing is
    // written.
    if (file.extension() == ".png") return writeFile(file, encodePng(bitmap));
    if (file.extension() == ".jpg") return writeFile(file, encodeJpeg(bitmap));
    throw std::invalid_argument("a picture's name should end in .png or .jpg");
}

}  // namespace assets
