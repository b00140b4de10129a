/*
 * Starts the server through a shell and a pipe, and follows it by its output. The constructor
 * blocks until it has read two lines, the process id and then the startup line, from which it
 * takes the ports. After that end() signals the process and collects its wait status, and the
 * destructor kills one that nobody has ended.
 */
#pragma once

#include "game/framework/utils/Installation.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace orvane::test {

// The real program, in a process of its own. `arguments` follow the data folder and the ports; `shell` runs first.
class ServerProgram {
public:
    explicit ServerProgram(const TempFolder& data, int httpPort = 0, int gamePort = 0,
                           const std::string& arguments = "", const std::string& shell = "")
        : ServerProgram(data.path(), httpPort, gamePort, arguments, shell) {}
    ServerProgram(const std::string& data, int httpPort, int gamePort, const std::string& arguments = "",
                  const std::string& shell = "") {
        // exec replaces the shell, so the id echoed before it is the server's own. `shell` needs
        // its own closing separator, as the echo follows directly. Error output is merged into the
        // pipe, so firstLine also catches the reason for a failed start.
        const std::string command = shell + " echo $$; exec '" + installation::root().string() +
                                    "/bin/orvane-server' --data '" + data + "' --http-port " +
                                    std::to_string(httpPort) + " --game-port " + std::to_string(gamePort) + " " +
                                    arguments + " 2>&1";
        output_ = popen(command.c_str(), "r");
        process_ = std::stoi(readLine());
        firstLine = readLine();
        // An error message does not match, and both ports then stay 0.
        std::sscanf(firstLine.c_str(), "listening http=%d game=%d", &this->httpPort, &this->gamePort);
    }
    ~ServerProgram() {
        if (output_) end(SIGKILL);
    }

    // Gives the wait status; signal 0 only waits.
    int end(int signal) {
        kill(process_, signal);
        // Blocks until the output closes, so it waits for the exit and also reports anything
        // printed since the first line.
        EXPECT_EQ(readLine(), "");
        // Leaves output_ null, which keeps the destructor from ending the process a second time.
        return pclose(std::exchange(output_, nullptr));
    }

    // A line of /proc's status or limits, such as "VmRSS:" or "Max open files".
    std::string processLine(const std::string& file, const std::string& start) const {
        std::ifstream lines("/proc/" + std::to_string(process_) + "/" + file);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(start)) return line.substr(start.size());
        return "";
    }
    // stod skips the blanks and stops at the unit: "20480 kB" gives 20. It throws when the line is
    // not found, since processLine then gives an empty string.
    double residentMegabytes() const { return std::stod(processLine("status", "VmRSS:")) / 1024; }

    std::string firstLine;
    int httpPort = 0;
    int gamePort = 0;

private:
    std::string readLine() {
        // fgets keeps the line break, so a blank line is still distinct from the end of the
        // output.
        char line[512];
        return std::fgets(line, sizeof line, output_) ? line : "";
    }

    std::FILE* output_;
    pid_t process_;
};

} // namespace orvane::test
