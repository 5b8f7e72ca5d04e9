// The typed preferences' read: the store holds whatever the input puts there (a value of any type,
// a tag that is absent, wrong or right, any salt index), then every typed read runs over it.
// Afterwards a value written through the typed calls reads back as written.
#include "foundation/prefs/EncryptedPrefs.h"
#include "foundation/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Prefs.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

using game::EncryptedPrefs;
using game::Prefs;
using game::PrefsKeys;
using game::fuzzing::Require;

namespace {

// Size serves as the count of keys, so valid keys run from 0 to kKeyCount - 1.
constexpr int kKeyCount = static_cast<int>(PrefsKeys::Size);

std::string Suffixed(std::string_view key, std::string_view suffix) {
    return std::string(key) + std::string(suffix);
}

// A key's name, or one of the seen-flag words stored under the name and a number.
std::string StoredName(FuzzedDataProvider& input, PrefsKeys key) {
    // Half of the choices add a digit from 0 to 3, so a key named Abc may be stored as Abc or as
    // Abc2.
    std::string name(game::EnumUtil::Name(key));
    if (input.ConsumeBool()) {
        name += std::to_string(input.ConsumeIntegralInRange(0, 3));
    }
    return name;
}

// Stores a value of some type under the name and returns the tag's type word and value text.
std::pair<std::string_view, std::string> StoreValue(FuzzedDataProvider& input, platform::Prefs& store, const std::string& name) {
    // Each case returns the type word and the text that StoreTag needs to compute a matching tag.
    // The float goes through FloatText so that the tagged text is in the form EncryptedPrefs
    // itself produces.
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        const int value = input.ConsumeIntegral<int>();
        store.SetInt(name, value);
        return {"int", std::to_string(value)};
    }
    case 1: {
        const float value = input.ConsumeFloatingPoint<float>();
        store.SetFloat(name, value);
        return {"float", EncryptedPrefs::FloatText(value)};
    }
    default: {
        const std::string value = input.ConsumeRandomLengthString(64);
        store.SetString(name, value);
        return {"string", value};
    }
    }
}

void StoreTag(FuzzedDataProvider& input, platform::Prefs& store, const std::string& name,
              const std::pair<std::string_view, std::string>& tagged) {
    // The range reaches one step past the valid indexes on both sides: -1 and kSaltCount are
    // stored too, so the reads also meet an index that names no salt.
    const int saltIndex = input.ConsumeIntegralInRange(-1, static_cast<int>(EncryptedPrefs::kSaltCount));
    store.SetInt(Suffixed(name, EncryptedPrefs::kSaltIndexSuffix), saltIndex);
    switch (input.ConsumeIntegralInRange(0, 2)) {
    // The three cases leave the tag absent, store arbitrary text as the tag, or compute the right
    // one.
    case 0:
        break;
    case 1:
        store.SetString(Suffixed(name, EncryptedPrefs::kCheckSuffix), input.ConsumeRandomLengthString(40));
        break;
    default:
        // A right tag exists only for a valid index. Without this test -1 would turn into a huge
        // size_t in the call to Tag; such an entry is left without a tag instead.
        if (saltIndex >= 0 && saltIndex < static_cast<int>(EncryptedPrefs::kSaltCount)) {
            const std::string tag = EncryptedPrefs::Tag(tagged.first, static_cast<std::size_t>(saltIndex), tagged.second);
            store.SetString(Suffixed(name, EncryptedPrefs::kCheckSuffix), tag);
        }
        break;
    }
}

// The answers are dropped, because over arbitrary stored data any answer is acceptable; the reads
// only have to return. The unit and skill numbers start at -1 so that a negative one is tried as
// well.
void ReadEverything(FuzzedDataProvider& input, PrefsKeys key) {
    Prefs::GetInt(key, 7);
    Prefs::GetFloat(key, 7.0f);
    Prefs::GetString(key, "default");
    Prefs::HasKey(key);
    Prefs::IsNewUnit(input.ConsumeIntegralInRange(-1, 130));
    Prefs::IsNewSkill(input.ConsumeIntegralInRange(-1, 130));
    Prefs::NoticeBanerStopShowTodayCheckDel("20261230");
    Prefs::GetBoolean(key, input.ConsumeBool());
}

void CheckWritesReadBack(FuzzedDataProvider& input, PrefsKeys key) {
    const int number = input.ConsumeIntegral<int>();
    Prefs::SetInt(key, number);
    // The default differs from the number in its lowest bit (for 6 it is 7), so a read that fell
    // back to the default could not pass as a success.
    Require(Prefs::GetInt(key, number ^ 1) == number, "an int written reads back");
    const float real = input.ConsumeFloatingPoint<float>();
    // A NaN is not equal even to itself, so the comparison below holds only for ordinary numbers.
    if (std::isfinite(real)) {
        Prefs::SetFloat(key, real);
        Require(Prefs::GetFloat(key, 0.5f) == real, "a float written reads back");
    }
    const std::string text = input.ConsumeRandomLengthString(64);
    Prefs::SetString(key, text);
    // The default is one character longer than the text and therefore never equal to it, even when
    // the text is empty.
    Require(Prefs::GetString(key, text + "x") == text, "a text written reads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::fuzzing::QuietLog();
    // The override comes before Initialize so that the preferences start out in the scratch folder
    // and not in the user's data folder.
    platform::AppFolders::SetDataFolderOverride(game::fuzzing::ScratchFolder("prefs"));
    Prefs::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each choice below is drawn from the input in turn. Adding, removing or reordering a draw
    // changes what an already saved input means.
    FuzzedDataProvider input(data, size);
    platform::Prefs& store = platform::Prefs::Shared();
    // The store and the two seen lists outlive a run. Clearing all three keeps one input from
    // changing the result of the next, so a failure can be repeated from its input alone.
    store.DeleteAll();
    Prefs::unitShowed.clear();
    Prefs::skillShowed.clear();

    const PrefsKeys key = static_cast<PrefsKeys>(input.ConsumeIntegralInRange(0, kKeyCount - 1));
    for (int entry = input.ConsumeIntegralInRange(1, 3); entry > 0; --entry) {
        // Half of the entries go to the key that is read later; the others land on any key,
        // perhaps the same one. A later entry may overwrite an earlier one of the same name.
        const PrefsKeys stored = input.ConsumeBool() ? key : static_cast<PrefsKeys>(input.ConsumeIntegralInRange(0, kKeyCount - 1));
        const std::string name = StoredName(input, stored);
        const auto tagged = StoreValue(input, store, name);
        // The tag comes second because a matching one is computed from the value just stored.
        StoreTag(input, store, name, tagged);
    }
    // The reads come before the writes, which would replace the planted value under this key.
    ReadEverything(input, key);
    CheckWritesReadBack(input, key);
    return 0;
}
