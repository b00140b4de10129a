/*
 * Starts the central server and the game server in one process and keeps them up until a stop
 * signal comes. The command line fills one ServerOptions, starting from the installation's
 * defaults. After parsing, a backup is restored if one is named, the intake is fitted to the
 * descriptor limit, and the settings are loaded. Only then is the Server built, since it takes the
 * finished options.
 */
#include "game/framework/utils/Installation.h"
#include "server/Server.h"
#include "server/storage/Backups.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <limits>

namespace {

using namespace orvane;

constexpr int kDefaultGamePort = 7601;
constexpr int kLargestPort = 65535;

// The port that a game with these settings will call.
int centralPort(const Settings& settings) {
    // Used when the address has no colon, so "host" gives 80 while "host:8080" gives 8080.
    constexpr int kHttpPort = 80;
    const auto colon = settings.centralServer.rfind(':');
    return colon == std::string::npos ? kHttpPort : std::atoi(settings.centralServer.c_str() + colon + 1);
}

// Each connection takes a descriptor, and the soft limit that a shell leaves is often only 1,024. Gives the new limit.
long long raiseDescriptorLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    // Read again, so that the answer is the limit in force even if setrlimit failed.
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur == RLIM_INFINITY ? std::numeric_limits<long long>::max()
                                           : static_cast<long long>(files.rlim_cur);
}

void serveUntilStopped(const server::ServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Threads inherit the signal mask of the thread that starts them, so this must come after the
    // mask is set. The server lives until this function returns.
    const server::Server server(options);
    // Asked of the server, because an option of 0 leaves the choice of port to the system.
    std::printf("listening http=%d game=%d\n", server.httpPort(), server.gamePort());
    // Output to a pipe is buffered, and the wait below would hold the line back.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    std::string settingsFile = installation::settingsFile();
    server::ServerOptions options{.assetsDirectory = installation::assetsDirectory(),
                                  .dataDirectory = installation::defaultDataDirectory(),
                                  .gamePort = kDefaultGamePort};

    CLI::App app("The central server and the game server of Orvane.");
    const CLI::Range port(0, kLargestPort);
    app.add_option("--settings", settingsFile, "The installation's keys")->capture_default_str();
    app.add_option("--data", options.dataDirectory, "Where saves are kept")->capture_default_str();
    app.add_option("--bind", options.bindAddress, "The address to listen on")->capture_default_str();
    // Kept to tell later whether the option was given: 0 is a valid choice, so the value alone
    // cannot show it.
    const CLI::Option* httpPort =
        app.add_option("--http-port", options.httpPort, "0 takes any free port; the default is the settings'")
            ->check(port);
    app.add_option("--game-port", options.gamePort, "0 takes any free port")->check(port)->capture_default_str();
    app.add_option("--per-address", options.intake.perAddress, "Connections that one address may hold on each port")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--logging-in", options.intake.loggingIn,
                   "Connections on each port that may be logging in at once; a newcomer ends the oldest")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    std::string backup;
    app.add_option("--restore", backup, "Puts this backup in the place of the world's database before starting");
    // Returns from main on --help or a wrong argument, before anything below has touched the data.
    CLI11_PARSE(app, argc, argv);

    if (!backup.empty()) server::restoreBackup(options.dataDirectory, backup);
    options.intake.fitWithin(raiseDescriptorLimit());

    options.settings = Settings::load(settingsFile);
    if (httpPort->empty()) options.httpPort = centralPort(options.settings);
    serveUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvane-server: %s\n", error.what());
    return EXIT_FAILURE;
}
