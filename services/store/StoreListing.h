#pragma once

#include "platform/sdk/Billing.h"

#include <optional>
#include <string_view>

namespace game {

// The game's own page in the store: each crystal pack's title and its price, from
// "Store/Listing" (a title is a localisation key whose "{0}" is the pack's crystals). A platform
// store lists what its console holds; the local store sells at this.
class StoreListing {
public:
    static constexpr std::string_view kPath = "Store/Listing";

                        StoreListing() = delete;

    // None for a product the page does not list (logged), or when the page cannot be read.
    static std::optional<platform::Billing::ProductMetadata> Of(std::string_view productId);
};

}  // namespace game
