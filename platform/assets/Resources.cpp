/*
 * Finds text files and JSON templates under one root folder and keeps parsed templates in a cache.
 * Callers name assets by relative path without an extension, and the path is checked before it is
 * joined to the root. LoadPrefab shares one PrefabRef per path until SetRoot clears the cache or
 * UnloadUnusedAssets drops entries held nowhere else; text is read from disk on each call. The
 * root and the cache sit in one process-wide state.
 */
#include "platform/assets/Resources.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Order matters to Resolve: with both a.txt and a.json present, "a" gives a.txt.
constexpr std::array<std::string_view, 5> kTextExtensions = {".txt", ".json", ".csv", ".bytes", ".xml"};

struct ResourceState {
    fs::path            root;
    std::map<std::string, PrefabRef, std::less<>> prefabs;
};

ResourceState& State() {
    // Never destroyed: managers that outlive main() may still release their assets at exit.
    static ResourceState* state = [] {
        auto* initial = new ResourceState();
        if (const char* dataDir = std::getenv("GAME_DATA_DIR")) {
            initial->root = fs::path(dataDir) / "Resources";
        } else {
            // Relative to the working directory when the variable is not set.
            initial->root = fs::path("data") / "Resources";
        }
        return initial;
    }();
    return *state;
}

// Relative, with no "..", no root and no empty parts.
bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/" start becomes 2, the path's size, and the
    // empty last part is refused. For "a/b" start goes 0, 2, 4 and the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

// An empty file gives an empty string; nullopt means the file could not be opened.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    ResourceState& state = State();
    state.root = std::move(root);
    // Templates are keyed by relative path, so old entries would hide the files of the new root.
    // PrefabRefs already handed out stay valid.
    state.prefabs.clear();
}

const fs::path& Resources::Root() {
    return State().root;
}

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    if (!IsSafeResourcePath(path)) {
        Log::Errorf("Resource path '{}' refused", path);
        return std::nullopt;
    }
    const fs::path base = Root() / fs::path(std::string(path));
    for (const std::string_view extension : kTextExtensions) {
        fs::path candidate = base;
        candidate += extension;
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    // Checked first so that asking about a bad path just returns false, without the error Resolve
    // logs.
    return IsSafeResourcePath(path) && Resolve(path).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<fs::path> file = Resolve(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<fs::path> Resources::FilesIn(std::string_view folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!IsSafeResourcePath(folder)) {
        Log::Errorf("Resource folder '{}' refused", folder);
        return files;
    }
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(Root() / fs::path(std::string(folder)), error)) {
        const fs::path& file = entry.path();
        // An empty extension accepts any of kTextExtensions.
        const bool wanted = extension.empty()
            ? std::find(kTextExtensions.begin(), kTextExtensions.end(), file.extension().string()) != kTextExtensions.end()
            : file.extension() == extension;
        if (entry.is_regular_file() && wanted) {
            files.push_back(file);
        }
    }
    // Directory iteration has no specified order. Names compare as text, so "10" comes before "2".
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
    return files;
}

std::vector<TextAsset> Resources::LoadAllTexts(std::string_view folder) {
    std::vector<TextAsset> assets;
    for (const fs::path& file : FilesIn(folder, "")) {
        if (std::optional<std::string> text = ReadFile(file)) {
            assets.push_back(TextAsset{file.stem().string(), std::move(*text)});
        }
    }
    return assets;
}

PrefabRef Resources::LoadPrefab(std::string_view path) {
    ResourceState& state = State();
    if (const auto cached = state.prefabs.find(path); cached != state.prefabs.end()) {
        return cached->second;
    }
    if (!IsSafeResourcePath(path)) {
        Log::Errorf("Resource path '{}' refused", path);
        return nullptr;
    }
    fs::path file = Root() / fs::path(std::string(path));
    // Appended rather than replaced, so "a.b" becomes a.b.json and its stem is a.b again.
    file += ".json";
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        // A file that cannot be opened is not logged here. Failures are not cached, so a later
        // call tries the disk again.
        return nullptr;
    }
    std::optional<Json> tree = ParseJson(*text, path);
    if (!tree || !tree->is_object()) {
        Log::Errorf("Template '{}' is not a JSON object", path);
        return nullptr;
    }
    auto prefab = std::make_shared<const Prefab>(file.stem().string(), std::string(path), std::move(*tree));
    state.prefabs.emplace(std::string(path), prefab);
    return prefab;
}

std::vector<PrefabRef> Resources::LoadAllPrefabs(std::string_view folder) {
    std::vector<PrefabRef> prefabs;
    for (const fs::path& file : FilesIn(folder, ".json")) {
        // Goes through LoadPrefab with a folder/name key, so templates already cached under it are
        // shared, not parsed again.
        if (PrefabRef prefab = LoadPrefab(std::string(folder) + "/" + file.stem().string())) {
            prefabs.push_back(std::move(prefab));
        }
    }
    return prefabs;
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means the cache holds the last reference.
    std::erase_if(State().prefabs, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace platform
