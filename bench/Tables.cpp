// The measurements that need the tables but no running game.

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "engine/io/Files.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/Installation.h"
#include "game/framework/utils/UnitBase.h"
#include "game/framework/utils/ValueUnit.h"
#include "tests/support/TestServer.h"

#include <random>

namespace orvane::bench {
namespace {

constexpr int kRuns = 5;
constexpr std::size_t kTableCount = 27;

// A registry in which no table is loaded yet.
class FreshTables {
public:
    FreshTables() {
        Settings::install(test::TestServer::settings());
        engine::Files::setSearchPaths({installation::assetsDirectory()});
    }
    ~FreshTables() {
        UnitBase::destroyInstance();
        DataManager::destroyInstance();
    }

    DataManager* operator->() const { return DataManager::getInstance(); }
};

double loadAllTables() {
    const FreshTables registry;
    const DataManager::Tables tables = registry->getDataInfoFunc();
    const double milliseconds = millisecondsOf([&] {
        for (const auto& [name, table] : tables)
            table->loadFile();
    });
    insist(tables.size() == kTableCount, "there are 27 tables");
    for (const auto& [name, table] : tables)
        insist(table->isLoaded(), name + " loads");
    return milliseconds;
}

// As in a fight: a hit, multiplied and added to the damage so far, against the hit points.
struct Strike {
    ValueUnit hit;
    double factor;
    ValueUnit damage;
    ValueUnit hitPoints;
};

// Of neighbouring magnitudes, so that operands must be aligned and results carried.
std::vector<Strike> randomStrikes(std::size_t count) {
    std::mt19937 dice;
    std::uniform_real_distribution<double> exponent(12, 21);
    std::uniform_real_distribution<double> factor(0.5, 8);
    const auto number = [&] { return ValueUnit(std::pow(10, exponent(dice)), ""); };
    std::vector<Strike> strikes(count);
    for (Strike& strike : strikes)
        strike = {number(), factor(dice), number(), number()};
    return strikes;
}

double nanosecondsPerStrike(const std::vector<Strike>& strikes) {
    constexpr int kPasses = 500;
    const auto kills = [](const Strike& strike) {
        return strike.hit * strike.factor + strike.damage > strike.hitPoints;
    };
    const std::ptrdiff_t total = kPasses * std::ssize(strikes);
    std::ptrdiff_t killed = 0;
    const double milliseconds = millisecondsOf([&] {
        for (int pass = 0; pass < kPasses; ++pass)
            killed += std::ranges::count_if(strikes, kills);
    });
    insist(killed > 0 && killed < total, "the comparisons go both ways");
    return milliseconds * 1e6 / total;
}

double medianOfRuns(const std::function<double()>& run) {
    std::vector<double> results(kRuns);
    std::ranges::generate(results, run);
    return median(results);
}

} // namespace

double measureTablesLoadMs() {
    return medianOfRuns(loadAllTables);
}

double measureBigNumberNs() {
    constexpr std::size_t kStrikes = 4096;
    const FreshTables registry;
    UnitBase::getInstance()->initData(*registry->getDTUnit());
    insist(UnitBase::getInstance()->getMaxDigit() > UnitBase::kPlainDigit, "the units are known");
    const std::vector<Strike> strikes = randomStrikes(kStrikes);
    return medianOfRuns([&] { return nanosecondsPerStrike(strikes); });
}

} // namespace orvane::bench
