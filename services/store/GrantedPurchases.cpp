/*
 * Keeps a list of transaction ids as one text value in the preferences store. Each call reads the
 * whole text into a vector, and a change writes the whole list back, so nothing is held in memory
 * between calls. Add leaves the flush to its caller, while Remove saves by itself.
 */
#include "services/store/GrantedPurchases.h"

#include "platform/base/Log.h"
#include "platform/storage/Prefs.h"

#include <algorithm>

namespace game {
namespace {

// Transaction ids never hold a line break, so one id per line.
constexpr char kSeparator = '\n';

}  // namespace

bool GrantedPurchases::Contains(std::string_view transactionId) {
    const std::vector<std::string> granted = Read();
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

void GrantedPurchases::Add(std::span<const std::string> transactionIds) {
    std::vector<std::string> granted = Read();
    for (const std::string& id : transactionIds) {
        // The search runs over the growing list, so an id repeated within transactionIds is also
        // stored once.
        if (std::find(granted.begin(), granted.end(), id) == granted.end()) {
            granted.push_back(id);
        }
    }
    Write(granted);
}

void GrantedPurchases::Remove(std::span<const std::string> transactionIds) {
    std::vector<std::string> granted = Read();
    std::erase_if(granted, [transactionIds](const std::string& id) {
        return std::find(transactionIds.begin(), transactionIds.end(), id) != transactionIds.end();
    });
    Write(granted);
    if (!platform::Prefs::Shared().Save()) {
        // Harmless: a confirmed purchase is never delivered again, so its id is never looked up.
        platform::Log::Warning("GrantedPurchases: the list of confirmed purchases was not saved");
    }
}

std::vector<std::string> GrantedPurchases::Read() {
    const std::string text = platform::Prefs::Shared().GetString(kPrefsKey);
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further separator find gives npos, which min turns into the text's end.
        // "A\nB\n" gives A from 0 to 1, B from 2 to 3, then start is 4 and the loop ends.
        const std::size_t end = std::min(text.find(kSeparator, start), text.size());
        if (end > start) {
            ids.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return ids;
}

void GrantedPurchases::Write(const std::vector<std::string>& transactionIds) {
    platform::Prefs& store = platform::Prefs::Shared();
    // An empty list removes the key instead of storing empty text.
    if (transactionIds.empty()) {
        store.DeleteKey(kPrefsKey);
        return;
    }
    std::string text;
    for (const std::string& id : transactionIds) {
        text += id;
        text += kSeparator;
    }
    store.SetString(kPrefsKey, text);
}

}  // namespace game
