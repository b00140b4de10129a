#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace engine {

// Claims a folder for as long as this lives. The claim ends with the process, however that ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          heldByAnother_(::flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}
    ~FolderLock() {
        if (folder_ >= 0) ::close(folder_);
    }

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False also on a file system that has no locks, where nobody can tell.
    bool isHeldByAnother() const { return heldByAnother_; }

private:
    int folder_;
    bool heldByAnother_;
};

} // namespace engine
