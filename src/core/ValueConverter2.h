#pragma once

#include <cstdint>
#include <string>

// A second copy of the money formatter that no screen uses; it gives exactly ValueConverter's
// texts.
class ValueConverter2 {
  public:
    static std::string Convert(uint64_t value);
    static uint64_t GetNumberOfDigits(uint64_t value);
};
