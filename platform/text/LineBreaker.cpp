#include "platform/text/LineBreaker.h"

#include "platform/base/Log.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>

namespace platform {
namespace {

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIteratorPtr = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

// Opening an iterator loads its rules and dictionaries; one of each kind serves every label.
UBreakIterator* Shared(UBreakIteratorType type) {
    thread_local BreakIteratorPtr line;
    thread_local BreakIteratorPtr character;
    BreakIteratorPtr& slot = type == UBRK_LINE ? line : character;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(ubrk_open(type, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            Log::Errorf("The Unicode break rules could not be loaded: {}", u_errorName(status));
            slot.reset();
        }
    }
    return slot.get();
}

// Every boundary after the start, in UTF-8 byte offsets; the end alone when ICU cannot help.
std::vector<std::size_t> Boundaries(UBreakIteratorType type, std::string_view text) {
    std::vector<std::size_t> offsets;
    if (text.empty()) {
        return offsets;
    }
    UBreakIterator* iterator = Shared(type);
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = iterator != nullptr ? utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status) : nullptr;
    if (utext != nullptr && U_SUCCESS(status)) {
        ubrk_setUText(iterator, utext, &status);
    }
    if (utext == nullptr || U_FAILURE(status)) {
        utext_close(utext);
        return {text.size()};
    }
    // A UTF-8 UText counts in bytes, so ICU's offsets are the text's own.
    for (int32_t at = ubrk_following(iterator, 0); at != UBRK_DONE; at = ubrk_next(iterator)) {
        offsets.push_back(static_cast<std::size_t>(at));
    }
    // The iterator must not keep a text that is about to go away.
    ubrk_setText(iterator, nullptr, 0, &status);
    utext_close(utext);
    if (offsets.empty() || offsets.back() != text.size()) {
        offsets.push_back(text.size());
    }
    return offsets;
}

}  // namespace

std::vector<std::size_t> LineBreaker::BreakOpportunities(std::string_view text) {
    return Boundaries(UBRK_LINE, text);
}

std::vector<std::size_t> LineBreaker::ClusterEnds(std::string_view text) {
    return Boundaries(UBRK_CHARACTER, text);
}

}  // namespace platform
