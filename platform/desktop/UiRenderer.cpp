/*
 * Turns a UiDrawList into GL draw calls and makes the textures its commands refer to. Impl is the
 * image source: callers ask it for sprites, text and pictures while building a list, it caches
 * what it makes, and Draw then uploads the vertices and runs the commands in order. The frame
 * counter, which Draw advances, dates each line of text so that Evict can drop the stale ones.
 * Cache entries hold bare texture names, so whoever removes an entry must destroy its texture.
 */
#include "platform/desktop/UiRenderer.h"

#include "platform/base/Log.h"
#include "platform/desktop/AtlasPacker.h"
#include "platform/desktop/FontSet.h"
#include "platform/desktop/GlTexture.h"
#include "platform/desktop/PictureDecoder.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/ShapeRasterizer.h"
#include "platform/desktop/UiDrawList.h"
#include "platform/ui/UiPictures.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// Maps pixels to clip space with the origin at the bottom left: on a screen 800 wide, x = 0
// becomes -1, 400 becomes 0 and 800 becomes 1. The attribute locations must match those set up in
// UiRenderer::Create.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Multiplies the texture by the vertex colour, which is how white text takes its tint.
constexpr const char* kUiFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr int kAtlasPadding = 2;
// Frames between two runs of Evict, so the caches are not walked on every draw.
constexpr int kEvictEvery = 60;

struct AtlasPage {
    GLuint              texture = 0;
    AtlasPacker         packer{UiRenderer::kAtlasSize, UiRenderer::kAtlasSize, kAtlasPadding};
};

// lastUsed is the value of Impl::frame when the line was last asked for.
struct TextEntry {
    UiImage             image;
    int                 lastUsed = 0;
};

// The version the image was decoded from. An entry whose texture is 0 records that this version
// could not be read.
struct PictureEntry {
    std::uint64_t       version = 0;
    UiImage             image;
};

struct TextKey {
    std::string         text;
    int                 pixelSize = 0;
};

// Lookups by a view of the text, so a frame that finds its text allocates nothing.
struct TextHash {
    using is_transparent = void;
    // Both overloads must give the same hash for the same text and size, or a lookup by view would
    // miss the stored TextKey; the second therefore builds the view pair and calls the first.
    std::size_t operator()(const std::pair<std::string_view, int>& key) const {
        return std::hash<std::string_view>()(key.first) * 31u + static_cast<std::size_t>(key.second);
    }
    std::size_t operator()(const TextKey& key) const { return (*this)(std::pair<std::string_view, int>(key.text, key.pixelSize)); }
};
struct TextEqual {
    using is_transparent = void;
    static std::pair<std::string_view, int> View(const TextKey& key) { return {key.text, key.pixelSize}; }
    static std::pair<std::string_view, int> View(const std::pair<std::string_view, int>& key) { return key; }
    // Compares any mix of stored key and view pair by turning both into view pairs first.
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const { return View(a) == View(b); }
};

// Texture coordinates of a picture placed at (x, y), half a texel in from its edges so
// filtering never reads its neighbours on the page.
Rect InsetUv(int x, int y, int width, int height, int pageWidth, int pageHeight) {
    const auto w = static_cast<float>(pageWidth);
    const auto h = static_cast<float>(pageHeight);
    // The size shrinks by one whole texel, half for each side. A picture 10 wide at x = 2 runs
    // from 2.5 to 11.5, the centres of its first and last texels.
    return Rect((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h, (static_cast<float>(width) - 1.0f) / w,
                (static_cast<float>(height) - 1.0f) / h);
}

}  // namespace

struct UiRenderer::Impl final : UiImageSource {
    std::unique_ptr<ShaderProgram> program;
    int                 screenSizeUniform = -1;
    int                 textureUniform = -1;
    GLuint              vertexArray = 0;
    GLuint              vertexBuffer = 0;
    std::size_t         vertexCapacity = 0;     // bytes
    std::shared_ptr<FontSet> fonts;
    // Labels with a font of their own; a family that cannot be opened draws in the main fonts.
    std::map<std::string, std::shared_ptr<FontSet>, std::less<>> familyFonts;
    std::vector<AtlasPage> pages;
    // By style key, and never evicted: a sprite stays until the renderer goes, so its atlas space
    // is not reclaimed.
    std::map<std::string, UiImage, std::less<>> sprites;
    std::unordered_map<TextKey, TextEntry, TextHash, TextEqual> texts;
    std::map<std::string, PictureEntry, std::less<>> pictures;
    int                 frame = 0;

