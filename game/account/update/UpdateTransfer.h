#pragma once

#include <functional>
#include <optional>
#include <string>

// The hot update's two transfers. Both block, and give up on a server that sends nothing for five seconds.
namespace orvane::UpdateTransfer {

enum class Outcome { Received, CannotCreateFile, Failed };

// Told how many bytes the file holds so far; false aborts the transfer.
using Progress = std::function<bool(long bytes)>;

// A time-out of 0 is the library's default.
std::optional<std::string> fetch(const std::string& url, unsigned connectSeconds);

// Continues behind what the file already holds. A body that ends early counts as received: the checksum catches it.
Outcome downLoad(const std::string& url, const std::string& path, unsigned connectSeconds, const Progress& progress);

} // namespace orvane::UpdateTransfer
