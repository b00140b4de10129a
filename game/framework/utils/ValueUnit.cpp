/*
 * Builds, converts, prints and compares numbers held as a mantissa and a digit. Texts and digits
 * are matched through the calling thread's UnitBase, so its table must be filled first, or units
 * fall back to plain. Arithmetic brings both operands to one digit, and withValue() then steps the
 * result back into range.
 */
#include "game/framework/utils/ValueUnit.h"

#include "game/framework/utils/UnitBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

namespace orvane {
namespace {

static_assert(std::is_trivially_copyable_v<ValueUnit>);

constexpr double kEpsilon = 0x1p-23;
constexpr int kMaxRatioGap = 6;

bool isNearZero(double value) {
    return std::abs(value) < kEpsilon;
}

} // namespace

double ValueUnit::slowPowerOfTen(int exponent) {
    return std::pow(10.0, exponent);
}

ValueUnit::ValueUnit(double value, std::string_view unit, bool doFormat)
    : value_(value), digit_(UnitBase::getInstance()->getDigitByUnit(unit)) {
    if (doFormat) format();
}

ValueUnit::ValueUnit(double value, int digit, bool doFormat) : value_(value), digit_(digit) {
    // The mantissa is not rescaled when an unknown digit becomes plain.
    if (digit_ != UnitBase::kPlainDigit && getUnit().empty()) digit_ = UnitBase::kPlainDigit;
    if (doFormat) format();
}

ValueUnit ValueUnit::value2unit(double plain) {
    ValueUnit result(plain, UnitBase::kPlainDigit, false);
    // Only upwards, so a value below 1 keeps the plain digit. If the table reaches digit 7,
    // 1234567 becomes 1234.567 at digit 4, then 1.234567 at digit 7.
    result.stepUp();
    return result;
}

double ValueUnit::unit2value(double value, std::string_view unit) {
    return isNearZero(value) ? 0 : value * powerOfTen(UnitBase::getInstance()->getDigitByUnit(unit));
}

double ValueUnit::unit2value(const ValueUnit& value) {
    return unit2value(value.value_, value.getUnit());
}

std::string ValueUnit::getUnit() const {
    return UnitBase::getInstance()->getUnitByDigit(digit_);
}

double ValueUnit::toDouble() const {
    return value_ * powerOfTen(digit_ - UnitBase::kPlainDigit);
}

std::string ValueUnit::toString(bool withDecimals) const {
    const int decimals = !withDecimals || value_ >= 100 ? 0 : value_ >= 10 ? 1 : 2;
    char text[32];
    // Only at the largest digit can a mantissa outgrow the buffer.
    if (std::snprintf(text, sizeof text, "%.*f", decimals, value_) >= std::ssize(text))
        std::snprintf(text, sizeof text, "%.2e", value_);
    return text + getUnit();
}

bool ValueUnit::isValid() const {
    return !(value_ < kEpsilon);
}

ValueUnit ValueUnit::operator-(const ValueUnit& other) const {
    const int gap = compareUnit(other);
    // A higher digit on the other side gives zero without a look at the mantissas. 2 at digit 4
    // minus 500 at digit 1 is 2 - 0.5, so 1.5 at digit 4.
    return withValue(gap < 0 ? 0 : std::max(value_ - alignedForSum(other.value_, gap), 0.0));
}

ValueUnit ValueUnit::operator/(double divisor) const {
    return isNearZero(divisor) ? *this : withValue(value_ / divisor);
}

float ValueUnit::operator/(const ValueUnit& other) const {
    const int gap = compareUnit(other);
    if (std::abs(gap) > kMaxRatioGap || (gap == 0 && isNearZero(other.value_))) return 0;
    if (gap < 0) return static_cast<float>(value_ / powerOfTen(-gap) / other.value_);
    return static_cast<float>(value_ / (other.value_ / powerOfTen(gap)));
}

bool ValueUnit::operator==(const ValueUnit& other) const {
    // The digits must match too: an unformatted 1000 at digit 1 does not equal 1 at digit 4.
    return digit_ == other.digit_ && isNearZero(value_ - other.value_);
}

} // namespace orvane
