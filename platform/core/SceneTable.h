#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

class Scene;

// Build index -> the scene's name and the code that fills it (usually from a scene template).
class SceneTable {
public:
    using Builder = std::function<void(Scene&)>;

    struct Entry {
        std::string     name;
        Builder         build;
    };

    void                Add(int buildIndex, std::string name, Builder build) {
                            entries[buildIndex] = Entry{std::move(name), std::move(build)};
                        }
    const Entry*        Get(int buildIndex) const {
                            const auto found = entries.find(buildIndex);
                            return found == entries.end() ? nullptr : &found->second;
                        }
    int                 Count() const { return static_cast<int>(entries.size()); }

private:
    std::map<int, Entry> entries;
};

}  // namespace platform
