#include "services/moregame/MoreGameCache.h"

#include "foundation/util/QVUtil.h"
#include "platform/base/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/storage/Files.h"

namespace game {

MoreGameCache::MoreGameCache(std::filesystem::path cacheFolder) : folder(std::move(cacheFolder).lexically_normal()) {}

std::string MoreGameCache::FileNameFor(std::string_view address) {
    return platform::Md5::HexHash(address) + ".png";
}

std::filesystem::path MoreGameCache::PathFor(std::string_view address) const {
    return folder / FileNameFor(address);
}

std::optional<std::vector<std::uint8_t>> MoreGameCache::Read(std::string_view address) const {
    return QVUtil::ReadFile(PathFor(address).string());
}

bool MoreGameCache::Write(std::string_view address, std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path path = PathFor(address).lexically_normal();
    // The name is a hash, so this holds by construction; checked because the folder is writable.
    if (path.parent_path() != folder) {
        platform::Log::Errorf("MoreGameCache: refused to write outside {}", folder.string());
        return false;
    }
    return platform::Files::WriteAllBytes(path, bytes);
}

}  // namespace game
