/*
 * Tests and serialises three floats, always in the order x, y, z.
 */
#include "foundation/profile/Vecter.h"

#include <cmath>

namespace game {

bool Vecter::IsFinite() const {
    // One NaN or infinite component is enough to fail, and ClampFinite then replaces the whole
    // vector.
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

void Vecter::Write(RecordWriter& out) const {
    out.Write(x);
    out.Write(y);
    out.Write(z);
}

bool Vecter::Read(RecordReader& in, std::uint16_t /*version*/) {
    in.Read(x);
    in.Read(y);
    in.Read(z);
    return in.Ok();
}

}  // namespace game
