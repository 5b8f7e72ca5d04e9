/*
 * Collects static helpers for files, hashes and ciphers, JSON and text, easing curves, object
 * trees, tweens and animations. WriteFile and ReadFile first pass their names through
 * pathForDocumentsFile, which confines them to one folder; the hash, size and cipher functions use
 * the path they are given. SECRET_KEY feeds InitializeCryptoProvider, which fills the shared
 * cryptoProvider and so has to run before that is used. File and memory decryption meet in
 * DecryptBytes. Settings read here are cached at first use, so later changes to them have no
 * effect until a restart.
 */
#include "foundation/util/QVUtil.h"

#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/LayerMask.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"
#include "platform/crypto/Md5.h"
#include "platform/net/UrlEncoding.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIAnchor.h"

#include <utf8proc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

// The UTF-8 byte order mark: the text form of WriteFile puts it first and ReadTextFile takes it
// off again.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Returns a view, not a copy: the bytes are valid only as long as the text behind them.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values, so the lambda takes its character as unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Lower case per code point, then NFKC; text that is not UTF-8 is only lower-cased byte-wise.
std::string LowerNfkc(std::string_view text) {
    std::string lowered;
    lowered.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t offset = 0;
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    while (offset < size) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t read = utf8proc_iterate(bytes + offset, size - offset, &codePoint);
        // One invalid sequence drops the work done so far and starts again from the original text,
        // so the result is never half converted. Such text gets no NFKC step.
        if (read <= 0) {
            std::string fallback(text);
            std::transform(fallback.begin(), fallback.end(), fallback.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return fallback;
        }
        // Four bytes are the longest UTF-8 form of a code point.
        utf8proc_uint8_t encoded[4];
        const utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_tolower(codePoint), encoded);
        lowered.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
        offset += read;
    }
    // utf8proc allocates the result with malloc, hence the std::free deleter. It reads up to a
    // terminating zero, which c_str supplies.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> normalised(
        utf8proc_NFKC(reinterpret_cast<const utf8proc_uint8_t*>(lowered.c_str())), &std::free);
    // A null result means normalising failed; the lower-cased text is then used as it is.
    return normalised ? std::string(reinterpret_cast<const char*>(normalised.get())) : lowered;
}

std::string WithoutCarriageReturns(std::string_view text) {
    std::string cleaned(text);
    std::erase(cleaned, '\r');
    return cleaned;
}

// Where the last "[" + six or more hexadecimal digits + "]" in the text starts; npos when none.
std::size_t LastColourTag(std::string_view text) {
    // Walks the opening brackets from right to left. Position 0 ends the loop explicitly, because
    // open - 1 would wrap round to npos and start the search again from the end.
    for (std::size_t open = text.rfind('['); open != std::string_view::npos;
         open = open == 0 ? std::string_view::npos : text.rfind('[', open - 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && IsHexDigit(text[end])) {
            ++end;
        }
        // "[FF0000]" has six digits and counts; the closing mark "[-]" has none and is passed
        // over.
        if (end - open - 1 >= 6 && end < text.size() && text[end] == ']') {
            return open;
        }
    }
    return std::string_view::npos;
}

