/*
 * Takes the measurements one after another and prints the figures as one JSON object on standard
 * output. The same program can also act as the test server: started with the hidden flag, it
 * serves over pipes and exits before anything is measured. The figures are printed only when the
 * last one has been taken, so an exception on the way leaves no partial object, just a message on
 * standard error and a failure code.
 */
#include "bench/Benchmarks.h"
#include "bench/Drawing.h"
#include "tests/support/TestServer.h"

#include <CLI/CLI.hpp>
#include <json/json.h>

#include <cstdio>

namespace {

using namespace orvane::bench;

constexpr int kQuickSeconds = 10;
constexpr int kFullSeconds = 30;
constexpr int kQuickPlayers = 200;
constexpr int kFullPlayers = 2000;

Json::Value measure(bool quick) {
    const int seconds = quick ? kQuickSeconds : kFullSeconds;
    Json::Value figures;
    figures["tables_load_ms"] = measureTablesLoadMs();
    const BigNumberFigures bigNumbers = measureBigNumbers();
    figures["bignum_ns"] = bigNumbers.nanoseconds;
    figures["bignum_vs_double"] = bigNumbers.overPlainDoubles;

    const BusyFightFigures fight = measureBusyFight(seconds);
    figures["frame_logic_p99_ms"] = fight.logicP99Ms;
    figures["frame_p99_ms"] = fight.frameP99Ms;
    figures["frame_vs_bare_sdl"] = fight.overBareSdl;
    figures["texture_mb"] = fight.textureMb;

    figures["server_p99_ms"] = measureServerP99Ms(seconds);
    const MidnightFigures midnight = measureServerMidnight(quick ? kQuickPlayers : kFullPlayers, seconds);
    figures["server_midnight_p99_ms"] = midnight.p99Ms;
    figures["server_midnight_max_ms"] = midnight.slowestMs;
    // The quick run's object lacks the three idle keys altogether; they are not there as null or
    // zero.
    if (quick) return figures;

    const IdleFigures idle = measureIdlePlay();
    figures["idle_speedup"] = idle.speedup;
    figures["heap_slope_mb_per_h"] = idle.heapSlopeMbPerHour;
    figures["heap_growth_mb"] = idle.heapGrowthMb;
    return figures;
}

void print(const Json::Value& figures) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "  ";
    // Makes the precision count digits after the point, so 1.23456 is written as 1.235, where
    // jsoncpp would otherwise count significant digits.
    style["precisionType"] = "decimal";
    style["precision"] = 3;
    std::puts(Json::writeString(style, figures).c_str());
}

} // namespace

int main(int argc, char** argv) try {
    bool quick = false, serves = false;
    CLI::App app("Measures the game and its server, and prints the figures as one JSON object.");
    app.add_flag("--quick", quick, "Take fewer samples and leave out the eight hours of idle play");
    // The idle play's server, in a process of its own.
    app.add_flag(kServeTestServer, serves)->group("");
    CLI11_PARSE(app, argc, argv);
    if (serves) {
        orvane::test::TestServer::serveOverPipes();
        return EXIT_SUCCESS;
    }

    askForSoftwareDriver();
    print(measure(quick));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvane-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
