#pragma once

#include "platform/assets/Json.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Animation;
class Settings;
}

namespace game {

// The maker's general-purpose static helpers, shared between its games: files under the app's
// documents folder, Base64, MD5, an AES text cipher and a DES file cipher, searches over an
// object's descendants, easing curves, a chat word filter and device queries. This game uses
// WriteFile and ReadFile for bytes and JsonDataContainsKey; the rest is kept for the library's
// other users. Errors are logged and give none or false instead of raising.
class QVUtil {
public:
    static constexpr std::string_view kSecretKeySetting = "qvutil.secretKey";
    static constexpr std::string_view kDefaultSecretKey = "Qs7vK2pX";
    static constexpr std::string_view kSuidMultiplierSetting = "qvutil.suidMultiplier";
    static constexpr std::int64_t kDefaultSuidMultiplier = 2654435761;
    // The first five bytes of an asset package file, which is stored unencrypted.
    static constexpr std::string_view kAssetPackageSignature = "GPACK";
    static constexpr std::size_t kCopyChunkSize = 2000;

    // The DES file cipher: key and vector are both the key text's 8 ASCII bytes.
    struct CryptoProvider {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> iv;
    };

    // The file cipher's 8-character ASCII key, fixed at first use from the setting above (an
    // invalid value is logged and the build's is used).
    static const std::string& SECRET_KEY();
    static inline std::optional<CryptoProvider> cryptoProvider;

    // Files live in the documents folder, the parent of the game's data folder (as the phone's
    // app folder holds its private data folder). A relative name is taken inside it, an absolute
    // one as it is; none (logged) for a name that would leave the folder ("..", elsewhere).
    static std::filesystem::path DocumentsFolder();
    static std::optional<std::filesystem::path> pathForDocumentsFile(std::string_view fileName);
    // Creates the folder when missing; false (logged) when the write fails.
    static bool         WriteFile(std::span<const std::uint8_t> bytes, std::string_view fileName);
    // The text and a line end, as UTF-8 with a byte-order mark.
    static bool         WriteFile(std::string_view text, std::string_view fileName);
    // None when the file is missing (quietly) or cannot be read (logged).
    static std::optional<std::vector<std::uint8_t>> ReadFile(std::string_view fileName);
    // The whole file as UTF-8 text, a byte-order mark skipped.
    static std::optional<std::string> ReadTextFile(std::string_view fileName);
    // Copies in chunks of kCopyChunkSize until a read gives nothing, then flushes; false when a
    // stream fails.
    static bool         CopyStream(std::istream& input, std::ostream& output);
    static std::optional<std::string> CrateMD5FromFile(const std::filesystem::path& path);
    static std::int64_t GetFileSize(const std::filesystem::path& path);

    // JSON.
    static bool         JsonDataContainsKey(const platform::Json* data, std::string_view key);
    static std::string  checkJsonString(const platform::Json* data, std::string_view key, std::string_view defaultValue);

    // Texts.
    static std::string  Base64Encode(std::string_view text);
    // Empty (logged) for text that is not Base64.
    static std::string  Base64Decode(std::string_view text);
    static std::string  Md5Sum(std::string_view text);
    static std::string  FormatComma(std::int64_t number);
    static bool         CheckAlphabetNumber(std::string_view text);
    // Throws std::logic_error when the condition is false.
    static void         Assert(bool condition);
    // The first `length` characters (code points), then "..." when addDots is set.
    static std::string  SplitString(std::string_view text, int length, bool addDots);
    static std::string  EscapeURL(std::string_view text);
    static std::string  ChangeColor(std::string_view text, int position, int orgValue, int diffValue,
                                    std::string_view colorTag);
    // False when a banned word occurs in the message as a whole word (any case, NFKC).
    static bool         CheckChatMsg(std::string_view message, std::span<const std::string> bannedWords);
    static bool         RecursiveStringCheck(std::string_view source, std::string_view pattern, bool isFrontBlankChar);
    // The id times the build's multiplier, modulo 1,000,000,000, as "###-###-###".
    static std::string  idToSuid(int id);

