#pragma once

#include <memory>

namespace orvane {

// How long a singleton lives when nobody calls its destroyInstance().
enum class Lifetime {
    Process, // until the application ends
    Player,  // until the player logs out
};

// The logout reset: destroys every singleton that holds one player's state, newest first.
void destroyPlayerSingletons();

// Destroys every singleton, newest first. The application calls it while the engine still stands.
void destroyAllSingletons();

namespace detail {
void adoptSingleton(std::shared_ptr<void> instance, Lifetime lifetime, void (*destroy)());
void releaseSingleton(const void* instance);
} // namespace detail

// Gives T its getInstance() and destroyInstance(). T needs a public default constructor. Main thread only.
template <class T, Lifetime kLifetime = Lifetime::Process>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (!instance_) {
            auto made = std::make_shared<T>();
            instance_ = made.get();
            detail::adoptSingleton(std::move(made), kLifetime, &Singleton::destroyInstance);
        }
        return instance_;
    }

    static void destroyInstance() {
        detail::releaseSingleton(instance_);
        instance_ = nullptr;
    }

    // For destructors and queries that must not bring the instance back to life.
    static bool hasInstance() { return instance_ != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

// A singleton that joins the logout reset.
template <class T>
using PlayerSingleton = Singleton<T, Lifetime::Player>;

} // namespace orvane
