/*
 * Wraps a GL program so that callers set uniforms by name: construct it, call Use, then Set, which
 * writes to the program in use.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "platform/MathTypes.h"

namespace engine::detail {

// A linked GL program with cached uniform locations. Needs a current GL context.
class Shader {
  public:
    Shader(const char* vertexSource, const char* fragmentSource, std::string name);
    // The destructor deletes program_, so a copy would delete the same program twice.
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const;
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Vector4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const Matrix4& value);

  private:
    int Location(const char* uniform);

    unsigned program_ = 0;
    std::string name_;
    // Holds -1 for names the program lacks; locations don't change after linking, so entries stay
    // valid.
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine::detail
