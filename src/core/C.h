#pragma once

// Speed units of the driving scenes: metres per second times these.
struct C {
    static constexpr float MPHMult = 2.23693633f;
    static constexpr float KPHMult = 3.6f;
};
