#pragma once

#include "game/framework/utils/UnitBase.h"

#include <iterator>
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

    void format() {
        if (value_ >= kUnitStep)
            stepUp();
        else if (value_ < 1)
            stepDown();
    }
    int compareUnit(const ValueUnit& other) const { return digit_ - other.digit_; }

    ValueUnit operator+(const ValueUnit& other) const {
        const int gap = compareUnit(other);
        if (gap < 0) return other.withValue(alignedForSum(value_, -gap) + other.value_);
        return withValue(value_ + alignedForSum(other.value_, gap));
    }
    ValueUnit operator+(double plain) const { return *this + ValueUnit(plain, ""); }
    // Never below zero.
    ValueUnit operator-(const ValueUnit& other) const;
    ValueUnit operator*(double factor) const { return withValue(value_ * factor); }
    // A divisor near zero leaves the value as it is.
    ValueUnit operator/(double divisor) const;
    // The ratio; 0 when the digits are more than 6 apart, either way.
    float operator/(const ValueUnit& other) const;

    ValueUnit& operator+=(const ValueUnit& other) { return *this = *this + other; }
    ValueUnit& operator-=(const ValueUnit& other) { return *this = *this - other; }
    ValueUnit& operator*=(double factor) { return *this = *this * factor; }
    ValueUnit& operator/=(double divisor) { return *this = *this / divisor; }

    bool operator==(const ValueUnit& other) const;
    bool operator<(const ValueUnit& other) const {
        // The operand of the smaller digit is brought to the other's, without a jump.
        const int gap = compareUnit(other);
        const bool otherIsLarger = gap < 0;
        const double aligned = (otherIsLarger ? value_ : other.value_) / powerOfTen(otherIsLarger ? -gap : gap);
        return (otherIsLarger ? aligned : value_) < (otherIsLarger ? other.value_ : aligned);
    }
    bool operator>(const ValueUnit& other) const { return other < *this; }
    bool operator<=(const ValueUnit& other) const { return *this < other || *this == other; }
    bool operator>=(const ValueUnit& other) const { return other < *this || *this == other; }

private:
    // The arithmetic that fights do on every strike is inline, stepping from unit to unit included.
    static constexpr double kUnitStep = 1000;
    static constexpr int kDigitsPerUnit = 3;
    static constexpr int kMaxSumGap = 15; // further apart, the smaller operand vanishes

    static double powerOfTen(int exponent) {
        // Every power of ten up to here is exact in a double.
        static constexpr double kExact[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        return exponent >= 0 && exponent < std::ssize(kExact) ? kExact[exponent] : slowPowerOfTen(exponent);
    }
    static double slowPowerOfTen(int exponent);
    // A mantissa at a digit `gap` higher.
    static double alignedForSum(double value, int gap) { return gap > kMaxSumGap ? 0 : value / powerOfTen(gap); }

    void stepUp() {
        for (const int maxDigit = UnitBase::maxDigit(); value_ >= kUnitStep && digit_ < maxDigit;
             digit_ += kDigitsPerUnit)
            value_ /= kUnitStep;
    }
    void stepDown() {
        for (const int minDigit = UnitBase::minDigit(); value_ < 1 && digit_ > minDigit; digit_ -= kDigitsPerUnit)
            value_ *= kUnitStep;
    }
    ValueUnit withValue(double value) const {
        ValueUnit result = *this;
        result.value_ = value;
        result.format();
        return result;
    }

    double value_ = 0;
    int digit_ = 1;
};

} // namespace orvane
