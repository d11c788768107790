#pragma once

namespace content {

// "garage": a lit workshop hall with six bays side by side, the won special cars in the first
// bays, covers over the others, and the customise, drive and home buttons.
class GarageScene {
  public:
    static constexpr const char* kName = "garage";
    static constexpr float kBaySpacing = 5.6f;

    static void Register();
    static void Build();
};

}  // namespace content