std::optional<std::vector<std::uint8_t>> ReadStream(std::istream& input) {
    std::ostringstream output(std::ios::binary);
    if (!QVUtil::CopyStream(input, output)) {
        return std::nullopt;
    }
    // Calling str() on the moved stream hands over its buffer instead of copying it.
    const std::string text = std::move(output).str();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Step 2 and 3 of the file cipher's reading, shared by files and memory.
std::optional<std::vector<std::uint8_t>> DecryptBytes(std::span<const std::uint8_t> bytes,
                                                      const QVUtil::CryptoProvider& cipher) {
    // Data that begins with the package signature is returned unchanged, without decryption. The
    // size is tested first because first() requires at least that many bytes.
    if (bytes.size() >= QVUtil::kAssetPackageSignature.size() &&
        TextOf(bytes.first(QVUtil::kAssetPackageSignature.size())) == QVUtil::kAssetPackageSignature) {
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    std::optional<std::vector<std::uint8_t>> plain = platform::DesCbc::Decrypt(cipher.key, cipher.iv, bytes);
    if (!plain) {
        platform::Log::Error("Error DecryptFile] the data does not decrypt with the file key");
    }
    return plain;
}

}  // namespace

const std::string& QVUtil::SECRET_KEY() {
    // Evaluated once, at the first call. A setting of the wrong length or with non-ASCII
    // characters is replaced by the default, so callers can rely on a key of exactly kKeySize
    // bytes.
    static const std::string key = [] {
        std::string value = platform::Settings::Current().GetString(kSecretKeySetting, kDefaultSecretKey);
        if (value.size() != platform::DesCbc::kKeySize || !IsAscii(value)) {
            platform::Log::Warningf("QVUtil: {} must be {} ASCII characters; using the build's", kSecretKeySetting,
                                    platform::DesCbc::kKeySize);
            value = std::string(kDefaultSecretKey);
        }
        return value;
    }();
    return key;
}

std::filesystem::path QVUtil::DocumentsFolder() {
    std::filesystem::path data = platform::AppFolders::DataFolder().lexically_normal();
    // A path ending in a separator has an empty file name, and its parent is the same folder
    // without the separator. Dropping that first makes "/app/data/" and "/app/data" both lead to
    // "/app".
    if (!data.has_filename()) {
        data = data.parent_path();   // a trailing separator
    }
    return data.parent_path();
}

std::optional<std::filesystem::path> QVUtil::pathForDocumentsFile(std::string_view fileName) {
    const std::filesystem::path folder = DocumentsFolder();
    const std::filesystem::path name{std::string(fileName)};
    // An absolute name is kept, so it passes if it lies inside the folder. Normalising folds ".."
    // before the comparison: "a/../b.txt" becomes "b.txt" in the folder, whereas "../b.txt" ends
    // up outside and is refused below.
    const std::filesystem::path path = (name.is_absolute() ? name : folder / name).lexically_normal();
    const std::filesystem::path inside = path.lexically_relative(folder);
    // inside is empty when no relative path exists, and this must be tested before *inside.begin()
    // is read. A result of "." is the folder itself, which is not a file name.
    if (fileName.empty() || inside.empty() || *inside.begin() == ".." || inside == ".") {
        platform::Log::Errorf("QVUtil: refused the file name '{}': it is not inside {}", fileName, folder.string());
        return std::nullopt;
    }
    return path;
}

bool QVUtil::WriteFile(std::span<const std::uint8_t> bytes, std::string_view fileName) {
    const std::optional<std::filesystem::path> path = pathForDocumentsFile(fileName);
    // A refused name stops at the first operand, so nothing is written.
    return path && platform::Files::WriteAllBytes(*path, bytes);
}

bool QVUtil::WriteFile(std::string_view text, std::string_view fileName) {
    const std::optional<std::filesystem::path> path = pathForDocumentsFile(fileName);
    if (!path) {
        return false;
    }
    // The content gets a mark in front and a line feed behind. ReadTextFile removes only the mark,
    // so "abc" written here comes back as "abc" plus the line feed.
    std::string content(kByteOrderMark);
    content += text;
    content += '\n';
    return platform::Files::WriteAllText(*path, content);
}

std::optional<std::vector<std::uint8_t>> QVUtil::ReadFile(std::string_view fileName) {
    const std::optional<std::filesystem::path> found = pathForDocumentsFile(fileName);
    if (!found) {
        return std::nullopt;
    }
    const std::filesystem::path& path = *found;
    std::error_code error;
    // A missing file, or a folder of that name, gives none without a log line; only a file that
    // exists but fails to read is reported.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream input(path, std::ios::binary);
    std::optional<std::vector<std::uint8_t>> bytes = input ? ReadStream(input) : std::nullopt;
    if (!bytes) {
        platform::Log::Errorf("QVUtil: {} cannot be read", path.string());
    }
    return bytes;
}

std::optional<std::string> QVUtil::ReadTextFile(std::string_view fileName) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(fileName);
    if (!bytes) {
        return std::nullopt;
    }
    std::string text = TextOf(*bytes);
    // The mark is optional, so files written without one read just as well.
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

bool QVUtil::CopyStream(std::istream& input, std::ostream& output) {
    char buffer[kCopyChunkSize];
    while (true) {
        input.read(buffer, sizeof buffer);
        // The last chunk is usually shorter than the buffer, and read() then sets the fail and end
        // flags. The byte count decides instead of the stream state, so that final part is still
        // written.
        const std::streamsize read = input.gcount();
        if (read <= 0) {
            break;
        }
        output.write(buffer, read);
    }
    output.flush();
    // Reaching the end leaves the fail flag set on the input, so only bad() tells of a real read
    // error. The output is tested after the flush, which brings out delayed write errors.
    return !input.bad() && static_cast<bool>(output);
}

std::optional<std::string> QVUtil::CrateMD5FromFile(const std::filesystem::path& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::Files::ReadAllBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    // The whole file is held in memory while it is hashed.
    return Upper(platform::Md5::ToHex(platform::Md5::Hash(*bytes)));
}

std::int64_t QVUtil::GetFileSize(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form does not throw; a failure is reported as -1, which keeps it apart from
    // an empty file's 0.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

bool QVUtil::JsonDataContainsKey(const platform::Json* data, std::string_view key) {
    // The order matters: a null pointer and a value that is not an object are ruled out before the
    // key is looked up.
    return data != nullptr && data->is_object() && data->contains(key);
}

std::string QVUtil::checkJsonString(const platform::Json* data, std::string_view key, std::string_view defaultValue) {
    if (JsonDataContainsKey(data, key)) {
        const platform::Json& member = (*data)[std::string(key)];
        // A member of another type, such as a number, is not converted; the default is returned as
        // for a missing key.
        if (member.is_string()) {
            return member.get<std::string>();
        }
    }
    return std::string(defaultValue);
}

std::string QVUtil::Base64Encode(std::string_view text) {
    return platform::Base64::Encode(BytesOf(text));
}

std::string QVUtil::Base64Decode(std::string_view text) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::Base64::Decode(text);
    if (!bytes) {
        platform::Log::Warning("QVUtil: Base64Decode was given text that is not Base64");
        // An empty result can therefore mean either invalid input or text that decodes to nothing;
        // only the log tells them apart.
        return {};
    }
    return TextOf(*bytes);
}

std::string QVUtil::Md5Sum(std::string_view text) {
    return platform::Md5::HexHash(text);
}

std::string QVUtil::FormatComma(std::int64_t number) {
    // 1234567 becomes "1,234,567", and 0 stays "0".
    return platform::TextFormat::FormatNumber(number, "#,##0");
}

bool QVUtil::CheckAlphabetNumber(std::string_view text) {
    // One ASCII letter or digit anywhere is enough: "!a!" gives true. Empty text, or text made up
    // only of other characters, gives false.
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

void QVUtil::Assert(bool condition) {
    if (!condition) {
        platform::Log::Error("QVUtil: Assert failed");
        // Unlike the standard assert macro this is not removed by NDEBUG, so callers see the
        // exception in release builds too.
        throw std::logic_error("QVUtil.Assert failed");
    }
}

std::string QVUtil::SplitString(std::string_view text, int length, bool addDots) {
    // Count code points, so a cut never splits a character's bytes.
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size() && characters < length) {
        ++end;
        // The top two bits 10 mark a continuation byte. "é" is C3 A9, so the second byte is taken
        // along with the first and the pair counts as one character.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
        ++characters;
    }
    // Text that fits comes back whole, without dots even if addDots is set.
    if (end >= text.size()) {
        return std::string(text);
    }
    std::string cut(text.substr(0, end));
    if (addDots) {
        // The dots come on top of the limit: "abcdef" cut at 3 becomes "abc...", six characters
        // long.
        cut += "...";
    }
    return cut;
}

std::string QVUtil::EscapeURL(std::string_view text) {
    return platform::UrlEncoding::Escape(text);
}

// Swaps the colour tag in front of a placeholder. With position 0 and the new tag "[FF0000]", the
// text "[FFFFFF]{0}[-]" becomes "[FF0000]{0}[-]". Text that lacks the placeholder, the closing
// mark or an earlier tag is returned unchanged, as it is when the two values are equal.
std::string QVUtil::ChangeColor(std::string_view text, int position, int orgValue, int diffValue,
                                std::string_view colorTag) {
    if (orgValue == diffValue) {
        return std::string(text);
    }
    const std::string placeholder = "{" + std::to_string(position) + "}";
    const std::size_t at = text.find(placeholder);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    const std::size_t close = text.find('[', at);
    // The first bracket after the placeholder has to begin "[-]". Plain characters may stand
    // between them, as in "{0}%[-]"; another colour tag there leaves the text alone.
    if (close == std::string_view::npos || text.substr(close, 3) != "[-]") {
        return std::string(text);
    }
    const std::string_view before = text.substr(0, at);
    const std::size_t tag = LastColourTag(before);
    if (tag == std::string_view::npos) {
        return std::string(text);
    }
    // The part from the old tag on loses as many characters at its end as the new tag has: with
    // the old tag right before the placeholder and of the same length, that is the old tag.
    const std::string_view fromTag = before.substr(tag);
    std::string result(before.substr(0, tag));
    result += colorTag;
    // The length comparison prevents the unsigned subtraction from wrapping when the new tag is
    // longer than this part.
    result += fromTag.substr(0, fromTag.size() > colorTag.size() ? fromTag.size() - colorTag.size() : 0);
    result += text.substr(at);
    return result;
}

// Returns true when no banned word stands in the message as a word of its own. Both sides are
// lower-cased and normalised, so case and full-width letters make no difference. Carriage returns
// are removed from the banned words only, which lets a list split from CRLF lines match.
bool QVUtil::CheckChatMsg(std::string_view message, std::span<const std::string> bannedWords) {
    for (const std::string& banned : bannedWords) {
        const std::string word = LowerNfkc(WithoutCarriageReturns(banned));
        const std::string source = LowerNfkc(message);
        if (!RecursiveStringCheck(source, word, true)) {
            return false;
        }
    }
    return true;
}

bool QVUtil::RecursiveStringCheck(std::string_view source, std::string_view pattern, bool isFrontBlankChar) {
    // An empty pattern names no word (and would search the same text for ever).
    if (pattern.empty() || source.size() < pattern.size()) {
        return true;
    }
    const std::size_t i = source.find(pattern);
    if (i == std::string_view::npos) {
        return true;
    }
    const std::size_t after = i + pattern.size();
    const bool startsWord = i == 0 || source[i - 1] == ' ';
    // A hit needs a blank or a text edge on both sides: "bad" is found in "a bad day" but not in
    // "badge". At position 0 the text itself cannot show what came before, so isFrontBlankChar
    // says whether that was a blank or the true beginning.
    if (startsWord && (i != 0 || isFrontBlankChar) && (after == source.size() || source[after] == ' ')) {
        return false;
    }
    // The rest starts right after the match, so the character before it is the pattern's last one.
    // In "badbad" the second "bad" is thus known to follow a letter and passes. The pattern is not
    // empty, so the text shrinks with each call and the recursion ends.
    return RecursiveStringCheck(source.substr(after), pattern, pattern.back() == ' ');
}

// Turns an id into a grouped number by multiplying it with a fixed factor. The same id gives the
// same text only while that factor stays the same.
std::string QVUtil::idToSuid(int id) {
    static const std::int64_t multiplier = [] {
        const std::string text =
            platform::Settings::Current().GetString(kSuidMultiplierSetting, std::to_string(kDefaultSuidMultiplier));
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        // Rejects text without digits, text with anything after the number, and even factors.
        // Multiplying by an odd factor is one-to-one modulo 2^64, so different ids keep different
        // products before the cut to nine digits.
        if (end == text.c_str() || *end != '\0' || value % 2 == 0) {
            platform::Log::Warningf("QVUtil: {} must be an odd whole number; using the build's", kSuidMultiplierSetting);
            return kDefaultSuidMultiplier;
        }
        return static_cast<std::int64_t>(value);
    }();
    // A 64-bit product that wraps as the original's unchecked arithmetic did.
    const auto product = static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(id)) *
                                                   static_cast<std::uint64_t>(multiplier));
    // The remainder keeps the last nine digits and the sign of the product.
    return platform::TextFormat::FormatNumber(product % 1'000'000'000, "###-###-###");
}

