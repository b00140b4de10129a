#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane {

// The base of every listener interface. A listener that is destroyed drops out of all its lists by itself,
// so no destructor has to unregister.
class Listener {
public:
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

protected:
    Listener() = default;
    ~Listener() = default;

private:
    template <class>
    friend class ListenerList;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Listeners (not owned) in registration order, without nulls or duplicates. During a walk a listener may add,
// remove or destroy any listener, and may destroy the list itself.
template <class L>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { clear(); }

    void add(L* listener) {
        if (!listener || contains(listener)) return;
        if (state_->walks == 0) std::erase_if(state_->entries, [](const Entry& entry) { return !entry.get(); });
        state_->entries.push_back({listener, static_cast<Listener*>(listener)->alive_});
    }

    void remove(const L* listener) {
        for (Entry& entry : state_->entries)
            if (entry.listener == listener) entry = {};
    }

    void clear() { std::ranges::fill(state_->entries, Entry{}); }

    bool contains(const L* listener) const {
        return listener && std::ranges::find(state_->entries, listener, &Entry::get) != state_->entries.end();
    }

    // Calls visit(L&) for each listener, also for one that is added during the walk.
    template <class Visit>
    void forEach(Visit&& visit) {
        const Walk walk(state_);
        for (std::size_t i = 0; i < walk.state->entries.size(); ++i)
            if (L* listener = walk.state->entries[i].get()) visit(*listener);
    }

private:
    // A removed listener leaves an empty entry, so that positions hold still under a walk.
    struct Entry {
        L* listener = nullptr;
        std::weak_ptr<const bool> alive;

        L* get() const { return alive.expired() ? nullptr : listener; }
    };

    struct State {
        std::vector<Entry> entries;
        int walks = 0;
    };

    struct Walk {
        explicit Walk(std::shared_ptr<State> walked) : state(std::move(walked)) { ++state->walks; }
        ~Walk() { --state->walks; }
        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace orvane
