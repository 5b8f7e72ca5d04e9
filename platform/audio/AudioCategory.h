#pragma once

namespace platform {

// Which global volume a source answers to.
enum class AudioCategory { Effect, Music };

}  // namespace platform
