#include "game/framework/utils/Singleton.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

struct Entry {
    std::shared_ptr<void> instance;
    Lifetime lifetime;
    void (*destroy)();
};

// Never destructed: at exit the engine that singletons talk to may already be gone.
std::vector<Entry>& registry() {
    static engine::Immortal<std::vector<Entry>> entries;
    return entries.value;
}

// A destructor may create or destroy other singletons, so the search starts afresh after each one.
template <class Predicate>
void destroyNewestFirst(Predicate matches) {
    auto& entries = registry();
    for (;;) {
        const auto newest = std::find_if(entries.rbegin(), entries.rend(), matches);
        if (newest == entries.rend()) return;
        newest->destroy();
    }
}

} // namespace

void destroyPlayerSingletons() {
    destroyNewestFirst([](const Entry& entry) { return entry.lifetime == Lifetime::Player; });
}

void destroyAllSingletons() {
    destroyPlayerSingletons();
    destroyNewestFirst([](const Entry&) { return true; });
}

void detail::adoptSingleton(std::shared_ptr<void> instance, Lifetime lifetime, void (*destroy)()) {
    registry().push_back({std::move(instance), lifetime, destroy});
}

void detail::releaseSingleton(const void* instance) {
    auto& entries = registry();
    const auto found = std::ranges::find(entries, instance, [](const Entry& entry) { return entry.instance.get(); });
    if (found == entries.end()) return;
    const std::shared_ptr<void> dying = std::move(found->instance); // dies once the list is in order again
    entries.erase(found);
}

} // namespace orvane
