#include "Engine/Storage/KeyValueStore.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/FileUtils.h"

namespace engine {
namespace {

/// As the file holds them: numbers as they are written, before they are checked against their range, and any other
/// value as a few words for the log.
using Stored = std::map<std::string, std::variant<bool, long long, std::string>>;

/// Few enough parts to be written out in a log line. Counted in a loop rather than by recursion, since a value may
/// nest far deeper than a recursion could go, and so could writing it out.
bool isSmall(const nlohmann::json& value) {
    constexpr int MOST_PARTS = 16;
    std::vector<const nlohmann::json*> unseen{&value};
    for (int parts = 0; !unseen.empty(); ++parts) {
        if (parts == MOST_PARTS) return false;
        const nlohmann::json* part = unseen.back();
        unseen.pop_back();
        if (part->is_structured()) {
            for (const auto& inner : *part) unseen.push_back(&inner);
        }
    }
    return true;
}

std::string describe(const nlohmann::json& value) {
    if (isSmall(value)) {
        std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (text.size() <= 40) return text;
    }
    return std::string("a long ") + value.type_name();
}

/// None for a file that is not a JSON object at all; of one that is, every key, whatever it holds.
std::optional<Stored> parse(const std::string& bytes) {
    const auto document = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    Stored values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_unsigned()) {
            // Beyond the range of any key's, and kept there rather than wrapped.
            values[key] = static_cast<long long>(std::min<std::uint64_t>(value.get<std::uint64_t>(), LLONG_MAX));
        } else if (value.is_number_integer()) {
            values[key] = value.get<long long>();
        } else {
            // Text, null, a list, an object or a fraction, which is what a whole number beyond 64 bits is read as.
            values[key] = describe(value);
        }
    }
    return values;
}

template <class Variant>
std::string textOf(const Variant& value) {
    return std::visit(
        [](auto held) -> std::string {
            if constexpr (std::is_same_v<decltype(held), bool>) {
                return held ? "true" : "false";
            } else if constexpr (std::is_same_v<decltype(held), std::string>) {
                return held;
            } else {
                return std::to_string(held);
            }
        },
        value);
}

}  // namespace

KeyValueStore::KeyValueStore(FileUtils& files, Rules rules) : files(files), rules(std::move(rules)) {
    const auto bytes = files.readSaved(FILE_NAME);
    if (!bytes) return;
    const auto stored = parse(*bytes);
    if (!stored) {
        files.setAsideDamaged(FILE_NAME, "not a JSON object");
        return;
    }
    // What was dropped or mended is saved so at once, so that it is not met again at every start.
    if (keepWhatTheRulesAllow(*stored)) set(Values{});
}

bool KeyValueStore::keepWhatTheRulesAllow(const Stored& stored) {
    bool changed = false;
    for (const auto& [key, value] : stored) {
        const auto rule = rules.find(key);
        if (!rules.empty() && rule == rules.end()) {
            logError("%s: dropping the key \"%.64s\", which the game does not know", FILE_NAME, key.c_str());
            changed = true;
            continue;
        }
        const Rule fallback{.kind = std::holds_alternative<bool>(value) ? Rule::Kind::FLAG : Rule::Kind::NUMBER};
        const Rule& expected = rule == rules.end() ? fallback : rule->second;
        const bool* flag = std::get_if<bool>(&value);
        const long long* number = std::get_if<long long>(&value);
        if (expected.kind == Rule::Kind::FLAG && flag) {
            values[key] = *flag;
        } else if (expected.kind == Rule::Kind::NUMBER && number && *number >= expected.least &&
                   *number <= expected.most) {
            values[key] = static_cast<int>(*number);
        } else {
            const std::string firstRun = expected.firstRun ? textOf(*expected.firstRun) : "absent";
            logError("%s: \"%s\" holds %s, which it can't; it is %s, as at the first run", FILE_NAME, key.c_str(),
                     textOf(value).c_str(), firstRun.c_str());
            if (expected.firstRun) values[key] = *expected.firstRun;
            changed = true;
        }
    }
    return changed;
}

void KeyValueStore::set(const Values& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        document[key] = std::visit([](auto held) { return nlohmann::json(held); }, value);
    }
    files.save(FILE_NAME, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace engine
