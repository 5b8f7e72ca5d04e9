#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// Id to record, as the tables need it: keys come out in insertion order, a second entry with the
// same key is refused, and records never move, so callers may keep pointers to them.
template <typename V>
class TableDictionary {
public:
    // False, and nothing added, when the key is already there.
    bool                Add(std::string key, V value) {
                            if (entries.contains(key)) {
                                return false;
                            }
                            keys.push_back(key);
                            entries.emplace(std::move(key), std::make_unique<V>(std::move(value)));
                            return true;
                        }
    const V*            Find(std::string_view key) const {
                            const auto found = entries.find(key);
                            return found == entries.end() ? nullptr : found->second.get();
                        }
    V*                  Find(std::string_view key) {
                            const auto found = entries.find(key);
                            return found == entries.end() ? nullptr : found->second.get();
                        }
    bool                Contains(std::string_view key) const { return entries.contains(key); }
    const std::vector<std::string>& Keys() const { return keys; }
    std::size_t         Size() const { return keys.size(); }
    bool                Empty() const { return keys.empty(); }
    void                Clear() { keys.clear(); entries.clear(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t     operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<std::string> keys;
    std::unordered_map<std::string, std::unique_ptr<V>, KeyHash, std::equal_to<>> entries;
};

}  // namespace game
