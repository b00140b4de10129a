#pragma once

#include <string>

// The hot update's work on disk. Safe on any thread.
namespace orvane::UpdateFiles {

// Creates one folder; true also when it is there already.
bool createDirectory(const std::string& path);
// 0 for a file that does not exist.
long GetLocalFileLenth(const std::string& path);
// Unpacks a zip archive into the folder, which ends in '/'. Stops with false at the first entry that is damaged, cannot
// be written, or would land outside the folder.
bool uncompress(const std::string& archive, const std::string& folder);

} // namespace orvane::UpdateFiles
