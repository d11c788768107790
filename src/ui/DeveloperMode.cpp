/*
 * Holds one flag for the whole process, off until Set.
 */
#include "ui/DeveloperMode.h"

namespace {
bool g_enabled = false;
}

bool DeveloperMode::enabled() {
    return g_enabled;
}

void DeveloperMode::Set(bool on) {
    g_enabled = on;
}
