#pragma once

#include <string>
#include <string_view>

namespace orvane {

// A big number (gold, damage, hit points): a mantissa and a unit position, the digit. A plain number has digit 1,
// and digits that differ by n differ in scale by 10^n. Arithmetic keeps the mantissa in [1, 1000) as far as the
// digits of UnitBase reach. A trivially copyable value; the unit's text is looked up when it is asked for.
class ValueUnit {
public:
    ValueUnit() = default;
    // An unknown unit or digit counts as a plain number.
    ValueUnit(double value, std::string_view unit, bool doFormat = true);
    ValueUnit(double value, int digit, bool doFormat = true);

    static ValueUnit value2unit(double plain);
    // The mantissa times 10^digit, which is ten times what toDouble() gives.
    static double unit2value(double value, std::string_view unit);
    static double unit2value(const ValueUnit& value);

    double getValue() const { return value_; }
    int getDigit() const { return digit_; }
    std::string getUnit() const;
    // The whole number, plain; infinite past the range of a double.
    double toDouble() const;
    // Two, one or no decimals for a mantissa below 10, below 100 and above; then the unit.
    std::string toString(bool withDecimals = true) const;
    // Neither zero nor negative.
    bool isValid() const;

    void format();
    int compareUnit(const ValueUnit& other) const { return digit_ - other.digit_; }

    ValueUnit operator+(const ValueUnit& other) const;
    ValueUnit operator+(double plain) const { return *this + ValueUnit(plain, ""); }
    // Never below zero.
    ValueUnit operator-(const ValueUnit& other) const;
    ValueUnit operator*(double factor) const;
    // A divisor near zero leaves the value as it is.
    ValueUnit operator/(double divisor) const;
    // The ratio; 0 when the digits are more than 6 apart, either way.
    float operator/(const ValueUnit& other) const;

    ValueUnit& operator+=(const ValueUnit& other) { return *this = *this + other; }
    ValueUnit& operator-=(const ValueUnit& other) { return *this = *this - other; }
    ValueUnit& operator*=(double factor) { return *this = *this * factor; }
    ValueUnit& operator/=(double divisor) { return *this = *this / divisor; }

    bool operator==(const ValueUnit& other) const;
    bool operator<(const ValueUnit& other) const;
    bool operator>(const ValueUnit& other) const { return other < *this; }
    bool operator<=(const ValueUnit& other) const { return *this < other || *this == other; }
    bool operator>=(const ValueUnit& other) const { return other < *this || *this == other; }

private:
    void stepUp();
    void stepDown();
    ValueUnit withValue(double value) const;

    double value_ = 0;
    int digit_ = 1;
};

} // namespace orvane
