/*
 * Parses server text; when that fails, root_ stays null and the reply false.
 */
#include "game/framework/net/Reply.h"

#include "game/framework/utils/JsonText.h"

namespace orvane {

Reply::Reply(std::string_view json) {
    if (std::optional<Json::Value> root = parseJson(json)) {
        root_ = std::move(*root);
        parsed_ = true;
    }
}

} // namespace orvane
