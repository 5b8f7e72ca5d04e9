#include "services/store/PriceInfo.h"

#include <utf8proc.h>

namespace game {
namespace {

// Unicode punctuation (the P categories) or a decimal digit (Nd), as the shop's split reads them.
bool IsPunctuationOrDigit(utf8proc_int32_t codePoint) {
    switch (utf8proc_category(codePoint)) {
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO:
    case UTF8PROC_CATEGORY_ND:
        return true;
    default:
        return false;
    }
}

// The first run of characters whose class is `wanted`; a broken UTF-8 byte counts as one
// character that is neither punctuation nor a digit.
std::string FirstRun(std::string_view text, bool wanted) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_ssize_t start = -1;
    utf8proc_ssize_t offset = 0;
    while (offset < size) {
        utf8proc_int32_t codePoint = -1;
        const utf8proc_ssize_t read = utf8proc_iterate(bytes + offset, size - offset, &codePoint);
        const utf8proc_ssize_t length = read > 0 ? read : 1;
        const bool inClass = read > 0 && IsPunctuationOrDigit(codePoint);
        if (inClass == wanted && start < 0) {
            start = offset;
        } else if (inClass != wanted && start >= 0) {
            break;
        }
        offset += length;
    }
    return start < 0 ? std::string() : std::string(text.substr(static_cast<std::size_t>(start),
                                                               static_cast<std::size_t>(offset - start)));
}

}  // namespace

PriceInfo::PriceInfo(std::string_view localizedPriceString, std::string_view isoCurrencyCode)
    : strCurrency(FirstRun(localizedPriceString, false)),
      strPrice(FirstRun(localizedPriceString, true)),
      strCurrencyCode(isoCurrencyCode) {}

}  // namespace game
