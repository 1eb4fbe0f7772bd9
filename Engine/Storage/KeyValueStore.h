#pragma once

#include <map>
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

    explicit KeyValueStore(FileUtils& files);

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

    FileUtils& files;
    Values values;
};

}  // namespace engine
