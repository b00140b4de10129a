#pragma once

#include "game/framework/utils/ListenerList.h"

namespace orvane {

class Observable;

// What a model hands to its observers. The data usually lives on the notifier's stack: copy what you keep.
struct ObserverEvent {
    static constexpr int kNoType = -1;

    Observable* sender = nullptr;
    void* data = nullptr;
    int type = kNoType;

    // Event codes of different models overlap, so a test names both.
    template <class Code>
    bool is(const Observable* model, Code code) const {
        return sender == model && type == static_cast<int>(code);
    }
    template <class Code>
    Code typeAs() const {
        return static_cast<Code>(type);
    }
    template <class T>
    T* dataAs() const {
        return static_cast<T*>(data);
    }
};

// A screen (or anything else) that watches models. The subscription ends when either side is destroyed.
class Observer : public Listener {
public:
    virtual void updateSelf(const ObserverEvent& event) = 0;

protected:
    ~Observer() = default;

    // observe<RoleModel, MainModel>() subscribes to those singletons.
    template <class... Models>
    void observe() {
        (Models::getInstance()->addObserver(this), ...);
    }
};

} // namespace orvane
