/*
 * Keeps shader properties by name, with integers and floats sharing one map and "_Color"
 * redirected to the color field.
 */
#include "platform/render/Material.h"

#include <cmath>

namespace engine {

int Material::GetInt(const std::string& property) const {
    auto it = floats_.find(property);
    // Rounds to the nearest integer, so a stored 2.9999 reads as 3 where a plain cast would give
    // 2.
    return it == floats_.end() ? 0 : static_cast<int>(std::lround(it->second));
}

void Material::SetInt(const std::string& property, int value) {
    floats_[property] = static_cast<float>(value);
}

float Material::GetFloat(const std::string& property) const {
    // Uses find because operator[] would add the missing property, and HasProperty would then
    // report it.
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
}

// "_Color" and "_MainTex" are backed by fields, so they count as present even when mainTexture is
// null.
bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) != 0 || colors_.count(property) != 0 || property == "_Color" ||
           property == "_MainTex";
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color(0) : it->second;
}

void Material::SetColor(const std::string& property, const Color& value) {
    if (property == "_Color")
        color = value;
    else
        colors_[property] = value;
}

}  // namespace engine
