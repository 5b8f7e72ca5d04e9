/*
 * Turns a DrawList into GL calls: an optional shadow pass, the meshes with the lit program, then
 * particles, ribbons and labels with the unlit one. Create builds the programs, meshes and fixed
 * textures once; instance and billboard data are uploaded anew for each draw, and label textures
 * are made on first use and kept. GL state carries over between the steps: DrawUnlit relies on the
 * depth test, blending and closed depth mask that DrawLit leaves behind, and the public draw calls
 * reopen the mask at their end. DrawMeshes serves both the shadow pass and the lit passes, so its
 * callers choose the program and the blend and depth state.
 */
#include "platform/desktop/SceneRenderer.h"

#include "platform/base/Log.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/GlTexture.h"
#include "platform/desktop/PrimitiveMeshes.h"
#include "platform/desktop/ShaderProgram.h"
#include "platform/desktop/ShadowMap.h"
#include "platform/desktop/TextRasterizer.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <map>

namespace platform {
namespace {

// Locations 0 and 1 are fed by Upload, 2 to 8 by PointInstanceAttributes; a change here needs the
// same change there. Both the lit and the ambient-only colour are worked out per vertex, so the
// fragment shader only has to mix them. Look applies its steps in order, so a hit of 1 ends white
// whatever came before; the effect step maps grey 0 to 0.4 and grey 1 to 0.75. The shadow flags
// add up: 3 gives mod 1 and receives, 2 gives 0 and does not. An unlit instance receives no
// shadow.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aLook;     // hit, effect, unlit, shadow flags (1 receives, 2 casts)
layout(location = 8) in vec2 aPattern;  // ground pattern: strength, tile size in metres
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
out vec4 vShadowColor;                  // the same surface lit by the ambient light only
out vec4 vShadowCoord;
out float vReceives;
vec3 Look(vec3 rgb) {
    rgb = mix(rgb, aColor.rgb, aLook.z);
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    // A locked shop model: a light grey silhouette, seen on the dark tiles whatever its colours.
    rgb = mix(rgb, vec3(grey * 0.35 + 0.4), aLook.y);
    return mix(rgb, vec3(1.0), aLook.x);
}
out vec2 vGround;                       // world x and z in pattern tiles
out float vPattern;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vShadowCoord = uLightViewProjection * world;
    vReceives = aLook.z < 0.5 ? mod(aLook.w, 2.0) : 0.0;
    vGround = world.xz / max(aPattern.y, 0.01);
    vPattern = aPattern.x;
    // For model = rotation * scale the normal matrix is model * scale^-2: no inverse needed.
    mat3 linear = mat3(model);
    vec3 scaleSquared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 normal = normalize(linear * (aNormal / max(scaleSquared, vec3(1e-8))));
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vColor = vec4(Look(aColor.rgb * (uAmbient + uLightColor * diffuse)), aColor.a);
    vShadowColor = vec4(Look(aColor.rgb * uAmbient), aColor.a);
}
)";

// A receiver in the light's depth map behind a caster shows its ambient-only colour; nine taps
// soften the edge. A floor's pattern, as the rest of the art a thing of numbers: tiles of
// slightly different shades with darker seams and a fine grain, so the ground shows where one
// moves. Two cheap hashes a pixel: the software renderer pays for every instruction here.
constexpr const char* kLitFragment = R"(#version 330 core
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;          // 0: no shadows this draw
in vec4 vColor;
in vec4 vShadowColor;
in vec4 vShadowCoord;
in float vReceives;
in vec2 vGround;
in float vPattern;
out vec4 fragColor;
float Hash(vec2 cell) {
    vec3 p = fract(vec3(cell.xyx) * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}
float GroundShade(vec2 p) {
    vec2 cell = floor(p);
    float checker = mod(cell.x + cell.y, 2.0) - 0.5;
    vec2 edge = abs(fract(p) - 0.5);
    float seam = smoothstep(0.46, 0.5, max(edge.x, edge.y));
    float tile = Hash(cell) - 0.5;
    float grain = Hash(floor(p * 9.0)) - 0.5;
    return 1.0 + checker * 0.07 + tile * 0.14 - seam * 0.14 + grain * 0.06;
}
void main() {
    float shadowed = 0.0;
    if (uShadowStrength > 0.0 && vReceives > 0.5) {
        vec3 coord = vShadowCoord.xyz / vShadowCoord.w * 0.5 + 0.5;
        if (coord.z <= 1.0) {
            vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
            float lit = 0.0;
            for (int x = -1; x <= 1; ++x) {
                for (int y = -1; y <= 1; ++y) {
                    lit += texture(uShadowMap, vec3(coord.xy + vec2(x, y) * texel, coord.z - 0.0005));
                }
            }
            shadowed = 1.0 - lit / 9.0;
        }
    }
    vec4 color = mix(vColor, vShadowColor, shadowed * uShadowStrength);
    float shade = vPattern > 0.0 ? mix(1.0, GroundShade(vGround), vPattern) : 1.0;
    fragColor = vec4(color.rgb * shade, color.a);
}
)";

