/*
 * Turns an XML property list into the settings of an emitter. The parser wraps the list's
 * dictionary in a lookup from key to value element, then reads field after field, with a default
 * for an absent key. A malformed value does not stop the reading but leaves a message in the
 * shared problem string, and a result is returned only if that string is still empty at the end.
 * Some defaults come from fields read earlier, so the order of the reads matters.
 */
#include "Engine/Graphics/ParticleFile.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>

namespace engine {
namespace {

// The message in `parse` spells this number out, so change both together.
constexpr float MOST_PARTICLES = 2000;
// Also keeps the cast of maxParticles to int in range, as that happens before the count is
// checked.
constexpr float LARGEST_NUMBER = 1e6f;

/// The entries of a property list's dictionary. Reading one that is malformed notes the problem and goes on.
class Dictionary {
public:
    Dictionary(const pugi::xml_node& dict, std::string& problem) : problem(problem) {
        // In pugixml's default parsing, whitespace and comments leave no nodes, so the next
        // sibling is the value's element. Of duplicate keys the last wins.
        for (const auto& key : dict.children("key")) entries[key.child_value()] = key.next_sibling();
    }

    std::string text(const std::string& key) { return entries[key].child_value(); }
    // A property list writes a boolean as the name of an empty element, not as text. An absent key
    // reads as false.
    bool flag(const std::string& key) { return std::string_view(entries[key].name()) == "true"; }

    float number(const std::string& key, float otherwise = 0) {
        if (!entries[key]) return otherwise;
        const std::string digits = text(key);
        float value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be used up, so "12px" is refused. Infinity and NaN parse, but fail
        // the size comparison.
        if (error == std::errc() && *end == '\0' && std::abs(value) <= LARGEST_NUMBER) return value;
        problem = key + " is not a usable number";
        return otherwise;
    }

    ParticleFile::Range range(const std::string& key, float otherwise = 0) {
        return {number(key, otherwise), number(key + "Variance")};
    }

    Color color(const std::string& key, Color otherwise) {
        if (!entries[key]) return otherwise;
        const std::string code = text(key);
        std::uint32_t rgba = 0;
        // The text "#ff8000ff" gives red 255, green 128, blue 0 and alpha 255. After a bad code
        // the colour returned does not matter, since the noted problem makes `parse` fail.
        if (code.size() != 9 || code[0] != '#' || *std::from_chars(&code[1], &code[9], rgba, 16).ptr != '\0') {
            problem = key + " is not a colour of the form #rrggbbaa";
        }
        const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

private:
    std::map<std::string, pugi::xml_node> entries;
    std::string& problem;
};

}  // namespace

std::optional<ParticleFile> ParticleFile::parse(const std::string& bytes, std::string& problem) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(bytes.data(), bytes.size()); !result) {
        problem = result.description();
        return std::nullopt;
    }
    // Emptiness decides success at the end, so a message left by the caller must go.
    problem.clear();
    Dictionary entries(document.child("plist").child("dict"), problem);
    ParticleFile file;
    const float count = entries.number("maxParticles");
    file.maxParticles = static_cast<int>(count);
    file.texture = entries.text("texture");
    file.duration = entries.number("duration", file.duration);
    file.lifespan = entries.range("lifespan", 1);
    // However short the lives, an emitter can only refill what it holds, so a faster rate would change nothing.
    const float refillRate = file.lifespan.mean > 0 ? std::min(count / file.lifespan.mean, LARGEST_NUMBER) : 0;
    // For 100 particles that live 2 seconds the default is 50 a second.
    file.emissionRate = entries.number("emissionRate", refillRate);
    file.x = entries.range("x");
    file.y = entries.range("y");
    file.angle = entries.range("angle", 90);
    file.speed = entries.range("speed");
    file.startSize = entries.range("startSize", 16);
    file.endSize = entries.range("endSize", file.startSize.mean);
    file.rotation = entries.range("rotation");
    file.spin = entries.range("spin");
    file.gravity = {entries.number("gravityX"), entries.number("gravityY")};
    file.fadeIn = entries.number("fadeIn");
    file.startColor = entries.color("startColor", file.startColor);
    file.endColor = entries.color("endColor", file.startColor.withOpacity(TRANSPARENT));
    file.additive = entries.flag("additive");

    // These checks come last and replace any earlier message. An absent maxParticles reads as 0
    // and is refused here.
    if (file.lifespan.mean <= 0) problem = "lifespan must be above 0";
    if (count < 1 || count > MOST_PARTICLES) problem = "maxParticles must be from 1 to 2000";
    return problem.empty() ? std::optional(std::move(file)) : std::nullopt;
}

}  // namespace engine
