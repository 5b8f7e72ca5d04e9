/*
 * Finds fonts through fontconfig, opens them with SDL_ttf, and measures and draws UTF-8 lines that
 * may need several fonts. Create builds the list of faces, with the main family at index 0 and the
 * fallbacks after it in order of preference. Measuring and drawing both cut a line into runs of
 * one face, open that face at the wanted size and add up the runs' widths. The runs, the
 * terminated copy of the text and the caches are shared state that these calls overwrite, so calls
 * on one FontSet must not overlap.
 */
#include "platform/desktop/FontSet.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// The script goes to SDL_ttf when the font is opened for drawing; an empty one leaves SDL_ttf's
// default in place.
struct Fallback {
    std::string_view    family;
    std::string_view    script;
};

// In the order asked: ideographs, kana and Hangul; Thai; Hindi; then symbols for the icons.
constexpr Fallback kFallbacks[] = {
    {"Noto Sans CJK JP", ""},   {"Noto Sans Thai", "Thai"}, {"Noto Sans Devanagari", "Deva"},
    {"Noto Sans Symbols", ""},  {"Noto Sans Symbols2", ""}, {"DejaVu Sans", ""},
};
// Probes are only asked which characters they have, so one fixed size serves whatever size is
// drawn.
constexpr int kProbeSize = 16;

// One code point of UTF-8 and its length; a broken byte is one character of its own.
char32_t Decode(std::string_view text, std::size_t pos, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    // The top bits of the first byte tell how many bytes follow: 110 one, 1110 two, 11110 three.
    // The value 4 marks a byte that cannot start a character, such as a stray continuation byte.
    const std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    // Set before the checks, so that after a broken sequence the caller steps one byte and tries
    // again from the next.
    length = 1;
    if (extra == 4 || pos + extra >= text.size()) {
        return extra == 0 ? lead : 0xFFFD;
    }
    // The mask drops the length bits. For C3 A9 it is 0x1F and leaves 3; the loop then makes (3 <<
    // 6) | 0x29 = 0xE9, with a length of 2.
    char32_t value = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (std::size_t index = 1; index <= extra; ++index) {
        const auto next = static_cast<unsigned char>(text[pos + index]);
        if ((next & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    length = extra + 1;
    return value;
}

// Marks, joiners and variation selectors stay with the character before them.
bool Joins(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF);
}

// Compares whole names without regard to case; names of different lengths never match. The casts
// are needed because std::tolower is undefined for negative values, which a plain char can hold.
bool SameFamily(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

}  // namespace

// Holds everything tied to SDL_ttf. faces and probes run in parallel, so one index serves both,
// and index 0 is the main face. Create makes an Impl only after TTF_Init has succeeded, because
// the destructor calls TTF_Quit.
struct FontSet::Impl {
    // The bytes [begin, end) of a text that one face draws.
    struct Segment {
        std::size_t     begin = 0;
        std::size_t     end = 0;
        int             face = 0;
    };

    std::vector<FontFace> faces;
    std::vector<TTF_Font*> probes;                  // one small font per face, for coverage
    std::map<std::pair<int, int>, TTF_Font*> fonts; // (face, pixel size)
    // Keys that failed to open, so that neither the attempt nor the log message is repeated.
    std::set<std::pair<int, int>> unopenable;
    // Holds 0 both for characters the main face has and for those no face has.
    std::unordered_map<char32_t, int> faceOf;
    std::unordered_map<std::uint64_t, float> advances;  // single characters, the common measure
    std::vector<Segment> segments;                  // reused
    std::string scratch;                            // reused, SDL_ttf wants terminated text

                        ~Impl();
    TTF_Font*           Open(int face, int pixelSize);
    bool                Has(int face, char32_t c) const;
    int                 FaceFor(char32_t c);
    void                Split(std::string_view text);
    const char*         Terminated(std::string_view text, const Segment& segment);
};

FontSet::Impl::~Impl() {
    // Every font has to be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (const auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
    for (TTF_Font* probe : probes) {
        TTF_CloseFont(probe);
    }
    TTF_Quit();
}

// Gives the font of a face at a size, opened on first use and owned by the map, so callers must
// not close it. The size is clamped before the key is made, which lets 300 and 256 share one font.
// The result is null only when the main face cannot be opened at that size either.
TTF_Font* FontSet::Impl::Open(int face, int pixelSize) {
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_pair(face, size);
    if (const auto found = fonts.find(key); found != fonts.end()) {
        return found->second;
    }
    const FontFace& chosen = faces[static_cast<std::size_t>(face)];
    TTF_Font* font = unopenable.contains(key) ? nullptr : TTF_OpenFontIndex(chosen.file.c_str(), size, chosen.index);
    if (font == nullptr) {
        // Logged once; the main face stands in.
        if (unopenable.insert(key).second) {
            Log::Errorf("Font '{}' could not be opened at {} px: {}", chosen.file, size, TTF_GetError());
        }
        // The recursion goes one level deep at most, as face 0 returns null instead of calling
        // again.
        return face == 0 ? nullptr : Open(0, size);
    }
    if (!chosen.script.empty()) {
        TTF_SetFontScriptName(font, chosen.script.c_str());
    }
    fonts.emplace(key, font);
    return font;
}

// Asks the probe, so finding a face for a character opens no font at the drawn size.
bool FontSet::Impl::Has(int face, char32_t c) const {
    return TTF_GlyphIsProvided32(probes[static_cast<std::size_t>(face)], c) != 0;
}

// Searches the faces in order and remembers the answer. Since 0 also stands for "no face has it",
// a caller that must tell the two apart asks Has(0, c) as well.
int FontSet::Impl::FaceFor(char32_t c) {
    if (const auto found = faceOf.find(c); found != faceOf.end()) {
        return found->second;
    }
    int chosen = 0;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (Has(static_cast<int>(face), c)) {
            chosen = static_cast<int>(face);
            break;
        }
    }
    faceOf.emplace(c, chosen);
    return chosen;
}

// Fills segments with runs that cover the text without gaps, replacing those of the last call. For
// "A" followed by the three-byte Thai letter U+0E01, with a main face that lacks Thai and a
// fallback that has it, the runs are [0, 1) in face 0 and [1, 4) in the fallback.
void FontSet::Impl::Split(std::string_view text) {
    segments.clear();
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 1;
        const char32_t c = Decode(text, pos, length);
        // A run stays in its font while that font has the character, so spaces and marks do not
        // break it.
        const bool keep = !segments.empty() && (Joins(c) || Has(segments.back().face, c));
        if (keep) {
            segments.back().end = pos + length;
        } else {
            segments.push_back(Segment{pos, pos + length, FaceFor(c)});
        }
        pos += length;
    }
}