    // Numbers.
    static float        DistancePlanePoint(float a, float b, float c, float d);
    static platform::Color ColorPercentFromBinary(int r, int g, int b, int a);
    static float        GetEaseOutBounce(float start, float end, float value);
    static float        GetEaseInOutQuint(float start, float end, float value);
    static float        GetEaseOutCirc(float start, float end, float value);
    static float        GetEaseOutCubic(float start, float end, float value);

    // Descendants, depth first, each child after its own descendants; the object itself never.
    // No name takes every descendant.
    static void         GetAllChilds(std::vector<platform::GameObject*>& list, const platform::GameObject& object,
                                     std::optional<std::string_view> name);
    // A descendant once for each component of type T it carries.
    template <typename T>
    static void         GetAllChilds(std::vector<platform::GameObject*>& list, const platform::GameObject& object);
    // The first descendant, depth first, whose name contains the text.
    static platform::GameObject* GetChildFromName(const platform::GameObject& object, std::string_view text);
    static void         ChangeLayerAllChild(int layer, const platform::GameObject& object);
    static void         GetAllChildsChangeLayerAllChild(const platform::GameObject& object, std::string_view layerName);

    // UI. Every anchor under the object, inactive ones included, is switched on so that it
    // places its widget against the current screen on its next update.
    static void         ResetUiAnchors(platform::GameObject& object);
    // The object's alpha, scale, rotation, colour and position tweens, in that order: a delay
    // that is not 0 replaces theirs; each is switched on, reset and played forward.
    static void         ResetTweener(platform::GameObject& object, float delay = 0.0f);
    // The same tweens switched on, reset and played in reverse.
    static void         ResetReverseTweener(platform::GameObject& object);

    // Routines over the legacy clip player.
    static platform::Routine WaitForAnimation(platform::Ref<platform::Animation> animation);
    static platform::Routine AutoPlayAtEndAnimation(platform::Ref<platform::GameObject> object, std::string first,
                                                    std::string second);

    // Device queries.
    static int          GetSDKLevel();
    static int          GetKeyboardSize();
    static std::string  GetAdMobTestDeviceID();

    // The AES text cipher: key and vector are the texts' ASCII bytes (16, 24 or 32 and 16).
    // None (logged) for a wrong size, a wrong key or damaged input.
    static std::optional<std::string> Encrypt(std::string_view key, std::string_view iv, std::string_view data);
    static std::optional<std::string> Decrypt(std::string_view key, std::string_view iv, std::string_view data);

    // The DES file cipher.
    static void         InitializeCryptoProvider();
    static void         EncryptFile(const std::filesystem::path& source, const std::filesystem::path& target,
                                    const CryptoProvider& cipher);
    static std::optional<std::vector<std::uint8_t>> DecryptFile(const std::filesystem::path& path,
                                                                const CryptoProvider& cipher);
    static std::optional<std::vector<std::uint8_t>> DecryptMemory(std::span<const std::uint8_t> bytes,
                                                                  const CryptoProvider& cipher);

private:
    template <typename Each>
    static void         ForEachTween(const platform::GameObject& object, const Each& each);
    template <typename Visit>
    static void         VisitDescendants(const platform::GameObject& object, const Visit& visit);
};

template <typename Visit>
void QVUtil::VisitDescendants(const platform::GameObject& object, const Visit& visit) {
    for (const platform::Transform* child : object.GetTransform().Children()) {
        platform::GameObject& childObject = child->GetGameObject();
        VisitDescendants(childObject, visit);
        visit(childObject);
    }
}

template <typename T>
void QVUtil::GetAllChilds(std::vector<platform::GameObject*>& list, const platform::GameObject& object) {
    VisitDescendants(object, [&list](platform::GameObject& child) {
        for (std::size_t i = child.GetComponents<T>().size(); i > 0; --i) {
            list.push_back(&child);
        }
    });
}

}  // namespace game
