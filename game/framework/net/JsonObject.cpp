#include "game/framework/net/JsonObject.h"

#include "game/framework/utils/JsonText.h"

namespace orvane {

JsonObject::JsonObject(std::initializer_list<Member> members) {
    for (const Member& member : members)
        value_[member.key] = member.value;
}

std::string JsonObject::toText() const {
    return writeJson(value_);
}

} // namespace orvane
