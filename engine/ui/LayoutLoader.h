#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace engine {

class Widget;

// Builds widget trees from compiled layouts (".ExportJson"). The shared instance only remembers the files it has
// parsed, and no widget refers to it, so it can be dropped at any time.
class LayoutLoader {
public:
    static LayoutLoader* getInstance();
    static void destroyInstance();
    LayoutLoader();
    ~LayoutLoader();

    // A new tree; null, with the reason logged, when the file is missing or damaged.
    Widget* load(std::string_view path);

private:
    const Json::Value* parsed(std::string_view path);

    std::map<std::string, std::unique_ptr<Json::Value>, std::less<>> layouts_;
};

} // namespace engine
