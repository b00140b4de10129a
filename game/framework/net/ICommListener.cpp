/*
 * Gives listeners their default handling of failures: a box for a failed HTTP request, a toast for
 * a refused reply.
 */
#include "game/framework/net/ICommListener.h"

#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/Toast.h"

namespace orvane {

// One box says it, however many requests failed together.
void ICommListener::onNetworkStateChanged(enLocalState state, const char*) {
    constexpr const char* kFailure = "网络链接错误";
    if (state == enLocalState::HttpFailed && !CustomPop::isShowing(kFailure)) CustomPop::show(kFailure);
}

bool ICommListener::throwException(JsonView reply) {
    // A missing "result" reads as 0, so it counts as a failure too.
    if (reply["result"].asInt() == Reply::kSuccess) return false;
    toast(reply["msg"].asString());
    return true;
}

Reply ICommListener::accept(const char* json) {
    Reply reply(json);
    // Text that does not parse is dropped here without a toast.
    if (!reply || throwException(reply.root())) return {};
    return reply;
}

} // namespace orvane