// Positions arrive in world space, so there is no model matrix. The three locations match the
// attributes Create sets up for the billboard array.
constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The texture is multiplied by the vertex colour, so a white texture shows the colour unchanged.
// The cut-off lies just above 1/255 (about 0.0039), so a pixel with that alpha is dropped along
// with the empty ones.
constexpr const char* kUnlitFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
    if (fragColor.a < 0.004) {
        discard;
    }
}
)";

constexpr int kDotSize = 32;
// How far a shadowed receiver goes toward its ambient-only colour.
constexpr float kShadowStrength = 0.8f;

// Plain GL names without a destructor: copying the struct copies the names, not the buffers.
// Impl's destructor is what deletes them.
struct GpuMesh {
    GLuint              vertexArray = 0;
    GLuint              vertices = 0;
    GLuint              indices = 0;
    GLuint              instances = 0;
    GLsizei             indexCount = 0;
    std::size_t         instanceCapacity = 0;   // bytes
};

// A texture of 0 marks a text that gave no picture. It is cached like the others, so the text is
// not rendered again each frame, and DrawUnlit passes over it.
struct LabelTexture {
    GLuint              texture = 0;
    float               aspect = 1.0f;          // width over height
};

// A soft round spot for particles.
GLuint MakeDotTexture() {
    // All channels start at 255 and only alpha is changed below, so a particle's colour comes from
    // its vertices alone.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kDotSize * kDotSize * 4), 255);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Sampling at texel centres keeps the spot symmetric: x = 0 gives -0.96875 and x = 31
            // gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2.0f - 1.0f;
            // Falls from 1 in the middle to 0 at distance 1; the corners lie farther out and would
            // go negative without the clamp.
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Doubling and capping keeps the inner half of the radius solid and fades the outer
            // half: at distance 0.75 the falloff is 0.25, which becomes 0.5 and is stored as 127.
            pixels[static_cast<std::size_t>((y * kDotSize + x) * 4 + 3)] =
                static_cast<std::uint8_t>(std::min(falloff * 2.0f, 1.0f) * 255.0f);
        }
    }
    return GlTexture::Create(kDotSize, kDotSize, pixels.data());
}

// Needs the mesh's vertex array and its instance buffer bound, because glVertexAttribPointer
// records the current GL_ARRAY_BUFFER in the current vertex array. The pointers passed are byte
// offsets into that buffer, not addresses.
void PointInstanceAttributes(std::size_t byteOffset) {
    constexpr GLsizei stride = sizeof(MeshInstance);
    const auto at = [byteOffset](std::size_t member) {
        return reinterpret_cast<const void*>(byteOffset + member);
    };
    // A matrix attribute is sent as four vec4 columns: column 2 goes to location 4 and starts 32
    // bytes into model. This needs model to be sixteen floats in a row, column by column.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, color)));
    // Reads four floats starting at hit, so the three members behind it must stay next to it in
    // the order the shader's aLook expects.
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, hit)));
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, pattern)));
}

