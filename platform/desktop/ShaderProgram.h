#pragma once

#include <memory>
#include <string_view>

namespace platform {

// A linked GL program. Needs a current GL context for its whole life.
class ShaderProgram {
public:
    // Null, with the compiler's log, when a stage fails to compile or the program to link.
    static std::unique_ptr<ShaderProgram> Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
                        ~ShaderProgram();
                        ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram&      operator=(const ShaderProgram&) = delete;

    void                Use() const;
    int                 Uniform(const char* name) const;

private:
    explicit            ShaderProgram(unsigned handle) : handle(handle) {}

    unsigned            handle = 0;
};

}  // namespace platform
