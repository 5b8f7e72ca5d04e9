#pragma once

#include "platform/time/LocalDateTime.h"

namespace platform {

// The system clock shifted by the local time zone's current offset.
class SystemLocalDateTime final : public LocalDateTime {
public:
    std::int64_t        NowTicks() const override;
};

}  // namespace platform
