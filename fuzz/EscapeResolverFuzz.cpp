// The localisation escapes: any text either resolves or is refused.
#include "foundation/table/EscapeResolver.h"
#include "fuzz/FuzzSupport.h"

using game::EscapeResolver;
using game::fuzzing::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::fuzzing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = game::fuzzing::AsText(data, size);
    const std::optional<std::string> resolved = EscapeResolver::Resolve(text);
    if (text.find('\\') == std::string_view::npos) {
        Require(resolved == std::string(text), "a text without a backslash stays as it is");
    }
    if (resolved) {
        // Every sequence is at least as long as the UTF-8 it stands for.
        Require(resolved->size() <= text.size(), "resolving never lengthens a text");
    }
    return 0;
}
