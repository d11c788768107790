#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/MathTypes.h"

namespace engine {

class Texture;

// Blend factors for the "_SrcBlend" / "_DstBlend" integer properties.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10
};

// Render queue values: below 2500 draws opaque, front to back; from 2500 on, transparent, back
// to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

// Surface settings shared by every renderer that uses the same Material object. A renderer's
// own copy (MeshRenderer::material()) changes only that renderer.
class Material {
  public:
    std::string name;
    std::string shader = "Standard";
    Color color{1};
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureScale{1};
    Vector2 mainTextureOffset{0};
    float metallic = 0;
    float smoothness = 0.5f;
    Color emission{0};
    int renderQueue = RenderQueue::Geometry;

    int GetInt(const std::string& property) const;
    void SetInt(const std::string& property, int value);
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    bool HasProperty(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value);

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }

    // GL state the renderer derives from the properties above.
    BlendFactor srcBlend() const { return static_cast<BlendFactor>(GetInt("_SrcBlend")); }
    BlendFactor dstBlend() const { return static_cast<BlendFactor>(GetInt("_DstBlend")); }
    bool zWrite() const { return GetInt("_ZWrite") != 0; }
    bool transparent() const { return renderQueue >= 2500; }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  private:
    std::map<std::string, float> floats_{{"_SrcBlend", 1}, {"_DstBlend", 0}, {"_ZWrite", 1}};
    std::map<std::string, Color> colors_;
    std::set<std::string> keywords_;
};

}  // namespace engine
