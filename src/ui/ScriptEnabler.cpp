/*
 * Checks in every LateUpdate, but calls SetEnabled only when needed.
 */
#include "ui/ScriptEnabler.h"

void ScriptEnabler::LateUpdate() {
    if (baseBehaviour && !baseBehaviour->enabled()) baseBehaviour->SetEnabled(true);
}