// Leaves the instance buffer without storage; DrawMeshes allocates it on the first draw that has
// instances of the shape.
GpuMesh Upload(const MeshData& data) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &mesh.indices);
    // The element buffer binding is part of the vertex array's state, so this must happen while
    // the array is bound; DrawMeshes then gets the indices by binding the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());

    glGenBuffers(1, &mesh.instances);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    for (GLuint attribute = 2; attribute <= 8; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // A divisor of 1 moves these attributes on once per instance instead of once per vertex,
        // so all vertices of one copy share its matrix and colours.
        glVertexAttribDivisor(attribute, 1);
    }
    PointInstanceAttributes(0);
    // Unbound so that later buffer and attribute calls cannot alter this mesh's recorded state.
    glBindVertexArray(0);
    return mesh;
}

}  // namespace

struct SceneRenderer::Impl {
    std::unique_ptr<ShaderProgram> lit;
    std::unique_ptr<ShaderProgram> unlit;
    // Locations are looked up once in Create. GL ignores a uniform write to location -1.
    int                 litViewProjection = -1;
    int                 litLightDirection = -1;
    int                 litLightColor = -1;
    int                 litAmbient = -1;
    int                 litLightViewProjection = -1;
    int                 litShadowMap = -1;
    int                 litShadowStrength = -1;
    int                 unlitViewProjection = -1;
    int                 unlitTexture = -1;
    // Indexed by the numeric value of PrimitiveType, which must therefore run without gaps from 0
    // up to Model.
    std::array<GpuMesh, kPrimitiveShapeCount> meshes;
    GLuint              billboardArray = 0;
    GLuint              billboardBuffer = 0;
    std::size_t         billboardCapacity = 0;  // bytes
    // A single white texel, bound for ribbons so that the unlit program's texture multiply leaves
    // their colour alone.
    GLuint              whiteTexture = 0;
    GLuint              dotTexture = 0;
    std::unique_ptr<TextRasterizer> text;
    std::unique_ptr<ShadowMap> shadowMap;       // none: the context cannot render depth maps
    // The transparent comparator lets Label search with a string_view without building a string.
    // Entries stay until the renderer is destroyed, and map references survive later insertions.
    std::map<std::string, LabelTexture, std::less<>> labels;
    std::vector<BillboardVertex> frameBillboards;   // reused every frame

                        ~Impl();
    // The casters' depth from the light, when the list asks for shadows.
    void                DrawShadowMap(const DrawList& list, int width, int height);
    // Opaque then see-through meshes with depth.
    void                DrawLit(const DrawList& list);
    void                DrawMeshes(const DrawList& list, bool transparentPass);
    void                DrawUnlit(const DrawList& list);
    const LabelTexture& Label(std::string_view name);
};

// Also runs for an Impl that Create gives up on when a program fails, before any mesh exists; the
// glDelete calls ignore names that are 0.
SceneRenderer::Impl::~Impl() {
    for (GpuMesh& mesh : meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        const GLuint buffers[] = {mesh.vertices, mesh.indices, mesh.instances};
        glDeleteBuffers(3, buffers);
    }
    glDeleteVertexArrays(1, &billboardArray);
    glDeleteBuffers(1, &billboardBuffer);
    GlTexture::Destroy(whiteTexture);
    GlTexture::Destroy(dotTexture);
    for (const auto& [name, label] : labels) {
        GlTexture::Destroy(label.texture);
    }
}

Color SceneRenderer::Ambient() {
    return Color(0.38f, 0.38f, 0.42f, 1.0f);
}

