/*
 * Forwards both calls unchanged to ValueConverter, so a separator set there applies here too.
 */
#include "core/ValueConverter2.h"

#include "core/ValueConverter.h"

std::string ValueConverter2::Convert(uint64_t value) {
    return ValueConverter::Convert(value);
}

uint64_t ValueConverter2::GetNumberOfDigits(uint64_t value) {
    return ValueConverter::GetNumberOfDigits(value);
}
