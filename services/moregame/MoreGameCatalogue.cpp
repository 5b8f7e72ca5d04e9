/*
 * Turns the text of two JSON files into the values the panel needs. The index leads from a store
 * id to a category and from there to the address of a list; the list, once through ParseList, is
 * handed to the other readers, which look up fields on it and so expect an object. The functions
 * are static and keep no state between calls. Country and app lists inside the JSON are single
 * texts with entries parted by "|", matched entry by entry.
 */
#include "services/moregame/MoreGameCatalogue.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kNone = "none";
constexpr std::size_t kMaxPackageIdLength = 255;

// The text of a field, or none (logged) when it is missing or not text.
std::optional<std::string> TextField(const platform::Json& object, std::string_view key, std::string_view where) {
    // The type is checked before get, which would otherwise throw on a number or null. An empty
    // text counts as present and is returned as such.
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        platform::Log::Errorf("MoreGameCatalogue: {} has no text field {}", where, key);
        return std::nullopt;
    }
    return found->get<std::string>();
}

// A prefix test, case-sensitive: "none" and "none yet" both match, "None" does not. substr
// shortens itself for a text under four characters, so an empty one is simply no match.
bool StartsWithNone(std::string_view text) {
    return text.substr(0, kNone.size()) == kNone;
}

// Compares whole entries, so "US" is not found in "AUS|KR". With skipEmpty, an empty value matches
// nothing, not even the empty entry that an empty list or a doubled "|" yields.
bool Contains(std::string_view list, std::string_view value, bool skipEmpty) {
    const std::vector<std::string_view> entries = MoreGameCatalogue::SplitBar(list);
    return std::any_of(entries.begin(), entries.end(), [&](std::string_view entry) {
        return (!skipEmpty || !entry.empty()) && entry == value;
    });
}

// Keeps empty entries.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The entries are views into text and last no longer than it does. "a||b" gives "a", "" and
    // "b"; "a|" gives "a" and ""; an empty text gives one empty entry, so the result is never
    // empty.
    std::vector<std::string_view> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            entries.push_back(text.substr(start));
            return entries;
        }
        entries.push_back(text.substr(start, found - start));
        start = found + 1;
    }
}

// Plain ASCII ranges instead of std::isalpha, which depends on the locale and is undefined for
// negative char values.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Two lookups in a row: with APPS {"com.a.b": "puzzle"} and CATEGORYS {"puzzle": "X"}, the store
// id "com.a.b" gives "X". A "none" at either step ends the search without a log line, since it is
// a valid answer; a missing field is logged by TextField.
std::string MoreGameCatalogue::ListAddress(std::string_view indexText, std::string_view storeID) {
    const std::optional<platform::Json> index = platform::ParseJson(indexText, "more-games index");
    if (!index || !index->is_object()) {
        return {};
    }
    const auto apps = index->find("APPS");
    const auto categories = index->find("CATEGORYS");
    if (apps == index->end() || !apps->is_object() || categories == index->end() || !categories->is_object()) {
        platform::Log::Error("MoreGameCatalogue: the index lacks APPS or CATEGORYS");
        return {};
    }
    const std::optional<std::string> category = TextField(*apps, storeID, "APPS");
    if (!category || StartsWithNone(*category)) {
        return {};
    }
    const std::optional<std::string> address = TextField(*categories, *category, "CATEGORYS");
    if (!address || StartsWithNone(*address)) {
        return {};
    }
    return *address;
}

std::optional<platform::Json> MoreGameCatalogue::ParseList(std::string_view listText) {
    std::optional<platform::Json> list = platform::ParseJson(listText, "more-games list");
    if (list && !list->is_object()) {
        platform::Log::Error("MoreGameCatalogue: the list is not a JSON object");
        return std::nullopt;
    }
    return list;
}

// A list without the DENY_APPID text denies nobody. Empty entries take part in the comparison
// here, unlike in the region lists.
bool MoreGameCatalogue::DeniesApp(const platform::Json& list, std::string_view storeID) {
    const std::optional<std::string> deny = TextField(list, "DENY_APPID", "the list");
    return deny && Contains(*deny, storeID, false);
}

std::optional<int> MoreGameCatalogue::Rate(const platform::Json& list) {
    const auto rate = list.find("RATE");
    if (rate == list.end() || !rate->is_number_integer()) {
        platform::Log::Error("MoreGameCatalogue: the list has no integer RATE");
        return std::nullopt;
    }
    // Clamped as 64 bits before narrowing, so 5000000000 becomes 100 instead of a wrapped int; -7
    // becomes -1.
    return static_cast<int>(std::clamp<std::int64_t>(rate->get<std::int64_t>(), -1, 100));
}

