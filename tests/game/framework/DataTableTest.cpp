/*
 * These tests cover the reading of table files, from splitting one line to lazy loading shared by
 * threads, and the hero formulas that work on the tables. Tables are filled either from a text
 * directly or through a source that reads and decrypts a file on first use. Lookups return rows,
 * whose cells are converted when they are asked for.
 */
#include "game/framework/data/DataTable.h"

#include "game/framework/data/HeroFormulas.h"
#include "game/framework/data/TableSource.h"

#include <gmock/gmock.h>

#include <thread>

namespace orvane::test {
namespace {

TEST(DataTable, SplitsQuotedCells) {
    std::vector<std::string> cells;
    csvline_populate(cells,
                     R"(5,"a,b","say ""hi""",6" nail,)"
                     "\r",
                     ',');
    // Doubled quotes inside a quoted cell become one, a quote in the middle of an unquoted cell is
    // kept, the comma at the end yields an empty cell and the carriage return is dropped.
    EXPECT_THAT(cells, testing::ElementsAre("5", "a,b", R"(say "hi")", R"(6" nail)", ""));
}

TEST(DataTable, KeepsDuplicatesInOrderAndReadsMissingCellsAsMinusOne) {
    DataTable table;
    // Three rows remain: the two with id 7 and the one whose id x is read as 0. Blank lines and
    // rows with an empty or -1 id are dropped.
    table.loadText(" id ,name,n\r\n7,first,3.9\r\n\n-1,dropped\n,dropped\nx,zero,12345678901\n7, second");

    EXPECT_EQ(table.size(), 3u);
    // The number needs more than 32 bits.
    EXPECT_EQ(table.searchDataById(0)->getLongData("n"), 12345678901);
    EXPECT_EQ(table.searchDataById(6), nullptr);
    const auto sevens = table.searchAllDataById(7);
    ASSERT_EQ(sevens.size(), 2u);
    EXPECT_EQ(table.searchDataById(7), sevens[0]);
    // 3.9 is cut to 3, not rounded.
    EXPECT_EQ(sevens[0]->getIntData("n"), 3);
    EXPECT_EQ(sevens[0]->getIntData("hp"), -1);
    // Column names are trimmed, but cells keep their spaces.
    EXPECT_EQ(sevens[1]->getStringData("name"), " second");
    EXPECT_EQ(sevens[1]->getFloatData("n"), -1);
}

TEST(DataTable, RetriesAMissingFileAndThenLoadsItOnceForAllThreads) {
    std::string file;
    int reads = 0;
    // Counts every read. An empty text stands for a missing file.
    TableSource source{[&](const std::string& path) { return ++reads, path == "Data/A.d" ? file : ""; },
                       TEACrypt({1, 2, 3, 4})};
    DataTable table;
    table.init("A.d", &source);
    // This failed read must not be remembered, or the file that appears below would not be found.
    EXPECT_EQ(table.searchDataById(1), nullptr);

    // The length 4 covers the letters, the line break and the digit.
    source.cipher.encrypt("id\n1", 4);
    file = source.cipher.result();
    {
        // The threads are joined at the end of this block, so reads is final when it is compared:
        // one failed read and one for all four threads. It is a plain int, which relies on the
        // table loading under a lock.
        std::jthread readers[4];
        for (auto& reader : readers)
            reader = std::jthread([&] { EXPECT_NE(table.searchDataById(1), nullptr); });
    }
    EXPECT_EQ(reads, 2);
}

TEST(HeroFormulas, FollowTheTables) {
    DataTable heroes, costs;
    heroes.loadText("id,damage\n1,1|2|3|4");
    costs.loadText("id,type0,type1\n1,10,123456789012345678\n2,20\n3,30\n4,40");

    const auto polynomial = ValueFactor2::fromRow(*heroes.searchDataById(1));
    // The signs alternate: at 1 the result is 1 - 2 + 3 - 4 = -2, at 2 it is 8 - 8 + 6 - 4 = 2.
    EXPECT_EQ(polynomial.damageAt(1).toDouble(), -2);
    EXPECT_EQ(polynomial.damageAt(2).toDouble(), 2);
    // Costs keep 15 significant digits, so the last three become zeros.
    EXPECT_EQ(levelStepCost(costs, 1, 1).toDouble(), 123456789012345000.0);

    const auto buy = [&](int level, int nextSkillLevel, double gold) {
        const LevelPurchase purchase = affordableLevels(costs, 0, level, nextSkillLevel, 10, ValueUnit(gold, ""));
        return std::pair(purchase.levels, purchase.cost.toDouble());
    };
    // The steps from level 1 cost 10, 20 and 30, so 60 just pays for three and 59 for two. A next
    // skill at level 3 ends the purchase at level 2 despite enough gold. From 4995 five levels
    // lead to 5000 and no further, and with no rows there they cost nothing.
    EXPECT_EQ(buy(1, 100, 60), std::pair(3, 60.0));
    EXPECT_EQ(buy(1, 100, 59), std::pair(2, 30.0));
    EXPECT_EQ(buy(1, 3, 1000), std::pair(1, 10.0));
    EXPECT_EQ(buy(4995, 9999, 0), std::pair(5, 0.0));
}

} // namespace
} // namespace orvane::test
