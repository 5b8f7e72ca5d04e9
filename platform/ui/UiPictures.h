#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Pictures that come as files while the game runs (a downloaded banner, the more-games tiles),
// under the name a Texture widget shows. They are kept as their files' bytes (PNG or JPEG); the
// desktop renderer decodes one the first time it draws it. Setting a name again replaces its
// picture. Main thread only.
class UiPictures {
public:
    struct Picture {
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        std::uint64_t   version = 0;    // new for every Set, so a renderer knows to decode again
    };

    static void         Set(std::string_view name, std::span<const std::uint8_t> bytes);
    static void         Remove(std::string_view name);
    // None when no picture has the name.
    static const Picture* Find(std::string_view name);
    static std::size_t  Count();
};

}  // namespace platform
