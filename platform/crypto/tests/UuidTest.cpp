/*
 * Checks the form and distinctness of random Uuids, and both text forms of one with known bytes.
 */
#include "platform/crypto/Uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace platform {
namespace {

TEST(Uuid, RandomIdsAreVersionFourInTheHyphenatedForm) {
    // The fixed 4 is the version; [89ab] are the digits whose top two bits are 10, the variant.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string text = Uuid::NewRandom().ToString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(Uuid, TextFormsFollowTheBytes) {
    Uuid::Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Multiplying by 17 doubles the hex digit: 1 gives 0x11, 15 gives 0xff.
        bytes[i] = static_cast<std::uint8_t>(i * 17);
    }
    const Uuid uuid(bytes);
    EXPECT_EQ(uuid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(uuid.ToUpperString(), "00112233-4455-6677-8899-AABBCCDDEEFF");
}

}  // namespace
}  // namespace platform
