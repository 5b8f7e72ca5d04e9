/*
 * Compiles a vertex and a fragment shader, links them and wraps the program in an object that
 * deletes it at the end. Build is the only way to get one, so an existing ShaderProgram has
 * linked. Use must come before setting uniforms, since glUniform calls act on the current program.
 */
#include "platform/desktop/ShaderProgram.h"

#include "platform/base/Log.h"

#include <epoxy/gl.h>

#include <string>

namespace platform {
namespace {

// The compiler's or linker's message, read through the matching GL call.
template <typename ReadLog>
std::string InfoLog(GLuint object, ReadLog readLog) {
    std::string text(2048, '\0');
    GLsizei length = 0;
    readLog(object, static_cast<GLsizei>(text.size()), &length, text.data());
    // GL's length leaves out the terminating zero. Messages longer than the buffer are cut off.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string text = InfoLog(shader, [](GLuint id, GLsizei size, GLsizei* length, GLchar* out) {
            glGetShaderInfoLog(id, size, length, out);
        });
        Log::Errorf("Shader '{}' ({}) did not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view name, const char* vertexSource,
                                                    const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Tested after both compiles, so one run logs the errors of both stages. Deleting shader 0 is
    // silently ignored, so the failed one needs no check.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; they go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string text = InfoLog(program, [](GLuint id, GLsizei size, GLsizei* length, GLchar* out) {
            glGetProgramInfoLog(id, size, length, out);
        });
        Log::Errorf("Shader '{}' did not link: {}", name, text);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(handle);
}

void ShaderProgram::Use() const {
    glUseProgram(handle);
}

int ShaderProgram::Uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use, and GL ignores uniforms set at -1.
    return glGetUniformLocation(handle, name);
}

}  // namespace platform
