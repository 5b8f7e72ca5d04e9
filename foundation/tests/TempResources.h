#pragma once

#include <filesystem>
#include <string_view>

namespace game::testing {

// A scratch resource folder for one test: the platform reads from it while the object lives,
// then the previous folder is restored and the scratch one removed.
class TempResources {
public:
                        TempResources();
                        ~TempResources();
                        TempResources(const TempResources&) = delete;
    TempResources&      operator=(const TempResources&) = delete;

    // Writes a file under the folder, e.g. Write("Table/WeaponTable.csv", "...").
    void                Write(std::string_view relativePath, std::string_view text) const;
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
    std::filesystem::path previous;
};

}  // namespace game::testing
