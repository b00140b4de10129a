#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace orvane::test {

// A fresh folder that is deleted, with all in it, when this goes.
class TempFolder {
public:
    TempFolder() : root_(std::filesystem::temp_directory_path() / "orvane-XXXXXX") {
        if (!::mkdtemp(root_.data())) throw std::runtime_error("cannot create " + root_);
    }

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& name = {}) const { return root_ + '/' + name; }

private:
    std::string root_;
};

} // namespace orvane::test
