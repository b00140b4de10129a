/*
 * Wraps a number so that the member holds only its masked form. Reading unmasks it; each
 * arithmetic change unmasks, computes and builds a new masked value through the converting
 * constructor. Adding 3 to a stored 5 thus reads 5, computes 8 and masks 8.
 */
#pragma once

#include "game/framework/utils/ValueCrypt.h"

#include <type_traits>

namespace orvane {

// A number that reads and writes like a plain one but is only ever stored masked: Masked<int> level_ = 1;
template <class T>
class Masked {
public:
    Masked(T value = T{}) : stored_(mask(value)) {}

    T get() const { return unmask(stored_); }
    operator T() const { return get(); }

    Masked& operator+=(T amount) { return *this = get() + amount; }
    Masked& operator-=(T amount) { return *this = get() - amount; }
    Masked& operator++() { return *this += 1; }
    Masked& operator--() { return *this -= 1; }

private:
    // The branches must pair with those in unmask, so a type given its own case here needs one
    // there too; types not named go through encryptLong.
    static T mask(T value) {
        if constexpr (std::is_same_v<T, int>)
            return ValueCrypt::encryptInt(value);
        else if constexpr (std::is_same_v<T, float>)
            return ValueCrypt::encryptFloat(value);
        else if constexpr (std::is_same_v<T, double>)
            return ValueCrypt::encryptDouble(value);
        else
            return ValueCrypt::encryptLong(value);
    }

    static T unmask(T stored) {
        if constexpr (std::is_same_v<T, int>)
            return ValueCrypt::decryptInt(stored);
        else if constexpr (std::is_same_v<T, float>)
            return ValueCrypt::decryptFloat(stored);
        else if constexpr (std::is_same_v<T, double>)
            return ValueCrypt::decryptDouble(stored);
        else
            return ValueCrypt::decryptLong(stored);
    }

    T stored_;
};

} // namespace orvane