                        ~Impl() override;
    UiImage             Sprite(const SpriteStyle& style) override;
    UiImage             Text(std::string_view text, int pixelSize) override;
    UiImage             TextInFamily(std::string_view family, std::string_view text, int pixelSize) override;
    // A cached line: `key` is the text, prefixed by its family when it has one.
    UiImage             CachedText(FontSet* set, std::string_view key, std::string_view text, int pixelSize);
    FontSet*            FontsOf(std::string_view family);
    UiImage             Picture(std::string_view name) override;
    UiImage             Place(const Image& picture);
    void                Evict();
    void                UseProgram(int width, int height) const;
};

UiRenderer::Impl::~Impl() {
    for (const AtlasPage& page : pages) {
        GlTexture::Destroy(page.texture);
    }
    for (const auto& [key, entry] : texts) {
        GlTexture::Destroy(entry.image.texture);
    }
    for (const auto& [name, entry] : pictures) {
        GlTexture::Destroy(entry.image.texture);
    }
    for (const auto& [key, image] : sprites) {
        // A sprite on an atlas page shares that page's texture, which is already destroyed above;
        // just the oversized ones, whose texture matches no page, are destroyed here.
        if (std::none_of(pages.begin(), pages.end(), [&](const AtlasPage& page) { return page.texture == image.texture; })) {
            GlTexture::Destroy(image.texture);
        }
    }
    // When the program did not build, both names are still 0, which GL ignores on deletion.
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
}

// Puts a picture on the first page with room, then tries a texture of its own if it is too big for
// a page, and otherwise opens a new page and starts over. The border, advance and baseline come
// back as 0 for the caller to fill in.
UiImage UiRenderer::Impl::Place(const Image& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    for (AtlasPage& page : pages) {
        if (const std::optional<AtlasPacker::Spot> spot = page.packer.Insert(width, height)) {
            GlTexture::Update(page.texture, spot->x, spot->y, width, height, picture.Pixels().data());
            return UiImage{page.texture, InsetUv(spot->x, spot->y, width, height, kAtlasSize, kAtlasSize), width, height, 0, 0.0f, 0};
        }
    }
    // Must come before a page is added: a picture that fits no page would otherwise open new ones
    // without end. With 1024 pages and a padding of 2, a side of 1022 passes on to a new page and
    // 1023 gets its own texture.
    if (width + kAtlasPadding > kAtlasSize || height + kAtlasPadding > kAtlasSize) {
        const unsigned texture = GlTexture::Create(width, height, picture.Pixels().data());
        return UiImage{texture, InsetUv(0, 0, width, height, width, height), width, height, 0, 0.0f, 0};
    }
    AtlasPage& page = pages.emplace_back();
    // Allocated without pixels; each placed picture fills in its own rectangle through Update.
    page.texture = GlTexture::Create(kAtlasSize, kAtlasSize, nullptr);
    return Place(picture);
}

// Draws a shape once per style key; later calls with an equal key get the first result, so the key
// has to tell apart any styles that look different.
UiImage UiRenderer::Impl::Sprite(const SpriteStyle& style) {
    if (const auto found = sprites.find(style.key); found != sprites.end()) {
        return found->second;
    }
    UiImage image = Place(ShapeRasterizer::Draw(style));
    image.border = style.Sliced() ? style.Border() : 0;
    return sprites.emplace(style.key, image).first->second;
}

UiImage UiRenderer::Impl::Text(std::string_view text, int pixelSize) {
    return CachedText(fonts.get(), text, text, pixelSize);
}

UiImage UiRenderer::Impl::TextInFamily(std::string_view family, std::string_view text, int pixelSize) {
    if (family.empty()) {
        return Text(text, pixelSize);
    }
    std::string key(family);
    // The separator keeps family and text from running together: without it, family "ab" with text
    // "c" and family "a" with text "bc" would share one entry.
    key += '\x1f';
    key += text;
    return CachedText(FontsOf(family), key, text, pixelSize);
}