// The slot is the index into kImageFields, so the enum and that array have to keep the same order.
// kImageSlotCount is a count and not a valid slot.
std::string MoreGameCatalogue::ImageAddress(const platform::Json& list, ImageSlot slot) {
    return TextField(list, kImageFields[slot], "the list").value_or(std::string());
}

// Skips absent or mistyped fields without logging, and applies neither the id check nor the region
// rule of Packages. An address named twice appears twice.
std::vector<std::string> MoreGameCatalogue::ImageAddresses(const platform::Json& list) {
    std::vector<std::string> addresses;
    for (const std::string_view field : kImageFields) {
        if (const auto found = list.find(field); found != list.end() && found->is_string()) {
            addresses.push_back(found->get<std::string>());
        }
    }
    if (const auto elements = list.find("PACKAGE"); elements != list.end() && elements->is_array()) {
        for (const platform::Json& element : *elements) {
            if (!element.is_object()) {
                continue;
            }
            if (const auto image = element.find("IMG_URL"); image != element.end() && image->is_string()) {
                addresses.push_back(image->get<std::string>());
            }
        }
    }
    return addresses;
}

// A bad element costs only itself: it is logged and the loop goes on. The viewer's own game and
// games not listed for the region are left out without a log line.
std::vector<MoreGamePackage> MoreGameCatalogue::Packages(const platform::Json& list, const Viewer& viewer) {
    std::vector<MoreGamePackage> packages;
    const auto elements = list.find("PACKAGE");
    if (elements == list.end() || !elements->is_array()) {
        platform::Log::Error("MoreGameCatalogue: the list has no PACKAGE array");
        return packages;
    }
    for (const platform::Json& element : *elements) {
        if (!element.is_object()) {
            platform::Log::Error("MoreGameCatalogue: a PACKAGE element is not an object");
            continue;
        }
        // All five fields are read before the test below, so an element lacking several gets a log
        // line for each.
        const std::optional<std::string> aos = TextField(element, "AOS_PACKAGE", "a package");
        const std::optional<std::string> ios = TextField(element, "iOS_APPID", "a package");
        const std::optional<std::string> image = TextField(element, "IMG_URL", "a package");
        const std::optional<std::string> allow = TextField(element, "AOS_ALLOW_CONTRY_CODE", "a package");
        const std::optional<std::string> deny = TextField(element, "AOS_DENY_CONTRY_CODE", "a package");
        if (!aos || !ios || !image || !allow || !deny) {
            continue;
        }
        if (!IsValidPackageId(*aos)) {
            platform::Log::Errorf("MoreGameCatalogue: dropped a package with the bad id '{}'", *aos);
            continue;
        }
        // An app without an iOS id is matched by none; an empty id in the list is not this app.
        if (*aos == viewer.storeID || (!viewer.iosAppID.empty() && *ios == viewer.iosAppID)) {
            continue;
        }
        if (IsRegionListed(viewer.region, *allow, *deny)) {
            packages.push_back(MoreGamePackage{*aos, *ios, *image, {}});
        }
    }
    return packages;
}

// Region "KR" with allow "KR" and deny "KR|JP" is listed. An allow list alone excludes nobody:
// "KR" with allow "US" and an empty deny is listed too, as is an empty region, which matches no
// entry.
bool MoreGameCatalogue::IsRegionListed(std::string_view region, std::string_view allow, std::string_view deny) {
    return Contains(allow, region, true) || !Contains(deny, region, true);
}

// "com.a_b.c1" passes; "game" has one segment, "com.1up" a segment starting with a digit, and
// "com..game" an empty one. Characters such as "&", "?" and "/" fail too, so an accepted id can't
// add a parameter to a store address.
bool MoreGameCatalogue::IsValidPackageId(std::string_view id) {
    if (id.empty() || id.size() > kMaxPackageIdLength) {
        return false;
    }
    const std::vector<std::string_view> segments = Split(id, '.');
    if (segments.size() < 2) {
        return false;
    }
    for (const std::string_view segment : segments) {
        // The empty test has to come first, as front() on an empty view is undefined.
        if (segment.empty() || !IsLetter(segment.front()) ||
            !std::all_of(segment.begin(), segment.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; })) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> MoreGameCatalogue::SplitBar(std::string_view text) {
    return Split(text, '|');
}

}  // namespace game