// The arguments pair up by axis, not by point: a and b lie on one axis, c and d on the other. (0,
// 3, 0, 4) therefore gives 5.
float QVUtil::DistancePlanePoint(float a, float b, float c, float d) {
    return std::sqrt((a - b) * (a - b) + (c - d) * (c - d));
}

platform::Color QVUtil::ColorPercentFromBinary(int r, int g, int b, int a) {
    return platform::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                           static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
}

// Runs from start to end as value goes from 0 to 1, along four parabolas that meet at the full
// distance. From here on end holds the distance, not the target.
float QVUtil::GetEaseOutBounce(float start, float end, float value) {
    end -= start;
    if (value < 1.0f / 2.75f) {
        return end * (7.5625f * value * value) + start;
    }
    if (value < 2.0f / 2.75f) {
        // Moves the parabola's low point to the middle of this stretch. The curve dips to 0.75 of
        // the distance and is back at 1 on both edges; the next two dips reach 0.9375 and
        // 0.984375.
        value -= 1.5f / 2.75f;
        return end * (7.5625f * value * value + 0.75f) + start;
    }
    if (value < 2.5f / 2.75f) {
        value -= 2.25f / 2.75f;
        return end * (7.5625f * value * value + 0.9375f) + start;
    }
    value -= 2.625f / 2.75f;
    return end * (7.5625f * value * value + 0.984375f) + start;
}

