/*
 * Compiles a vertex and a fragment source into one GL program, throwing std::runtime_error with
 * the driver's log when a step fails. The setters look up locations through a cache filled on
 * demand and write to whichever program is current, so Use must come before Set.
 */
#include "platform/render/detail/Shader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace engine::detail {
namespace {

unsigned Compile(GLenum type, const char* source, const std::string& name) {
    unsigned s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error("shader '" + name + "' does not compile: " + log);
    }
    return s;
}

}  // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource, std::string name)
    : name_(std::move(name)) {
    unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource, name_);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name_);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader still attached to a program is only marked for deletion, so the program keeps
    // working and releases both when it is deleted itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(program_);
        throw std::runtime_error("shader '" + name_ + "' does not link: " + log);
    }
}

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

void Shader::Use() const {
    glUseProgram(program_);
}

// GL answers -1 for a name the linked program doesn't use, and the glUniform calls ignore -1. That
// answer is cached too, so setting a uniform that a variant compiled out does nothing.
int Shader::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void Shader::Set(const char* u, int v) {
    glUniform1i(Location(u), v);
}
void Shader::Set(const char* u, float v) {
    glUniform1f(Location(u), v);
}
void Shader::Set(const char* u, const Vector2& v) {
    glUniform2fv(Location(u), 1, glm::value_ptr(v));
}
void Shader::Set(const char* u, const Vector3& v) {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void Shader::Set(const char* u, const Vector4& v) {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
// glm stores matrices by column, as GL expects, hence no transpose.
void Shader::Set(const char* u, const glm::mat3& v) {
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void Shader::Set(const char* u, const Matrix4& v) {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace engine::detail
