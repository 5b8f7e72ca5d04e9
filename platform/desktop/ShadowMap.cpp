/*
 * Renders casters into a depth texture from the light's side and offers it for sampling. Create
 * builds the program, texture and framebuffer. In a frame, Begin comes first, then the casters'
 * draws, then End, and Bind before the lit draws that read the map. The methods change global GL
 * state, and End restores only part of it.
 */
#include "platform/desktop/ShadowMap.h"

#include "platform/base/Log.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/ShaderProgram.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

// The lit program's instance layout; only casters reach the map, the rest land outside it.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 7) in vec4 aLook;     // w: shadow flags, 1 receives, 2 casts
uniform mat4 uLightViewProjection;
void main() {
    bool casts = mod(floor(aLook.w * 0.5 + 0.01), 2.0) > 0.5;
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = casts ? uLightViewProjection * (model * vec4(aPosition, 1.0)) : vec4(2.0, 2.0, 2.0, 1.0);
}
)";

// Empty because there is no colour to write; GL stores the depth by itself.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {
}
)";

}  // namespace

struct ShadowMap::Impl {
    std::unique_ptr<ShaderProgram> depth;
    int                 lightViewProjection = -1;
    GLuint              texture = 0;
    GLuint              framebuffer = 0;

                        // GL ignores the name 0, so this also cleans up when Create gives up half
                        // way.
                        ~Impl() {
                            glDeleteFramebuffers(1, &framebuffer);
                            glDeleteTextures(1, &texture);
                        }
};

ShadowMap::ShadowMap(std::unique_ptr<Impl> state) : impl(std::move(state)) {}
ShadowMap::~ShadowMap() = default;

std::unique_ptr<ShadowMap> ShadowMap::Create() {
    auto impl = std::make_unique<Impl>();
    impl->depth = ShaderProgram::Build("shadow depth", kDepthVertex, kDepthFragment);
    if (!impl->depth) {
        return nullptr;
    }
    impl->lightViewProjection = impl->depth->Uniform("uLightViewProjection");

    glGenTextures(1, &impl->texture);
    glBindTexture(GL_TEXTURE_2D, impl->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Beyond the map nothing is in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float farthest[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
    // Sampling compares a reference depth with the stored one and returns how lit it is, 1 when
    // the reference is not farther. With the linear filter the results of neighbouring texels are
    // blended, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &impl->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, impl->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, impl->texture, 0);
    // With no colour attachment, both buffers must be off, or GL 3.3 may call the framebuffer
    // incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Errorf("The shadow map's framebuffer is incomplete (0x{:x}); shadows are left out", status);
        return nullptr;
    }
    return std::unique_ptr<ShadowMap>(new ShadowMap(std::move(impl)));
}

void ShadowMap::Begin(const DrawList& list) const {
    glBindFramebuffer(GL_FRAMEBUFFER, impl->framebuffer);
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Set before the clear, which would leave the depth untouched if writing were masked off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Flat parts (the ground's plane) have one side only: draw both.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushed back a little, so a lit face does not shadow itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    // Must come before the matrix upload, which goes to the current program. Its vertex stage
    // tests the casts bit: flags of 3 give floor(1.51) = 1, drawn; flags of 1 give floor(0.51) =
    // 0, moved outside the clip volume.
    impl->depth->Use();
    glUniformMatrix4fv(impl->lightViewProjection, 1, GL_FALSE, list.ShadowViewProjection().m.data());
}

void ShadowMap::End(int width, int height) const {
    // Culling, blending and the depth settings stay as Begin left them, so the next pass has to
    // set its own.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void ShadowMap::Bind() const {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, impl->texture);
    // Unit 0 is made active again, so later texture binds do not replace the map.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform
