/*
 * Holds encoded pictures by name in one store shared by the static methods and built on first use.
 * Set stamps each picture with a version, and Find returns a pointer into the map without copying
 * anything.
 */
#include "platform/ui/UiPictures.h"

#include <map>

namespace platform {
namespace {

struct Store {
    std::map<std::string, UiPictures::Picture, std::less<>> pictures;
    std::uint64_t       nextVersion = 1;
};

Store& Pictures() {
    static Store store;
    return store;
}

}  // namespace

void UiPictures::Set(std::string_view name, std::span<const std::uint8_t> bytes) {
    Store& store = Pictures();
    // The counter is store-wide, so a name that is removed and set again goes from version 1 to 2
    // rather than repeating 1.
    Picture picture{std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()), store.nextVersion++};
    if (const auto found = store.pictures.find(name); found != store.pictures.end()) {
        found->second = std::move(picture);
    } else {
        store.pictures.emplace(std::string(name), std::move(picture));
    }
}

void UiPictures::Remove(std::string_view name) {
    Store& store = Pictures();
    if (const auto found = store.pictures.find(name); found != store.pictures.end()) {
        store.pictures.erase(found);
    }
}

const UiPictures::Picture* UiPictures::Find(std::string_view name) {
    const Store& store = Pictures();
    const auto found = store.pictures.find(name);
    // Map nodes don't move, so the pointer survives changes to other names, but Remove of this
    // name leaves it dangling.
    return found == store.pictures.end() ? nullptr : &found->second;
}

std::size_t UiPictures::Count() {
    return Pictures().pictures.size();
}

}  // namespace platform
