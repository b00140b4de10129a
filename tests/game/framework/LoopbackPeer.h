#pragma once

#include <string>
#include <string_view>

namespace orvane::test {

// The server's end of a loopback TCP connection, worked by hand from the test's thread.
class LoopbackPeer {
public:
    // Holds a port that refuses connections until listen() is called.
    LoopbackPeer();
    ~LoopbackPeer();

    int port() const { return port_; }
    void listen();
    // Takes the next connection, in place of the current one; false when none comes.
    bool accept();
    void hangUp();

    void write(std::string_view bytes);
    // Fewer bytes than asked for when the connection ends or stays silent.
    std::string read(std::size_t count);
    // One whole frame, header included.
    std::string readFrame();
    bool hasUnreadBytes() const;

private:
    int listener_;
    int connection_ = -1;
    int port_ = 0;
};

} // namespace orvane::test
