#pragma once

#include "lobby/popups/LocalDateTime.h"

namespace game {

// The system clock shifted by the local time zone's current offset.
class SystemLocalDateTime final : public LocalDateTime {
public:
    std::int64_t        NowTicks() const override;
};

}  // namespace game