float QVUtil::GetEaseInOutQuint(float start, float end, float value) {
    // Stretches 0-1 to 0-2, so each half of the curve spans one unit. At 0.5 the second formula
    // has -1 to the fifth power plus 2, halved, which is 0.5, and so joins the first without a
    // jump.
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) {
        return end * 0.5f * value * value * value * value * value + start;
    }
    value -= 2.0f;
    return end * 0.5f * (value * value * value * value * value + 2.0f) + start;
}

float QVUtil::GetEaseOutCirc(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    // The max keeps the root real when value lies outside 0-2.
    return end * std::sqrt(std::max(0.0f, 1.0f - value * value)) + start;
}

float QVUtil::GetEaseOutCubic(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    // Fast at first, then slowing: halfway through, -0.125 + 1 gives 0.875 of the distance.
    return end * (value * value * value + 1.0f) + start;
}

// Appends to the list without clearing it, so several calls can collect into one. A given name has
// to match exactly, unlike in GetChildFromName. The pointers do not own the objects.
void QVUtil::GetAllChilds(std::vector<platform::GameObject*>& list, const platform::GameObject& object,
                          std::optional<std::string_view> name) {
    VisitDescendants(object, [&](platform::GameObject& child) {
        if (!name || child.Name() == *name) {
            list.push_back(&child);
        }
    });
}

