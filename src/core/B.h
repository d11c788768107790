#pragma once

struct B {
    // Metres per second to kilometres per hour.
    static constexpr float SpeedInHourMultiplier() { return 3.6f; }
};
