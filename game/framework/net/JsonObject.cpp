#include "game/framework/net/JsonObject.h"

#include <json/writer.h>

namespace orvane {

JsonObject::JsonObject(std::initializer_list<Member> members) {
    for (const Member& member : members)
        value_[member.key] = member.value;
}

std::string JsonObject::toText() const {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return writer.write(value_);
}

} // namespace orvane
