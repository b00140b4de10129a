#pragma once

#include "game/framework/utils/Observer.h"

namespace orvane {

// The base of every model: tells its observers of a change, at once and in registration order.
class Observable {
public:
    void addObserver(Observer* observer) { observers_.add(observer); }
    void removeObserver(Observer* observer) { observers_.remove(observer); }
    void removeAllObserver() { observers_.clear(); }
    bool isObserverExist(const Observer* observer) const { return observers_.contains(observer); }
    bool equals(const Observable& other) const { return this == &other; }

    // Fills in the record's sender; without a record the observers get one with no data and no type.
    void notifyObservers(ObserverEvent* event = nullptr);

    template <class Code>
    void notify(Code type, const void* data = nullptr) {
        ObserverEvent event{this, const_cast<void*>(data), static_cast<int>(type)};
        notifyObservers(&event);
    }

private:
    ListenerList<Observer> observers_;
};

} // namespace orvane