SceneRenderer::SceneRenderer(std::unique_ptr<Impl> state) : impl(std::move(state)) {}
// Defined here because Impl is incomplete in the header, and unique_ptr needs the full type to
// delete it.
SceneRenderer::~SceneRenderer() = default;

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::unique_ptr<TextRasterizer> text) {
    // epoxy reports ten times the major version plus the minor, so 3.3 is 33; the message splits
    // 21 back into 2 and 1. Checked first because the shaders are written for version 330.
    if (epoxy_gl_version() < 33) {
        Log::Errorf("OpenGL 3.3 is needed; this context offers {}.{}", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->lit = ShaderProgram::Build("lit", kLitVertex, kLitFragment);
    impl->unlit = ShaderProgram::Build("unlit", kUnlitVertex, kUnlitFragment);
    // A missing program ends creation, whereas a missing shadow map does not: drawing then goes on
    // without shadows.
    if (!impl->lit || !impl->unlit) {
        return nullptr;
    }
    impl->litViewProjection = impl->lit->Uniform("uViewProjection");
    impl->litLightDirection = impl->lit->Uniform("uLightDirection");
    impl->litLightColor = impl->lit->Uniform("uLightColor");
    impl->litAmbient = impl->lit->Uniform("uAmbient");
    impl->litLightViewProjection = impl->lit->Uniform("uLightViewProjection");
    impl->litShadowMap = impl->lit->Uniform("uShadowMap");
    impl->litShadowStrength = impl->lit->Uniform("uShadowStrength");
    impl->shadowMap = ShadowMap::Create();
    impl->unlitViewProjection = impl->unlit->Uniform("uViewProjection");
    impl->unlitTexture = impl->unlit->Uniform("uTexture");
    for (int shape = 0; shape < kPrimitiveShapeCount; ++shape) {
        impl->meshes[static_cast<std::size_t>(shape)] = Upload(PrimitiveMeshes::Build(static_cast<PrimitiveType>(shape)));
    }

    glGenVertexArrays(1, &impl->billboardArray);
    // The attribute calls below tie this array to billboardBuffer. DrawUnlit may reallocate the
    // buffer's storage later without repeating them, since the buffer's name stays the same.
    glBindVertexArray(impl->billboardArray);
    glGenBuffers(1, &impl->billboardBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, impl->billboardBuffer);
    constexpr GLsizei stride = sizeof(BillboardVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, position)));
    glEnableVertexAttribArray(1);
    // Two floats are read from u onwards, so v has to follow it directly in BillboardVertex.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, color)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    impl->whiteTexture = GlTexture::Create(1, 1, white);
    impl->dotTexture = MakeDotTexture();
    impl->text = std::move(text);
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(impl)));
}

