#include "engine/core/Ref.h"

#include "engine/core/Immortal.h"

#include <vector>

namespace engine {
namespace {

std::vector<const Ref*>& autoreleased() {
    static Immortal<std::vector<const Ref*>> pool;
    return pool.value;
}

} // namespace

void Ref::release() const {
    if (--references_ > 0) return;
    // Keeps a reference that is taken and dropped inside the destructor from deleting the object again.
    references_ = 1;
    delete this;
}

void Ref::autorelease() const {
    autoreleased().push_back(this);
}

void Ref::drainAutoreleased() {
    auto& pool = autoreleased();
    // By index, because destructors may autorelease more.
    for (std::size_t i = 0; i < pool.size(); ++i)
        pool[i]->release();
    pool.clear();
}

} // namespace engine
