#include "game/framework/net/Reply.h"

#include <json/reader.h>

namespace orvane {

Reply::Reply(std::string_view json) {
    try {
        parsed_ = Json::Reader().parse(json.data(), json.data() + json.size(), root_, false);
    } catch (const Json::Exception&) {
        parsed_ = false; // the reader throws on text that is nested too deeply
    }
    if (!parsed_) root_ = Json::Value();
}

} // namespace orvane
