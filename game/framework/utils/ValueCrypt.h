#pragma once

#include <cmath>
#include <cstdint>

namespace orvane {

// Masks numbers held in memory, so that a memory scanner does not find the values on the screen.
// Integers come back exactly; floats and doubles keep their thousandths. Fields use Masked<T>, which calls these.
class ValueCrypt {
public:
    // Small on purpose: a masked float must still resolve thousandths.
    static constexpr int kMask = 0x5a5;
    static constexpr int kAddend = 17;

    static constexpr int encryptInt(int value, int mask = kMask, int addend = kAddend) {
        return static_cast<int>(static_cast<unsigned>(value ^ mask) + static_cast<unsigned>(addend));
    }
    static constexpr int decryptInt(int stored, int mask = kMask, int addend = kAddend) {
        return static_cast<int>(static_cast<unsigned>(stored) - static_cast<unsigned>(addend)) ^ mask;
    }
    static constexpr std::int64_t encryptLong(std::int64_t value, int mask = kMask, int addend = kAddend) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(value ^ mask) + static_cast<std::uint64_t>(addend));
    }
    static constexpr std::int64_t decryptLong(std::int64_t stored, int mask = kMask, int addend = kAddend) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) - static_cast<std::uint64_t>(addend)) ^
               mask;
    }
    static float encryptFloat(float value, int mask = kMask, int addend = kAddend) {
        return encryptReal(value, mask, addend);
    }
    static float decryptFloat(float stored, int mask = kMask, int addend = kAddend) {
        return decryptReal(stored, mask, addend);
    }
    static double encryptDouble(double value, int mask = kMask, int addend = kAddend) {
        return encryptReal(value, mask, addend);
    }
    static double decryptDouble(double stored, int mask = kMask, int addend = kAddend) {
        return decryptReal(stored, mask, addend);
    }

private:
    static constexpr int kScale = 1000;

    template <class Real>
    static Real encryptReal(Real value, int mask, int addend) {
        return flipBits(std::trunc(value * kScale), mask) + static_cast<Real>(addend);
    }

    // Rounds to nearest: were a rounding slip truncated to the next thousandth, the XOR would magnify it.
    template <class Real>
    static Real decryptReal(Real stored, int mask, int addend) {
        return flipBits(std::round((stored - static_cast<Real>(addend)) * kScale), mask);
    }

    // What no 64-bit integer holds (huge, infinite, not a number) has no low bits to flip.
    template <class Real>
    static Real flipBits(Real thousandths, int mask) {
        if (!(std::abs(thousandths) < Real(0x1p63))) return thousandths / kScale;
        return static_cast<Real>(static_cast<std::int64_t>(thousandths) ^ mask) / kScale;
    }
};

} // namespace orvane
