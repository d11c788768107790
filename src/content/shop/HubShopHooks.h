#pragma once

namespace content {

// Puts the tool shop and the gift meter into the purchase hub as it is built, and registers the
// shop's preview scene.
class HubShopHooks {
  public:
    static void Register();
};

}  // namespace content