// The pointer is good only until the next call, which overwrites scratch.
const char* FontSet::Impl::Terminated(std::string_view text, const Segment& segment) {
    scratch.assign(text.substr(segment.begin, segment.end - segment.begin));
    return scratch.c_str();
}

FontSet::FontSet(std::unique_ptr<Impl> state) : impl(std::move(state)) {}
// Defined here, where Impl is a complete type, because the unique_ptr has to be able to delete it.
FontSet::~FontSet() = default;

std::optional<FontFace> FontSet::FindFace(std::string_view family) {
    if (FcInit() == FcFalse) {
        return std::nullopt;
    }
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) {
        return std::nullopt;
    }
    // fontconfig expects both substitutions on the pattern before a match is asked for.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return std::nullopt;
    }
    // fontconfig always offers something; only the family asked for will do.
    std::optional<FontFace> face;
    FcChar8* path = nullptr;
    bool named = false;
    FcChar8* matchedFamily = nullptr;
    // A font can list several family names, for instance in other languages, so each one is
    // compared.
    for (int index = 0; FcPatternGetString(match, FC_FAMILY, index, &matchedFamily) == FcResultMatch; ++index) {
        named = named || SameFamily(reinterpret_cast<const char*>(matchedFamily), family);
    }
    int faceIndex = 0;
    if (named && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
        FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex);
        // The upper 16 bits of the index select a named instance of a variable font; the mask
        // keeps the face within the file, so 0x20001 becomes 1. The path belongs to the match and
        // is copied here, before the match is destroyed.
        face = FontFace{name, reinterpret_cast<const char*>(path), faceIndex & 0xFFFF, ""};
    }
    FcPatternDestroy(match);
    return face;
}

