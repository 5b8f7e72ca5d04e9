#include "platform/desktop/TextRasterizer.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kPadding = 4;
constexpr std::uint8_t kBoxAlpha = 150;

}  // namespace

struct TextRasterizer::Impl {
    TTF_Font*           font = nullptr;
                        ~Impl() {
                            if (font != nullptr) {
                                TTF_CloseFont(font);
                            }
                            TTF_Quit();
                        }
};

TextRasterizer::TextRasterizer(std::unique_ptr<Impl> state) : impl(std::move(state)) {}
TextRasterizer::~TextRasterizer() = default;

std::optional<std::string> TextRasterizer::FindFontFile(std::string_view family) {
    if (FcInit() == FcFalse) {
        return std::nullopt;
    }
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) {
        return std::nullopt;
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::optional<std::string> file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
        file = std::string(reinterpret_cast<const char*>(path));
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

std::unique_ptr<TextRasterizer> TextRasterizer::Create(int pixelSize, std::string_view family) {
    const std::optional<std::string> file = FindFontFile(family);
    if (!file) {
        Log::Errorf("No font found for '{}'; text is left out", family);
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Errorf("SDL_ttf could not start: {}", TTF_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->font = TTF_OpenFont(file->c_str(), pixelSize);
    if (impl->font == nullptr) {
        Log::Errorf("Font '{}' could not be opened: {}", *file, TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<TextRasterizer>(new TextRasterizer(std::move(impl)));
}

Image TextRasterizer::Render(std::string_view text) const {
    if (text.empty()) {
        return {};
    }
    const std::string copy(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(impl->font, copy.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        Log::Errorf("Text '{}' could not be drawn: {}", text, TTF_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return {};
    }
    Image image(rgba->w + 2 * kPadding, rgba->h + 2 * kPadding);
    std::vector<std::uint8_t>& out = image.Pixels();
    for (std::size_t index = 0; index < out.size(); index += 4) {
        out[index + 3] = kBoxAlpha;
    }
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];
            const std::size_t at = (static_cast<std::size_t>(y + kPadding) * static_cast<std::size_t>(image.Width()) +
                                    static_cast<std::size_t>(x + kPadding)) * 4;
            // White over the dark box: the glyph's coverage lightens it and makes it opaque.
            for (int channel = 0; channel < 3; ++channel) {
                out[at + static_cast<std::size_t>(channel)] = alpha;
            }
            out[at + 3] = std::max(out[at + 3], alpha);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform
