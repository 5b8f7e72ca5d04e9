// The reward-restore reply: whatever the server sends, only a count within the cap is granted.
#include "fuzz/FuzzSupport.h"
#include "services/native/RewardRestoreReply.h"

using game::RewardRestoreReply;
using game::fuzzing::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::fuzzing::QuietLog();
    return 0;
}

// Parses the input as a reply body and checks the promises that tie status, text and crystals
// together.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::int32_t kCap = 5000;
    const std::string_view body = game::fuzzing::AsText(data, size);
    const RewardRestoreReply reply = RewardRestoreReply::Parse(body, kCap);
    Require(reply.text == body, "the reply keeps the server's text");
    Require(reply.status != RewardRestoreReply::Status::NetworkError, "a body that arrived is no network error");
    const bool granted = reply.status == RewardRestoreReply::Status::Granted;
    // The equality works both ways: a grant of zero crystals fails, and so do crystals under any
    // other status.
    Require(granted == (reply.crystals > 0), "crystals come with a grant only");
    // The same cap that Parse was given, inclusive: 5000 passes and 5001 does not.
    Require(reply.crystals >= 0 && reply.crystals <= kCap, "a grant stays within the cap");
    return 0;
}
