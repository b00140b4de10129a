/*
 * Checks how numbers made of a value and a unit are scaled, printed, combined and compared. A
 * small unit table is loaded into the UnitBase singleton before a test body runs and destroyed
 * after it, so the expected texts depend on those seven rows and not on the game's own table.
 */
#include "game/framework/utils/ValueUnit.h"

#include "game/framework/data/DataTable.h"
#include "game/framework/utils/UnitBase.h"

#include <gtest/gtest.h>

#include <thread>

namespace orvane::test {
namespace {

class BigNumbers : public testing::Test {
protected:
    BigNumbers() {
        DataTable units;
        units.loadText("id,digit,unit\n1,1,\n2,4,K\n3,7,M\n4,10,B\n5,13,T\n6,16,aa\n7,19,ab");
        UnitBase::getInstance()->initData(units);
    }
    ~BigNumbers() override { UnitBase::destroyInstance(); }
};

TEST_F(BigNumbers, NormaliseWithinTheUnitTable) {
    // The digit column gives the length at which a unit starts: 999 + 1 has four digits and
    // becomes 1.00K. Past the last unit the value just grows, as in 5000ab. Differences below zero
    // stop at 0.00, and dividing by 1e-8 leaves 3.00K as it was, while 1e-6 still divides.
    const std::pair<ValueUnit, const char*> cases[] = {
        {ValueUnit(999, "") + 1.0, "1.00K"},
        {ValueUnit(0.0127, "M"), "12.7K"},
        {ValueUnit(0.5, ""), "0.50"},
        {ValueUnit(5, "ab") * 1000, "5000ab"},
        {ValueUnit(1e40, "ab"), "1.00e+40ab"},
        {ValueUnit(7, "unknown"), "7.00"},
        {ValueUnit(7, 5), "7.00"},
        {ValueUnit(500, "") + ValueUnit(1, "K"), "1.50K"},
        {ValueUnit(1, "M") - ValueUnit(1, "K"), "999K"},
        {ValueUnit(1, "K") - ValueUnit(2, "K"), "0.00"},
        {ValueUnit(999, "K") - ValueUnit(1, "M"), "0.00"},
        {ValueUnit(3, "K") / 1e-8, "3.00K"},
        {ValueUnit(3, "K") / 1e-6, "3.00B"},
        {ValueUnit::value2unit(2.5e6), "2.50M"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.toString(), text);
    EXPECT_EQ(ValueUnit(12.7, "K").toString(false), "13K");
}

TEST_F(BigNumbers, FarSmallerOperandsVanish) {
    EXPECT_GT((ValueUnit(1, "aa") + 999.0).getValue(), 1);
    // 999 is about 1e-15 of 1ab, which a double could still hold beside 1, so the exact 1 shows
    // that the operand is dropped and not rounded away.
    EXPECT_EQ((ValueUnit(1, "ab") + 999.0).getValue(), 1);
    EXPECT_FLOAT_EQ(ValueUnit(4, "M") / ValueUnit(2, ""), 2e6f);
    EXPECT_FLOAT_EQ(ValueUnit(500, "") / ValueUnit(2, "K"), 0.25f);
    // B lies three units above the plain one, and the quotient is given as 0; M, two units above,
    // still divides normally.
    EXPECT_EQ(ValueUnit(4, "B") / ValueUnit(2, ""), 0);
    EXPECT_EQ(ValueUnit(4, "") / ValueUnit(), 0);
}

TEST_F(BigNumbers, CompareAcrossUnits) {
    EXPECT_TRUE(ValueUnit(999, "K") < ValueUnit(1, "M"));
    EXPECT_TRUE(ValueUnit(1, "ab") > ValueUnit(999, ""));
    EXPECT_FALSE(ValueUnit(1, "K") == ValueUnit(1, "M"));
    // Values closer than a small tolerance count as equal, so >= holds although the right side is
    // larger by 1e-8.
    EXPECT_TRUE(ValueUnit(2, "K") >= ValueUnit(2.00000001, "K"));
    EXPECT_FALSE(ValueUnit(1e-8, "").isValid() || ValueUnit(-5, "").isValid());
    EXPECT_TRUE(ValueUnit(0.001, "").isValid());
}

TEST_F(BigNumbers, EachThreadHasItsOwnUnits) {
    // The new thread gets a UnitBase without a table, so 5e6 prints unscaled. Destroying that
    // instance must leave this thread's table alone, which the check after join() shows.
    std::jthread([] {
        EXPECT_EQ(ValueUnit(5e6, "").toString(), "5000000");
        UnitBase::destroyInstance();
    }).join();
    EXPECT_EQ(ValueUnit(5e6, "").toString(), "5.00M");
}

} // namespace
} // namespace orvane::test
