#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Hands an address to the world outside the game: a web page to the browser, a store page to
// the store. Only addresses that OpenableAddress allows are handed on; tests install a
// FakeUrlOpener.
class UrlOpener {
public:
    virtual             ~UrlOpener() = default;

    // False when the address is refused or could not be handed on.
    virtual bool        Open(std::string_view address) = 0;
    // A page that ships with the game (an HTML file of its own), in the browser. False when it
    // is no such file or could not be handed on.
    virtual bool        OpenFile(const std::filesystem::path& file) = 0;

    // "file://" and the file's absolute path, every byte but letters, digits and "/-._~" escaped;
    // empty when the path is not an existing HTML file.
    static std::string  FileAddress(const std::filesystem::path& file);

    // The installed implementation; a LocalUrlOpener until another is installed.
    static UrlOpener&   Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<UrlOpener> opener);
};

}  // namespace platform
