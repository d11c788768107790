#pragma once

// A shared yes/no value: every screen that holds the same record reads what another wrote.
struct BoolSO {
    bool value = false;
};
