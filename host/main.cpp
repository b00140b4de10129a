#include "engine/scene/Director.h"
#include "game/framework/utils/Installation.h"
#include "host/Runtime.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

using namespace orvane;

engine::Size parseWindowSize(const std::string& text) {
    constexpr int kSmallestSide = 100;
    constexpr int kLargestSide = 8192;
    int width = 0;
    int height = 0;
    char trailing = 0;
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &trailing) == 2;
    if (!wellFormed || std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide)
        throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 540x960");
    return {width, height};
}

} // namespace

int main(int argc, char** argv) try {
    std::string settingsFile = installation::settingsFile();
    host::RuntimeOptions options{.assetsDirectory = installation::assetsDirectory(),
                                 .dataDirectory = installation::defaultDataDirectory()};

    CLI::App app("Orvane, an idle role-playing game.");
    app.add_option("--settings", settingsFile, "The installation's keys")->capture_default_str();
    app.add_option("--data", options.dataDirectory, "Where saves are kept")->capture_default_str();
    app.add_option("--central", options.centralServer, "The central server; the default is the settings'")
        ->type_name("HOST:PORT");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = parseWindowSize(text); },
           "The window's size; the default fits the display")
        ->type_name("WxH");
    CLI11_PARSE(app, argc, argv);

    options.settings = Settings::load(settingsFile);

    // A connection that the server has dropped is an error to handle, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    host::Runtime runtime(options);
    return engine::Director::getInstance()->run(runtime.getApplication()) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvane: %s\n", error.what());
    return EXIT_FAILURE;
}