// Depth first: a child is tested, then everything below it, and only then its next sibling. A name
// matches if it contains the text, and the starting object itself is not tested.
platform::GameObject* QVUtil::GetChildFromName(const platform::GameObject& object, std::string_view text) {
    for (const platform::Transform* child : object.GetTransform().Children()) {
        platform::GameObject& childObject = child->GetGameObject();
        if (childObject.Name().find(text) != std::string::npos) {
            return &childObject;
        }
        if (platform::GameObject* found = GetChildFromName(childObject, text)) {
            return found;
        }
    }
    return nullptr;
}

void QVUtil::ChangeLayerAllChild(int layer, const platform::GameObject& object) {
    VisitDescendants(object, [layer](platform::GameObject& child) { child.SetLayer(layer); });
}

void QVUtil::GetAllChildsChangeLayerAllChild(const platform::GameObject& object, std::string_view layerName) {
    const int layer = platform::LayerMask::NameToLayer(layerName);
    // A negative index stands for an unknown name; leaving here keeps it from being set on the
    // objects.
    if (layer < 0) {
        platform::Log::Warningf("QVUtil: there is no layer \"{}\"; the layers stay as they are", layerName);
        return;
    }
    ChangeLayerAllChild(layer, object);
}

// Looks at the object itself, not its children, and passes on one tween of each listed type;
// absent ones are null and skipped.
template <typename Each>
void QVUtil::ForEachTween(const platform::GameObject& object, const Each& each) {
    platform::Tweener* const tweens[] = {
        object.GetComponent<platform::TweenAlpha>(), object.GetComponent<platform::TweenScale>(),
        object.GetComponent<platform::TweenRotation>(), object.GetComponent<platform::TweenColor>(),
        object.GetComponent<platform::TweenPosition>()};
    for (platform::Tweener* tween : tweens) {
        if (tween != nullptr) {
            each(*tween);
        }
    }
}

