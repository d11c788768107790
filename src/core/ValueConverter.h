#pragma once

#include <cstdint>
#include <string>

// The money text of every money display: thousands with three decimals and no letter, millions,
// billions and trillions with two decimals and "M", "B", "T", then quadrillions "Qa" and
// quintillions "Qi" the same way.
class ValueConverter {
  public:
    // The device's decimal separator unless set; tests and screenshots pin it.
    static void SetDecimalSeparator(char separator);
    static char DecimalSeparator();

    static std::string Convert(uint64_t value);
    // Decimal digits of value; 0 for 0.
    static uint64_t GetNumberOfDigits(uint64_t value);

    // Fixed notation with `decimals` places; an exact half goes to the even neighbour.
    static std::string Fixed(float x, int decimals);
    // The shortest text that reads back as the same float.
    static std::string Shortest(float x);

  private:
    static std::string WithSeparator(std::string text);
};