FontSet* UiRenderer::Impl::FontsOf(std::string_view family) {
    auto found = familyFonts.find(family);
    if (found == familyFonts.end()) {
        std::shared_ptr<FontSet> set = FontSet::Create(family);
        // The main fonts are stored under the family's name when it cannot be opened, so the
        // attempt is made once rather than on each call. The map keeps a share of the set, which
        // keeps the returned pointer valid.
        found = familyFonts.emplace(std::string(family), set ? std::move(set) : fonts).first;
    }
    return found->second.get();
}

// Finds the line by key and pixel size, or renders it and stores the result. A hit renews
// lastUsed, which is what keeps a visible label from being evicted.
UiImage UiRenderer::Impl::CachedText(FontSet* set, std::string_view key, std::string_view text, int pixelSize) {
    if (const auto found = texts.find(std::pair<std::string_view, int>(key, pixelSize)); found != texts.end()) {
        found->second.lastUsed = frame;
        return found->second.image;
    }
    TextEntry entry;
    entry.lastUsed = frame;
    // Without fonts or text the entry is stored anyway, with texture 0, so the next call is a
    // plain hit.
    if (set != nullptr && !text.empty()) {
        const TextImage drawn = set->Render(text, pixelSize);
        // Taken even when the image is empty, so a line with no pixels can still move the pen.
        entry.image.advance = drawn.advance;
        entry.image.baseline = drawn.baseline;
        if (!drawn.image.Empty()) {
            // Text changes as the game runs; a texture each is simpler to let go of than atlas space.
            entry.image.texture = GlTexture::Create(drawn.image.Width(), drawn.image.Height(), drawn.image.Pixels().data());
            entry.image.width = drawn.image.Width();
            entry.image.height = drawn.image.Height();
            // Text is drawn at its own size, so its quads meet texels whole: no inset needed.
            entry.image.uv = Rect(0.0f, 0.0f, 1.0f, 1.0f);
        }
    }
    return texts.emplace(TextKey{std::string(key), pixelSize}, entry).first->second.image;
}

UiImage UiRenderer::Impl::Picture(std::string_view name) {
    const UiPictures::Picture* picture = UiPictures::Find(name);
    if (picture == nullptr) {
        return {};
    }
    auto found = pictures.find(name);
    // Same version, so the cached answer stands, including a texture of 0 for an unreadable
    // picture.
    if (found != pictures.end() && found->second.version == picture->version) {
        return found->second.image;
    }
    if (found == pictures.end()) {
        found = pictures.emplace(std::string(name), PictureEntry{}).first;
    }
    PictureEntry& entry = found->second;
    if (entry.image.texture != 0) {
        // The new version replaces the old one in the same entry, so the old texture has to go
        // before its name is overwritten.
        GlTexture::Destroy(entry.image.texture);
    }
    // A picture that cannot be read is tried once per version; its name keeps its generated look.
    entry = PictureEntry{picture->version, {}};
    const Image decoded = PictureDecoder::Decode(*picture->bytes, name);
    if (!decoded.Empty()) {
        entry.image.texture = GlTexture::Create(decoded.Width(), decoded.Height(), decoded.Pixels().data());
        entry.image.uv = InsetUv(0, 0, decoded.Width(), decoded.Height(), decoded.Width(), decoded.Height());
        entry.image.width = decoded.Width();
        entry.image.height = decoded.Height();
    }
    return entry.image;
}

void UiRenderer::Impl::Evict() {
    // Pictures taken away (an old catalogue's tiles) give their textures back.
    std::erase_if(pictures, [](const auto& item) {
        if (UiPictures::Find(item.first) != nullptr) {
            return false;
        }
        if (item.second.image.texture != 0) {
            GlTexture::Destroy(item.second.image.texture);
        }
        return true;
    });
    // A line last used in frame 10 is kept through frame 310. Evict runs on multiples of 60, so it
    // survives the run at 300 and goes at 360.
    std::erase_if(texts, [this](const auto& item) {
        if (item.second.lastUsed + kTextKeepFrames >= frame) {
            return false;
        }
        if (item.second.image.texture != 0) {
            GlTexture::Destroy(item.second.image.texture);
        }
        return true;
    });
}

