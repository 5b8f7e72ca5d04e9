#pragma once

#include <string>

namespace game {

// The store product ids of one crystal pack; the purchase manager sets all five to the pack's id.
struct SKUField {
    std::string         sku;
    std::string         storeName;
    std::string         storeSKU;
    std::string         storeGooglePlaySKU;
    std::string         storeAppStoreSKU;

    static SKUField     ForProduct(const std::string& id) { return {id, id, id, id, id}; }
};

}  // namespace game
