// The more-games catalogue: the index and the list as the server sends them. The input is the
// index text, a NUL byte, then the list text (without a NUL both are the whole input).
#include "fuzz/FuzzSupport.h"
#include "services/moregame/MoreGameCatalogue.h"

using game::MoreGameCatalogue;
using game::fuzzing::Require;

namespace {

// Fixed for all inputs, so that a saved input takes the same path when it is run again.
const MoreGameCatalogue::Viewer kViewer{"com.example.shooter", "1234567890", "KR"};

// Runs each query over a list that ParseList accepted. Some answers are dropped, since any answer
// is allowed there and only the call itself is exercised.
void CheckList(const platform::Json& list) {
    Require(list.is_object(), "a parsed list is an object");
    MoreGameCatalogue::DeniesApp(list, kViewer.storeID);
    if (const std::optional<int> rate = MoreGameCatalogue::Rate(list)) {
        // The lower bound is -1, not 0, so -1 passes along with 0 to 100; a list without a rate
        // skips the check.
        Require(*rate >= -1 && *rate <= 100, "the rate is a percentage");
    }
    for (int slot = 0; slot < MoreGameCatalogue::kImageSlotCount; ++slot) {
        MoreGameCatalogue::ImageAddress(list, static_cast<MoreGameCatalogue::ImageSlot>(slot));
    }
    for (const game::MoreGamePackage& package : MoreGameCatalogue::Packages(list, kViewer)) {
        Require(MoreGameCatalogue::IsValidPackageId(package.aosPackage), "a listed package has a store id");
        Require(package.aosPackage != kViewer.storeID, "the running app is not promoted to itself");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::fuzzing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = game::fuzzing::AsText(data, size);
    const std::size_t split = text.find('\0');
    // For the bytes ab, NUL, cd the split is 2, the index is ab and the list is cd. Without a NUL,
    // split is npos and substr takes everything. Only the first NUL divides; later ones stay in
    // the list text.
    const std::string_view index = text.substr(0, split);
    const std::string_view listText = split == std::string_view::npos ? text : text.substr(split + 1);

    const std::string address = MoreGameCatalogue::ListAddress(index, kViewer.storeID);
    Require(!address.starts_with("none"), "a \"none\" address is no address");
    // Text that does not parse is a valid outcome and ends the run quietly.
    if (const std::optional<platform::Json> list = MoreGameCatalogue::ParseList(listText)) {
        CheckList(*list);
    }
    return 0;
}
