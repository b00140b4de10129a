#include "game/framework/net/JsonObject.h"

#include <json/writer.h>

namespace orvane {

JsonObject::JsonObject(std::initializer_list<Member> members) {
    for (const Member& member : members)
        value_[member.key] = member.value;
}

// The servers have always read requests in the fast writer's form: one line, non-ASCII escaped, a final line feed.
// Some jsoncpp releases mark that writer deprecated; the warning is silenced here, where it is meant.
std::string JsonObject::toText() const {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::FastWriter writer;
    return writer.write(value_);
#pragma GCC diagnostic pop
}

} // namespace orvane
