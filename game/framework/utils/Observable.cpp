#include "game/framework/utils/Observable.h"

namespace orvane {

// One record, stamped with this object as its sender, is passed to each observer in turn.
void Observable::notifyObservers(ObserverEvent* event) {
    ObserverEvent plain;
    ObserverEvent& record = event ? *event : plain;
    record.sender = this;
    observers_.forEach([&](Observer& observer) { observer.updateSelf(record); });
}

} // namespace orvane
