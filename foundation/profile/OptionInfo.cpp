/*
 * Serialises the options in a fixed field order and checks the language index as it is read, so
 * that a record which decodes never leaves an index outside the codes.
 */
#include "foundation/profile/OptionInfo.h"

#include "platform/base/Log.h"

namespace game {

void OptionInfo::Write(RecordWriter& out) const {
    out.Write(shadowEffect);
    out.Write(effectSound);
    out.Write(backgroundSound);
    out.Write(languageCode);
    out.Write(cloudSaveTime);
}

bool OptionInfo::Read(RecordReader& in, std::uint16_t /*version*/) {
    in.Read(shadowEffect);
    in.Read(effectSound);
    in.Read(backgroundSound);
    in.Read(languageCode);
    in.Read(cloudSaveTime);
    // The index is judged only when the whole read succeeded. -1 and 0 to 15 pass; 16 or -2 is
    // logged and becomes -1, and the other options are kept.
    if (in.Ok() && (languageCode < kNoLanguage || languageCode >= kLanguageCount)) {
        platform::Log::Errorf("OptionInfo: stored language {} is no language; choosing again", languageCode);
        languageCode = kNoLanguage;
    }
    return in.Ok();
}

}  // namespace game
