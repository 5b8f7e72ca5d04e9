#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// What a reward-restore request came to. The server's text is trusted only as a plain decimal
// count within the configured cap, and a failed request is never mistaken for "nothing owed".
struct RewardRestoreReply {
    enum class Status {
        Granted,        // crystals > 0; the restore adds and saves them before it reports
        NothingOwed,    // the server answered "" or "0"
        Rejected,       // the server answered something that is not a count we accept
        NetworkError,   // no usable answer: the request failed or the server reported an error
        NotAvailable,   // no reward server this game may trust is configured; nothing was sent
    };

    Status              status = Status::NetworkError;
    std::int32_t        crystals = 0;
    std::string         text;           // the server's reply as received

    // Reads a reply body: surrounding blanks are ignored; digits only, 1 to maxCrystals grants.
    static RewardRestoreReply Parse(std::string_view body, std::int32_t maxCrystals);
};

}  // namespace game