void SceneRenderer::DrawEmpty(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::Draw(const DrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    const Color& clear = list.ClearColor();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Has to come before DrawLit, which samples the map this pass fills.
    impl->DrawShadowMap(list, width, height);
    impl->DrawLit(list);
    // DrawLit leaves culling on, which would drop any particle, ribbon or label triangle that is
    // wound clockwise on the screen.
    glDisable(GL_CULL_FACE);
    impl->DrawUnlit(list);
    // glClear obeys the depth mask that DrawLit closed; if it stayed closed, the next frame's
    // clear would leave the old depths in place.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void SceneRenderer::DrawModels(const DrawList& list, const Rect& viewport, const Rect& clip) {
    // Its own depth, cleared inside the clip only, so the models sit over what is drawn already.
    glEnable(GL_SCISSOR_TEST);
    // The scissor must be set before the clear below, since glClear ignores the viewport and is
    // limited by the scissor alone. Rounding to the nearest pixel turns 99.6 into 100, where a
    // plain cast would give 99.
    glScissor(static_cast<GLint>(std::lround(clip.x)), static_cast<GLint>(std::lround(clip.y)),
              static_cast<GLsizei>(std::lround(clip.width)), static_cast<GLsizei>(std::lround(clip.height)));
    glViewport(static_cast<GLint>(std::lround(viewport.x)), static_cast<GLint>(std::lround(viewport.y)),
               static_cast<GLsizei>(std::lround(viewport.width)), static_cast<GLsizei>(std::lround(viewport.height)));
    // The depth clear has no effect while the mask is closed, so it is opened here whatever was
    // drawn before.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    impl->DrawLit(list);
    glDepthMask(GL_TRUE);
    // Culling, depth test and scissor are switched off again for what is drawn next; blending
    // stays on as DrawLit left it.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Sends the opaque instances only, so see-through meshes cast no shadow. The program used between
// Begin and End must take the same attribute locations as the lit one, because DrawMeshes uses the
// same vertex arrays for both.
void SceneRenderer::Impl::DrawShadowMap(const DrawList& list, int width, int height) {
    if (!list.ShadowsOn() || !shadowMap) {
        return;
    }
    shadowMap->Begin(list);
    DrawMeshes(list, false);
    shadowMap->End(width, height);
}

void SceneRenderer::Impl::DrawLit(const DrawList& list) {
    // Sets all the depth and culling state it needs, because DrawModels ends with both switched
    // off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are counter-clockwise, so the primitive meshes must be wound that way seen from
    // outside or their near sides disappear.
    glFrontFace(GL_CCW);

    lit->Use();
    // GL_FALSE means no transpose: the sixteen floats must be stored column by column.
    glUniformMatrix4fv(litViewProjection, 1, GL_FALSE, list.ViewProjection().m.data());
    const Vector3& light = list.LightDirection();
    glUniform3f(litLightDirection, light.x, light.y, light.z);
    const Color& lightColor = list.LightColor();
    glUniform3f(litLightColor, lightColor.r, lightColor.g, lightColor.b);
    const Color ambient = SceneRenderer::Ambient();
    glUniform3f(litAmbient, ambient.r, ambient.g, ambient.b);
    // The same two conditions as in DrawShadowMap, so the strength is 0 and the shader skips its
    // nine taps whenever that pass would have been skipped.
    const bool shadows = list.ShadowsOn() && shadowMap;
    // At 0.8 a fully shadowed pixel is one fifth its lit colour and four fifths its ambient-only
    // colour.
    glUniform1f(litShadowStrength, shadows ? kShadowStrength : 0.0f);
    glUniformMatrix4fv(litLightViewProjection, 1, GL_FALSE, list.ShadowViewProjection().m.data());
    glUniform1i(litShadowMap, ShadowMap::kTextureUnit);
    if (shadowMap) {
        shadowMap->Bind();
    }

    // Opaque meshes go first and write depth, so the see-through ones drawn afterwards are hidden
    // behind them correctly.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshes(list, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are still tested against the opaque depths but write none, so one cannot
    // cut out another drawn later behind it. They blend in the order drawn, shape by shape and
    // then as listed; nothing is sorted here.
    glDepthMask(GL_FALSE);
    DrawMeshes(list, true);
}

// One instanced draw for each shape that has instances. Sets no program, blending or depth state,
// which is what lets the shadow pass and both lit passes share it.
void SceneRenderer::Impl::DrawMeshes(const DrawList& list, bool transparentPass) {
    for (int shape = 0; shape < kPrimitiveShapeCount; ++shape) {
        const auto type = static_cast<PrimitiveType>(shape);
        const std::vector<MeshInstance>& instances = transparentPass ? list.Transparent(type) : list.Opaque(type);
        if (instances.empty()) {
            continue;
        }
        GpuMesh& mesh = meshes[static_cast<std::size_t>(shape)];
        glBindVertexArray(mesh.vertexArray);
        // Binding the vertex array does not bind GL_ARRAY_BUFFER, so without this line the upload
        // would go to whichever buffer was bound last.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        const std::size_t bytes = instances.size() * sizeof(MeshInstance);
        if (bytes > mesh.instanceCapacity) {
            // Doubling leaves room to grow: a frame with 100 instances reserves space for 200, so
            // a later one with 150 keeps the size. The capacity never shrinks.
            mesh.instanceCapacity = bytes * 2;
        }
        // A fresh store each time so the driver need not wait for the last frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.instanceCapacity), nullptr, GL_STREAM_DRAW);
        // Fills only the front of the store. The rest is undefined but never read, as the draw is
        // limited to instances.size() copies.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
    }
}

// Finds or makes the texture for a text. The reference points into the map and stays valid while
// further labels are added.
const LabelTexture& SceneRenderer::Impl::Label(std::string_view name) {
    if (const auto found = labels.find(name); found != labels.end()) {
        return found->second;
    }
    LabelTexture label;
    if (text) {
        const Image image = text->Render(name);
        // Also keeps the division below from meeting a height of 0. A 200 x 50 picture gets an
        // aspect of 4.
        if (!image.Empty()) {
            label.texture = GlTexture::Create(image.Width(), image.Height(), image.Pixels().data());
            label.aspect = static_cast<float>(image.Width()) / static_cast<float>(image.Height());
        }
    }
    // Stored even when nothing was rendered, so a missing rasteriser or an empty picture costs one
    // attempt per text.
    return labels.emplace(std::string(name), label).first->second;
}

// Expects to run right after DrawLit: the depth test then hides billboards behind opaque meshes,
// while blending is on and no depth is written.
void SceneRenderer::Impl::DrawUnlit(const DrawList& list) {
    // One buffer per frame: particles, then ribbons, then one quad per label.
    frameBillboards.clear();
    frameBillboards.insert(frameBillboards.end(), list.Particles().begin(), list.Particles().end());
    frameBillboards.insert(frameBillboards.end(), list.Ribbons().begin(), list.Ribbons().end());
    struct LabelRange {
        GLuint          texture;
        GLint           first;
    };
    std::array<LabelRange, 64> labelRanges{};
    std::size_t labelCount = 0;
    for (const LabelDraw& labelDraw : list.Labels()) {
        const LabelTexture& label = Label(labelDraw.text);
        // At most 64 labels are drawn in a frame; those beyond are passed over in list order. A
        // label without a texture takes up no slot.
        if (label.texture == 0 || labelCount == labelRanges.size()) {
            continue;
        }
        // Noted before the corners are added, so it is the label's first vertex: after 60 particle
        // and 12 ribbon vertices the first label starts at 72, the next at 78.
        labelRanges[labelCount++] = LabelRange{label.texture, static_cast<GLint>(frameBillboards.size())};
        // Half extents, as the corners lie on both sides of the centre. With an aspect of 4 and a
        // camera axis of length 1, right is two label heights long and the quad four wide. Using
        // the camera's own axes keeps the text facing the viewer.
        const Vector3 right = list.CameraRight() * (DrawList::kLabelHeight * label.aspect * 0.5f);
        const Vector3 up = list.CameraUp() * (DrawList::kLabelHeight * 0.5f);
        const Vector3& centre = labelDraw.position;
        const Color white = Color::White();
        // Image rows run from the top, so v = 0 is the quad's top edge.
        const BillboardVertex corners[4] = {{centre - right - up, 0, 1, white}, {centre + right - up, 1, 1, white},
                                            {centre + right + up, 1, 0, white}, {centre - right + up, 0, 0, white}};
        // Two triangles sharing the diagonal from corner 0 to corner 2. There is no index buffer
        // here, so the shared corners are repeated, giving the six vertices that each label's draw
        // call counts on.
        for (const int index : {0, 1, 2, 0, 2, 3}) {
            frameBillboards.push_back(corners[index]);
        }
    }
    if (frameBillboards.empty()) {
        return;
    }
    unlit->Use();
    glUniformMatrix4fv(unlitViewProjection, 1, GL_FALSE, list.ViewProjection().m.data());
    glUniform1i(unlitTexture, 0);
    // The glBindTexture calls below act on the active unit, which has to be the unit 0 the sampler
    // was just given.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(billboardArray);
    glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer);
    const std::size_t bytes = frameBillboards.size() * sizeof(BillboardVertex);
    if (bytes > billboardCapacity) {
        billboardCapacity = bytes * 2;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboardCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frameBillboards.data());

    // These count vertices, not particles or ribbons, and must be whole triangles. Ribbons start
    // at particleCount because they were appended straight after the particles.
    const auto particleCount = static_cast<GLsizei>(list.Particles().size());
    const auto ribbonCount = static_cast<GLsizei>(list.Ribbons().size());
    if (particleCount > 0) {
        glBindTexture(GL_TEXTURE_2D, dotTexture);
        glDrawArrays(GL_TRIANGLES, 0, particleCount);
    }
    if (ribbonCount > 0) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glDrawArrays(GL_TRIANGLES, particleCount, ribbonCount);
    }
    // Each label has its own texture and so needs its own draw. Coming last, labels blend over
    // particles and ribbons, whatever their distance.
    for (std::size_t index = 0; index < labelCount; ++index) {
        glBindTexture(GL_TEXTURE_2D, labelRanges[index].texture);
        glDrawArrays(GL_TRIANGLES, labelRanges[index].first, 6);
    }
}

Image SceneRenderer::ReadPixels(int width, int height) const {
    // Widened before multiplying, so a large picture cannot overflow int; four bytes per pixel.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Rows are packed without padding, matching the exact size of the vector whatever alignment
    // was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL returns the bottom row first, which is the order this constructor function is told to
    // expect.
    return Image::FromBottomUpRows(width, height, rows);
}

}  // namespace platform