std::unique_ptr<FontSet> FontSet::Create(std::string_view mainFamily) {
    std::vector<FontFace> faces;
    if (std::optional<FontFace> main = FindFace(mainFamily)) {
        faces.push_back(std::move(*main));
    } else {
        Log::Errorf("No font found for '{}'; text is left out", mainFamily);
        return nullptr;
    }
    for (const Fallback& fallback : kFallbacks) {
        std::optional<FontFace> face = FindFace(fallback.family);
        if (!face) {
            Log::Warningf("No font for '{}'; its characters show as boxes", fallback.family);
            continue;
        }
        // Two families can resolve to the same face of the same file; a second entry would never
        // be chosen, as the first has the same characters.
        const bool known = std::any_of(faces.begin(), faces.end(), [&](const FontFace& f) {
            return f.file == face->file && f.index == face->index;
        });
        if (!known) {
            face->script = std::string(fallback.script);
            faces.push_back(std::move(*face));
        }
    }
    // Started only once a main face is known. The returns up to here have no Impl, and so no
    // TTF_Quit to match.
    if (TTF_Init() != 0) {
        Log::Errorf("SDL_ttf could not start: {}", TTF_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    for (FontFace& face : faces) {
        TTF_Font* probe = TTF_OpenFontIndex(face.file.c_str(), kProbeSize, face.index);
        if (probe == nullptr) {
            Log::Errorf("Font '{}' could not be opened: {}", face.file, TTF_GetError());
            // The list is empty only while the main face is being tried. Giving up then keeps
            // index 0 from passing to a fallback.
            if (impl->faces.empty()) {
                return nullptr;                 // the Impl's destructor stops SDL_ttf again
            }
            continue;
        }
        // Both lists grow together, and a face that fails joins neither, which keeps their indices
        // equal.
        impl->probes.push_back(probe);
        impl->faces.push_back(std::move(face));
    }
    return std::unique_ptr<FontSet>(new FontSet(std::move(impl)));
}

std::optional<char32_t> FontSet::FirstMissing(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 1;
        const char32_t c = Decode(text, pos, length);
        pos += length;
        // Control characters and joining marks are not expected to have a glyph of their own, so
        // they are not reported.
        if (c < 0x20 || Joins(c)) {
            continue;
        }
        if (const int face = impl->FaceFor(c); face == 0 && !impl->Has(0, c)) {
            return c;
        }
    }
    return std::nullopt;
}

const std::vector<FontFace>& FontSet::Faces() const {
    return impl->faces;
}

int FontSet::FaceFor(char32_t character) {
    return impl->FaceFor(character);
}

// Adds up the widths of the runs, each shaped by itself. A run whose font cannot be opened or
// measured adds nothing.
float FontSet::Measure(std::string_view text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) {
        return 0.0f;
    }
    // Sizes no font is opened at scale from the nearest one that is.
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // A size of 512 is measured at 256 and multiplied by 512 / 256 = 2. The inner call gets a size
    // within the limits, so it does not recurse again.
    if (size != pixelSize) {
        return Measure(text, size) * static_cast<float>(pixelSize) / static_cast<float>(size);
    }
    std::size_t length = 1;
    const char32_t first = Decode(text, 0, length);
    const bool single = length == text.size();
    // The character takes the upper 32 bits and the size the lower: 'A' at 16 px is 0x4100000010.
    const std::uint64_t key = (static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint32_t>(pixelSize);
    if (single) {
        if (const auto found = impl->advances.find(key); found != impl->advances.end()) {
            return found->second;
        }
    }
    impl->Split(text);
    float width = 0.0f;
    for (const Impl::Segment& segment : impl->segments) {
        int w = 0;
        if (TTF_Font* font = impl->Open(segment.face, pixelSize);
            font != nullptr && TTF_SizeUTF8(font, impl->Terminated(text, segment), &w, nullptr) == 0) {
            width += static_cast<float>(w);
        }
    }
    if (single) {
        impl->advances.emplace(key, width);
    }
    return width;
}

std::pair<float, float> FontSet::LineExtent(std::string_view text, int pixelSize) {
    if (pixelSize <= 0) {
        return {0.0f, 0.0f};
    }
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(size);
    // The main face always counts: an empty or Latin line is as tall as any other of the label.
    int ascent = 0;
    int descent = 0;
    const auto take = [&](int face) {
        if (TTF_Font* font = impl->Open(face, size)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number below the baseline; the sign is
            // turned so that the larger value reaches further.
            descent = std::max(descent, -TTF_FontDescent(font));
        }
    };
    take(0);
    impl->Split(text);
    for (const Impl::Segment& segment : impl->segments) {
        if (segment.face != 0) {
            take(segment.face);
        }
    }
    return {static_cast<float>(ascent) * scale, static_cast<float>(descent) * scale};
}

// Works in two passes: the first draws each run to its own surface and notes where it goes, the
// second merges them into one image. The image's size and baseline are known only after every run
// has been drawn.
TextImage FontSet::Render(std::string_view text, int pixelSize) {
    struct Piece {
        SDL_Surface*    surface = nullptr;
        int             x = 0;
        int             ascent = 0;
    };
    std::vector<Piece> pieces;
    impl->Split(text);
    int pen = 0;
    int ascent = 0;
    for (const Impl::Segment& segment : impl->segments) {
        TTF_Font* font = impl->Open(segment.face, pixelSize);
        if (font == nullptr) {
            continue;
        }
        const char* part = impl->Terminated(text, segment);
        int width = 0;
        TTF_SizeUTF8(font, part, &width, nullptr);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, part, SDL_Color{255, 255, 255, 255});
        if (drawn != nullptr) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(drawn);
            if (rgba != nullptr) {
                pieces.push_back(Piece{rgba, pen, TTF_FontAscent(font)});
                ascent = std::max(ascent, TTF_FontAscent(font));
            }
        }
        // The pen moves even when the run could not be drawn, so later runs keep their places.
        pen += width;
    }
    TextImage result;
    result.advance = static_cast<float>(pen);
    result.baseline = ascent;
    int width = 0;
    int height = 0;
    for (const Piece& piece : pieces) {
        width = std::max(width, piece.x + piece.surface->w);
        // Runs are lowered until their baselines meet: with ascents of 17 and 22, the first starts
        // 22 - 17 = 5 rows down.
        height = std::max(height, ascent - piece.ascent + piece.surface->h);
    }
    if (width > 0 && height > 0) {
        result.image = Image(width, height);
        std::vector<std::uint8_t>& out = result.image.Pixels();
        // White everywhere, so filtering at the glyphs' edges blends towards white, not black.
        for (std::size_t index = 0; index < out.size(); index += 4) {
            out[index] = out[index + 1] = out[index + 2] = 255;
        }
        for (const Piece& piece : pieces) {
            SDL_LockSurface(piece.surface);
            const int top = ascent - piece.ascent;
            for (int y = 0; y < piece.surface->h; ++y) {
                // Rows are found by the pitch, since SDL may pad them beyond w * 4 bytes.
                const auto* row = static_cast<const std::uint8_t*>(piece.surface->pixels) +
                                  static_cast<std::ptrdiff_t>(y) * piece.surface->pitch;
                for (int x = 0; x < piece.surface->w; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                                            static_cast<std::size_t>(piece.x + x)) * 4;
                    // Only alpha is taken, which leaves the colour white. The larger value wins,
                    // so a run's clear edge cannot erase a neighbour it overlaps.
                    out[at + 3] = std::max(out[at + 3], row[x * 4 + 3]);
                }
            }
            SDL_UnlockSurface(piece.surface);
        }
    }
    for (const Piece& piece : pieces) {
        SDL_FreeSurface(piece.surface);
    }
    return result;
}

}  // namespace platform
