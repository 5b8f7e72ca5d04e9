/*
 * Creates, partly overwrites and deletes GL textures; the caller owns the returned name and must
 * pass it to Destroy. Create and Update leave their texture bound.
 */
#include "platform/desktop/GlTexture.h"

#include <epoxy/gl.h>

namespace platform {

unsigned GlTexture::Create(int width, int height, const std::uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter needs mipmaps; with only level 0 uploaded, the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The pixels are those of the rectangle alone, tightly packed.
void GlTexture::Update(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlTexture::Destroy(unsigned texture) {
    const GLuint name = texture;
    glDeleteTextures(1, &name);
}

}  // namespace platform