// Sets all the GL state the UI triangles rely on. Draw calls it again after each model mount,
// because the scene renderer draws with a program and state of its own.
void UiRenderer::Impl::UseProgram(int width, int height) const {
    program->Use();
    // At least 1 in each direction, since the vertex shader divides by it.
    glUniform2f(screenSizeUniform, static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    glUniform1i(textureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha is added with a factor of one so the target's coverage stays right: 0.5 over an opaque
    // 1.0 gives 0.5 + 0.5 = 1.0, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
}

UiRenderer::UiRenderer(std::unique_ptr<Impl> state) : impl(std::move(state)) {}
UiRenderer::~UiRenderer() = default;

std::unique_ptr<UiRenderer> UiRenderer::Create(std::shared_ptr<FontSet> fonts) {
    auto impl = std::make_unique<Impl>();
    impl->program = ShaderProgram::Build("ui", kUiVertex, kUiFragment);
    if (!impl->program) {
        return nullptr;
    }
    impl->screenSizeUniform = impl->program->Uniform("uScreenSize");
    impl->textureUniform = impl->program->Uniform("uTexture");
    glGenVertexArrays(1, &impl->vertexArray);
    // Bound before the attribute calls, so the vertex array records them together with the buffer
    // they read from; UseProgram then needs to bind only the array.
    glBindVertexArray(impl->vertexArray);
    glGenBuffers(1, &impl->vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, impl->vertexBuffer);
    constexpr GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    // With a buffer bound, the last argument is a byte offset into it, not an address.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    impl->fonts = std::move(fonts);
    return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(impl)));
}

UiImageSource& UiRenderer::Images() {
    return *impl;
}

int UiRenderer::TextTextureCount() const {
    // Entries without a texture, such as empty lines, are not counted.
    return static_cast<int>(std::count_if(impl->texts.begin(), impl->texts.end(),
                                          [](const auto& item) { return item.second.image.texture != 0; }));
}

int UiRenderer::PictureTextureCount() const {
    return static_cast<int>(std::count_if(impl->pictures.begin(), impl->pictures.end(),
                                          [](const auto& item) { return item.second.image.texture != 0; }));
}

int UiRenderer::AtlasPageCount() const {
    return static_cast<int>(impl->pages.size());
}

void UiRenderer::Draw(const UiDrawList& list, int width, int height, SceneRenderer& models) {
    // Counted before the early return below, so unused textures are still dropped while the UI
    // shows nothing.
    ++impl->frame;
    if (impl->frame % kEvictEvery == 0) {
        impl->Evict();
    }
    const std::vector<UiVertex>& vertices = list.Vertices();
    if (list.Commands().empty()) {
        return;
    }
    impl->UseProgram(width, height);
    glBindBuffer(GL_ARRAY_BUFFER, impl->vertexBuffer);
    const std::size_t bytes = vertices.size() * sizeof(UiVertex);
    if (bytes > impl->vertexCapacity) {
        // Doubled to leave room for growth: a list of 1000 bytes sets 2000, and the size stays
        // there until a list needs more. It never shrinks.
        impl->vertexCapacity = bytes * 2;
    }
    // Asking for fresh storage each frame lets the driver leave the old block to draws still in
    // flight instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(impl->vertexCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    for (const UiDrawCommand& command : list.Commands()) {
        if (command.kind == UiDrawCommand::Kind::Models) {
            models.DrawModels(list.ModelsView(command.models), list.ModelsViewport(command.models), command.clip);
            impl->UseProgram(width, height);
            glBindBuffer(GL_ARRAY_BUFFER, impl->vertexBuffer);
            continue;
        }
        // Rounded outwards so a fractional clip loses no pixel it touches: 10.4 to 20.2 becomes
        // left 10 and width 11. The scissor counts from the bottom left, as the vertices do.
        const auto left = static_cast<GLint>(std::floor(command.clip.XMin()));
        const auto bottom = static_cast<GLint>(std::floor(command.clip.YMin()));
        glScissor(left, bottom, static_cast<GLsizei>(std::ceil(command.clip.XMax())) - left,
                  static_cast<GLsizei>(std::ceil(command.clip.YMax())) - bottom);
        glBindTexture(GL_TEXTURE_2D, command.texture);
        glDrawArrays(GL_TRIANGLES, command.first, command.count);
    }
    // The scissor box and the depth mask also limit glClear, so leaving them set would spoil the
    // next frame's clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
