#pragma once

#include "platform/Component.h"

namespace content {

// "ToolShopPreview": the purchase hub of a player a dozen cars in, with some tools upgraded and
// two reward boxes opened, whose tool shop opens by itself; for looking at the shop. The sample
// record lives in memory: the stored one is left alone.
class ToolShopPreview : public engine::Component {
  public:
    static constexpr const char* kName = "ToolShopPreview";

    static void Register();
    static void Build();

    void Start() override;

  private:
    engine::Routine OpenShop();
};

}  // namespace content
