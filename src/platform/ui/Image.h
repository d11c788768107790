#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace engine {

class Sprite;

// A coloured rectangle, optionally showing a sprite: stretched, sliced at the sprite's border, or
// filled to fillAmount along a direction or round a clock face.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1,
    // Top 2, Left 3.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3 };

    std::shared_ptr<Sprite> sprite;
    // Shown instead of sprite while set.
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    std::shared_ptr<Texture> mainTexture() const override;
    void PopulateMesh(std::vector<SpriteVertex>& out) const override;

  private:
    void Simple(std::vector<SpriteVertex>& out) const;
    void Sliced(std::vector<SpriteVertex>& out) const;
    void FilledLinear(std::vector<SpriteVertex>& out) const;
    void FilledRadial(std::vector<SpriteVertex>& out) const;

    float fillAmount_ = 1;
};

}  // namespace engine
