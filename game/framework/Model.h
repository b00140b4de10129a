#pragma once

#include "game/framework/net/JsonView.h"
#include "game/framework/utils/Observable.h"
#include "game/framework/utils/Singleton.h"

namespace orvane {

// The base of a feature's state: an observable singleton that the logout reset destroys.
template <class T, Lifetime kLifetime = Lifetime::Player>
class Model : public Observable, public Singleton<T, kLifetime> {};

} // namespace orvane