void QVUtil::ResetUiAnchors(platform::GameObject& object) {
    platform::UIAnchor::ResetAll(object);
}

void QVUtil::ResetTweener(platform::GameObject& object, float delay) {
    ForEachTween(object, [delay](platform::Tweener& tween) {
        // 0 means that the tween keeps its own delay, so this call cannot set a delay to 0.
        if (delay != 0.0f) {
            tween.delay = delay;
        }
        tween.SetEnabled(true);
        tween.ResetToBeginning();
        tween.PlayForward();
    });
}

void QVUtil::ResetReverseTweener(platform::GameObject& object) {
    ForEachTween(object, [](platform::Tweener& tween) {
        tween.SetEnabled(true);
        tween.ResetToBeginning();
        tween.PlayReverse();
    });
}

// The handle is taken by value so that it lives in the coroutine across its pauses.
platform::Routine QVUtil::WaitForAnimation(platform::Ref<platform::Animation> animation) {
    // The handle is tested again on each frame, since the animation can be destroyed during the
    // wait. A looping one has no end to wait for, so the routine finishes at once.
    while (animation && animation->IsPlaying() && animation->GetWrapMode() != platform::WrapMode::Loop) {
        co_await platform::NextFrame{};
    }
}

platform::Routine QVUtil::AutoPlayAtEndAnimation(platform::Ref<platform::GameObject> object, std::string first,
                                                 std::string second) {
    if (!object) {
        co_return;
    }
    platform::Ref<platform::Animation> animation(object->GetComponent<platform::Animation>());
    if (!animation) {
        platform::Log::Warningf("QVUtil: {} has no clip player", object->Name());
        co_return;
    }
    // Set before the first clip starts: if it looped, the wait below would not end.
    animation->SetWrapMode(platform::WrapMode::Once);
    animation->CrossFade(first);
    while (animation && animation->IsPlaying(first)) {
        co_await platform::EndOfFrame{};
    }
    // Frames have passed since the first checks, and either object may be gone by now.
    if (!object || !animation) {
        co_return;
    }
    animation->SetWrapMode(platform::WrapMode::Loop);
    animation->CrossFade(second);
}

