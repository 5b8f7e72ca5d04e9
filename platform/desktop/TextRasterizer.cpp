/*
 * Draws a line of text through a FontSet and lays it on a padded translucent box. Both Create
 * overloads end in the same null check, so an object always holds fonts by the time Render uses
 * them. Render takes just the alpha of the drawn glyphs as coverage and writes its own colours.
 */
#include "platform/desktop/TextRasterizer.h"

#include "platform/desktop/FontSet.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kPadding = 4;
constexpr std::uint8_t kBoxAlpha = 150;

}  // namespace

TextRasterizer::TextRasterizer(std::shared_ptr<FontSet> fontSet, int size) : fonts(std::move(fontSet)), pixelSize(size) {}
TextRasterizer::~TextRasterizer() = default;

std::optional<std::string> TextRasterizer::FindFontFile(std::string_view family) {
    const std::optional<FontFace> face = FontSet::FindFace(family);
    return face ? std::optional<std::string>(face->file) : std::nullopt;
}

std::unique_ptr<TextRasterizer> TextRasterizer::Create(int pixelSize, std::string_view family) {
    // When no fonts come back, the pointer is null and the overload below returns null in turn.
    return Create(std::shared_ptr<FontSet>(FontSet::Create(family)), pixelSize);
}

std::unique_ptr<TextRasterizer> TextRasterizer::Create(std::shared_ptr<FontSet> fonts, int pixelSize) {
    if (!fonts) {
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<TextRasterizer>(new TextRasterizer(std::move(fonts), pixelSize));
}

Image TextRasterizer::Render(std::string_view text) const {
    if (text.empty()) {
        return {};
    }
    const TextImage drawn = fonts->Render(text, pixelSize);
    if (drawn.image.Empty()) {
        return {};
    }
    Image image(drawn.image.Width() + 2 * kPadding, drawn.image.Height() + 2 * kPadding);
    std::vector<std::uint8_t>& out = image.Pixels();
    // Gives the whole box its alpha first, padding included; the glyph loop then changes only the
    // area inside the padding.
    for (std::size_t index = 0; index < out.size(); index += 4) {
        out[index + 3] = kBoxAlpha;
    }
    const std::vector<std::uint8_t>& glyphs = drawn.image.Pixels();
    for (int y = 0; y < drawn.image.Height(); ++y) {
        for (int x = 0; x < drawn.image.Width(); ++x) {
            // Pixels are four bytes, and the fourth, alpha, is the glyph's coverage; its colour
            // bytes are not read.
            const std::uint8_t alpha = glyphs[(static_cast<std::size_t>(y) * static_cast<std::size_t>(drawn.image.Width()) +
                                               static_cast<std::size_t>(x)) * 4 + 3];
            const std::size_t at = (static_cast<std::size_t>(y + kPadding) * static_cast<std::size_t>(image.Width()) +
                                    static_cast<std::size_t>(x + kPadding)) * 4;
            // White over the dark box: the glyph's coverage lightens it and makes it opaque.
            for (int channel = 0; channel < 3; ++channel) {
                out[at + static_cast<std::size_t>(channel)] = alpha;
            }
            // Taking the larger value keeps the box's 150 under faint edges: coverage 100 gives
            // grey 100 at alpha 150, coverage 255 gives opaque white.
            out[at + 3] = std::max(out[at + 3], alpha);
        }
    }
    return image;
}

}  // namespace platform
