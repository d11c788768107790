/*
 * Switches off every design in the list, then switches on the chosen one. Awake can add the
 * object's children to the list, and OpenClose and CloseAll stop with a logged error while it is
 * empty.
 */
#include "ui/OpenCloseForABTest.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

void OpenCloseForABTest::Awake() {
    if (!isLoadOnScript) return;
    for (engine::Transform* child : transform().children()) testObjs.push_back(child->gameObject());
}

bool OpenCloseForABTest::ReportEmpty() const {
    if (!testObjs.empty()) return false;
    engine::Log::Error(kEmptyListLine);
    return true;
}

void OpenCloseForABTest::OpenClose(int ord) {
    if (ReportEmpty()) return;
    int count = static_cast<int>(testObjs.size());
    if (ord < 0 || ord >= count) {
        // A remote value the scene has no design for would otherwise leave no button at all.
        engine::Log::Warning("A/B variant " + std::to_string(ord) + " has no design in " +
                             gameObject()->name + "; showing design 0");
        // From here ord is a valid index, because ReportEmpty has already ruled out an empty list.
        ord = 0;
    }
    for (engine::GameObject* design : testObjs)
        if (design) design->SetActive(false);
    // May be null, as list entries can be; then no design is shown.
    selectedObj = testObjs[ord];
    if (selectedObj) selectedObj->SetActive(true);
}

void OpenCloseForABTest::CloseAll() {
    if (ReportEmpty()) return;
    for (engine::GameObject* design : testObjs)
        if (design) design->SetActive(false);
}