int QVUtil::GetSDKLevel() {
    return platform::DeviceInfo::Current().GetSdkLevel();
}

int QVUtil::GetKeyboardSize() {
    return platform::DeviceInfo::Current().GetKeyboardHeight();
}

std::string QVUtil::GetAdMobTestDeviceID() {
    // AdMob names test devices by the upper-case hexadecimal MD5 of the Android ID.
    return Upper(Md5Sum(platform::DeviceInfo::Current().GetAndroidId()));
}

// Encrypts first and then encodes as Base64, so the result can be stored as text; Decrypt undoes
// the two steps in reverse order. A failure gives none and is not logged here.
std::optional<std::string> QVUtil::Encrypt(std::string_view key, std::string_view iv, std::string_view data) {
    const auto encrypted = platform::AesCbc::Encrypt(BytesOf(key), BytesOf(iv), BytesOf(data));
    if (!encrypted) {
        return std::nullopt;
    }
    return platform::Base64::Encode(*encrypted);
}

std::optional<std::string> QVUtil::Decrypt(std::string_view key, std::string_view iv, std::string_view data) {
    const auto decoded = platform::Base64::Decode(data);
    if (!decoded) {
        platform::Log::Error("QVUtil: Decrypt was given text that is not Base64");
        return std::nullopt;
    }
    const auto plain = platform::AesCbc::Decrypt(BytesOf(key), BytesOf(iv), *decoded);
    if (!plain) {
        platform::Log::Error("QVUtil: Decrypt failed: a wrong key or damaged data");
        return std::nullopt;
    }
    return TextOf(*plain);
}

void QVUtil::InitializeCryptoProvider() {
    // Later calls keep the provider that is already there.
    if (cryptoProvider) {
        return;
    }
    const std::vector<std::uint8_t> key(SECRET_KEY().begin(), SECRET_KEY().end());
    // DES keys and blocks have the same length, so one value fits both the key and the IV. Reading
    // a file back needs the same pair.
    cryptoProvider = CryptoProvider{key, key};
}

// The source is read and encrypted completely before the target is written, so a failure up to
// that point leaves an existing target untouched. Nothing is returned to the caller.
void QVUtil::EncryptFile(const std::filesystem::path& source, const std::filesystem::path& target,
                         const CryptoProvider& cipher) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) {
        platform::Log::Error("Not found file." + source.string());
        return;
    }
    const std::optional<std::vector<std::uint8_t>> plain = platform::Files::ReadAllBytes(source);
    if (!plain) {
        return;
    }
    const std::optional<std::vector<std::uint8_t>> encrypted = platform::DesCbc::Encrypt(cipher.key, cipher.iv, *plain);
    if (!encrypted) {
        platform::Log::Errorf("QVUtil: {} could not be encrypted", source.string());
        return;
    }
    platform::Files::WriteAllBytes(target, *encrypted);
}

std::optional<std::vector<std::uint8_t>> QVUtil::DecryptFile(const std::filesystem::path& path,
                                                             const CryptoProvider& cipher) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        platform::Log::Error("Not found file." + path.string());
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = platform::Files::ReadAllBytes(path);
    if (!bytes) {
        platform::Log::Error("Error LoadFile] " + path.string() + " cannot be read");
        return std::nullopt;
    }
    // Goes through the same step as DecryptMemory, so a file with the package signature is
    // returned as it was read.
    return DecryptBytes(*bytes, cipher);
}

std::optional<std::vector<std::uint8_t>> QVUtil::DecryptMemory(std::span<const std::uint8_t> bytes,
                                                               const CryptoProvider& cipher) {
    return DecryptBytes(bytes, cipher);
}

}  // namespace game
