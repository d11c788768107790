#pragma once

#include <string>

// A shared text, such as a reward caption, written by one screen and read by others.
struct StringSO {
    std::string text;
};
