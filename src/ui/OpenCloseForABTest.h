#pragma once

#include <vector>

#include "platform/Component.h"

namespace engine {
class GameObject;
}

// Shows exactly one of several alternative designs; the index is the variant.
class OpenCloseForABTest : public engine::Component {
  public:
    static constexpr const char* kEmptyListLine = "A/B test obje listesi boş";

    bool isLoadOnScript = false;
    std::vector<engine::GameObject*> testObjs;
    engine::GameObject* selectedObj = nullptr;

    void Awake() override;
    // A variant without a design of its own shows design 0.
    void OpenClose(int ord);
    void CloseAll();

  private:
    bool ReportEmpty() const;
};
