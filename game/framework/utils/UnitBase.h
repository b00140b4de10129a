#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvane {

class DataTable;

// The unit vocabulary of big numbers: which text stands for which digit, from the UNIT table.
// Each thread has an instance of its own, so a server in the game's process never sees the game fill or drop its one.
class UnitBase {
public:
    // The digit of a plain number.
    static constexpr int kPlainDigit = 1;

    // Empty until initData(), and again after destroyInstance().
    static UnitBase* getInstance();
    static void destroyInstance();

    // Adds the digits and texts that are new; the first row wins.
    void initData(DataTable& unitTable);

    int getMinDigit() const { return minDigit_; }
    int getMaxDigit() const { return maxDigit_; }
    // The same as this thread's instance gives, without looking it up: for the arithmetic of every strike.
    static int minDigit() { return minDigit_; }
    static int maxDigit() { return maxDigit_; }
    // Empty for an unknown digit.
    std::string getUnitByDigit(int digit) const;
    // kPlainDigit for an unknown text.
    int getDigitByUnit(std::string_view unit) const;

private:
    std::map<int, std::string> digitToUnit_;
    std::map<std::string, int, std::less<>> unitToDigit_;
    // Of this thread's instance, which is the only one.
    static inline thread_local int minDigit_ = kPlainDigit;
    static inline thread_local int maxDigit_ = kPlainDigit;
};

} // namespace orvane
