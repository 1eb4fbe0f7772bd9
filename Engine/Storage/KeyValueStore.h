#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class FileUtils;

/// Named flags and numbers that outlive the run. Every change is saved at once, as a JSON object.
class KeyValueStore {
public:
    static constexpr char FILE_NAME[] = "settings.json";
    using Value = std::variant<bool, int>;
    using Values = std::map<std::string, Value>;

    /// What a key may hold, as the game that owns the store knows it.
    struct Rule {
        enum class Kind { FLAG, NUMBER };
        Kind kind = Kind::FLAG;
        int least = std::numeric_limits<int>::min();
        int most = std::numeric_limits<int>::max();
        /// What the game's first run stores, which a damaged value becomes; none for a key that it leaves out.
        std::optional<Value> firstRun;
    };
    using Rules = std::map<std::string, Rule>;

    /// With rules, a saved key that they lack is dropped, and one that breaks its rule is damaged and takes its
    /// first-run value. Without, any key is kept whose value is a flag or a 32-bit number. A file that is not a JSON
    /// object at all is damaged whole.
    explicit KeyValueStore(FileUtils& files, Rules rules = {});

    /// A key that is absent, or holds the other type, reads as false or 0.
    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    void set(const std::string& key, Value value) { set({{key, value}}); }
    /// Changes several keys in one write.
    void set(const Values& changes);

private:
    template <class T>
    T get(const std::string& key) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : T{};
    }
    /// Whether any key had to be dropped or mended.
    bool keepWhatTheRulesAllow(const std::map<std::string, std::variant<bool, long long, std::string>>& stored);

    FileUtils& files;
    Rules rules;
    Values values;
};

}  // namespace engine
