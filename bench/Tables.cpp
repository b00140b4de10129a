// The measurements that need the tables but no running game.

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "engine/io/Files.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/Installation.h"
#include "game/framework/utils/UnitBase.h"
#include "game/framework/utils/ValueUnit.h"
#include "tests/support/TestServer.h"

#include <limits>
#include <random>

namespace orvane::bench {
namespace {

constexpr int kRuns = 5;
constexpr std::size_t kTableCount = 27;
constexpr int kDigitsPerUnit = 3;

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
template <class Number>
struct Strike {
    Number hit;
    double factor;
    Number damage;
    Number hitPoints;
};

// Powers of ten, as plain numbers: a fight's scale, and how far each operand strays from it.
struct Magnitudes {
    double fight;
    std::array<double, 3> operands;
};

// Each fight anywhere from below one up to the largest unit; its operands within a unit of one another, so that they
// must be aligned and results carried.
std::vector<Magnitudes> randomMagnitudes(std::size_t count, double largest) {
    std::mt19937 dice;
    std::uniform_real_distribution<double> fight(-1, largest);
    std::uniform_real_distribution<double> stray(-kDigitsPerUnit, kDigitsPerUnit);
    std::vector<Magnitudes> drawn(count);
    for (Magnitudes& magnitudes : drawn) {
        magnitudes.fight = fight(dice);
        for (double& operand : magnitudes.operands)
            operand = stray(dice);
    }
    return drawn;
}

template <class Number>
std::vector<Strike<Number>> strikesOf(const std::vector<Magnitudes>& drawn, const auto& number) {
    std::mt19937 dice;
    std::uniform_real_distribution<double> factor(0.5, 8);
    std::vector<Strike<Number>> strikes;
    for (const auto& [fight, operands] : drawn)
        strikes.push_back(
            {number(fight + operands[0]), factor(dice), number(fight + operands[1]), number(fight + operands[2])});
    return strikes;
}

template <class Number>
double nanosecondsPerStrike(const std::vector<Strike<Number>>& strikes) {
    constexpr int kPasses = 500;
    const auto kills = [](const Strike<Number>& strike) {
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

BigNumberFigures measureBigNumbers() {
    constexpr std::size_t kStrikes = 4096;
    const FreshTables registry;
    UnitBase& units = *UnitBase::getInstance();
    units.initData(*registry->getDTUnit());
    insist(units.getMaxDigit() > UnitBase::kPlainDigit, "the units are known");

    // The largest unit's digit is its power of ten over a plain number's, and its mantissas reach up to 1000.
    const double largest = units.getMaxDigit() - UnitBase::kPlainDigit + kDigitsPerUnit;
    const std::vector<Magnitudes> drawn = randomMagnitudes(kStrikes, largest);
    const auto big = [&](double power) {
        const int digit =
            std::clamp(UnitBase::kPlainDigit + static_cast<int>(std::floor(power / kDigitsPerUnit)) * kDigitsPerUnit,
                       units.getMinDigit(), units.getMaxDigit());
        return ValueUnit(std::pow(10, power - (digit - UnitBase::kPlainDigit)), digit);
    };
    const std::vector<Strike<ValueUnit>> bigStrikes = strikesOf<ValueUnit>(drawn, big);
    insist(std::ranges::any_of(bigStrikes,
                               [&](const auto& strike) { return strike.hit.getDigit() == units.getMaxDigit(); }) &&
               std::ranges::any_of(bigStrikes, [](const auto& strike) { return strike.hit.getValue() < 1; }),
           "the strikes span every unit");
    // The same fights in the range of a double, whose speed does not depend on the magnitude.
    const double plainScale = std::min(1.0, std::numeric_limits<double>::max_exponent10 / (largest + kDigitsPerUnit));
    const std::vector<Strike<double>> plainStrikes =
        strikesOf<double>(drawn, [&](double power) { return std::pow(10, power * plainScale); });

    // Interleaved, so that both loops meet the same load on the machine.
    std::vector<double> bigRuns, plainRuns;
    for (int run = 0; run < kRuns; ++run) {
        bigRuns.push_back(nanosecondsPerStrike(bigStrikes));
        plainRuns.push_back(nanosecondsPerStrike(plainStrikes));
    }
    return {.nanoseconds = median(bigRuns), .overPlainDoubles = median(bigRuns) / median(plainRuns)};
}

} // namespace orvane::bench
