#pragma once

#include "platform/assets/Json.h"
#include "services/moregame/MoreGamePackage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reads the two catalogue files. The server is not ours to trust: a field that is missing or of
// the wrong type is logged and gives no entry (no address, no package, no content), never a
// crash, and a package id that is not a well-formed store id is dropped before it can reach a
// store address.
class MoreGameCatalogue {
public:
    // The six panel images, in download order.
    enum ImageSlot { MainBG, GotIt, ItemBackBG, MoreBG, StartBG, CloseBG, kImageSlotCount };
    static constexpr std::array<std::string_view, kImageSlotCount> kImageFields{
        "BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL", "X_IMG_URL"};

    // Who is asking: the running app and the device's ad region.
    struct Viewer {
        std::string     storeID;
        std::string     iosAppID;
        std::string     region;
    };

    // The list address for the app from the catalogue index; empty when the index, the app's
    // category or its address is missing, mistyped or "none".
    static std::string  ListAddress(std::string_view indexText, std::string_view storeID);
    // The list as JSON; none (logged) when it is not a JSON object.
    static std::optional<platform::Json> ParseList(std::string_view listText);
    static bool         DeniesApp(const platform::Json& list, std::string_view storeID);
    // None when "RATE" is missing or not an integer.
    static std::optional<int> Rate(const platform::Json& list);
    // An image address; empty when the field is missing or not text.
    static std::string  ImageAddress(const platform::Json& list, ImageSlot slot);
    // Every picture the list names: the six panel images and each package's, whoever is asking.
    static std::vector<std::string> ImageAddresses(const platform::Json& list);
    // The packages shown to the viewer, in catalogue order.
    static std::vector<MoreGamePackage> Packages(const platform::Json& list, const Viewer& viewer);

    // The allow list wins over the deny list; a region on neither is listed.
    static bool         IsRegionListed(std::string_view region, std::string_view allow, std::string_view deny);
    // Dot-separated segments, each a letter then letters, digits or "_"; two segments at least.
    static bool         IsValidPackageId(std::string_view id);
    // Splits at "|" and keeps empty entries.
    static std::vector<std::string_view> SplitBar(std::string_view text);
};

}  // namespace game
