#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// Base of everything shared by reference counting; main thread only. An object is born in `make`, belongs to the
// current frame, and lives past that frame only if a parent or a RefPtr holds it.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() const { ++references_; }
    void release() const;
    // Gives up one reference when the current frame ends.
    void autorelease() const;
    int getReferenceCount() const { return references_; }

    // Carries out the pending autoreleases; the director does so at the end of each frame.
    static void drainAutoreleased();

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    mutable int references_ = 1;
};

// Holds one reference. Converts to and from a plain pointer, so it is passed and compared like one.
// T may be merely declared wherever the pointer is only held, read or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { retain(); }
    template <class U>
    requires std::is_base_of_v<T, U> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = RefPtr(); }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;
};

// The one factory behind every `create()`. The arguments go to T's constructor if it takes them (a public `init()` is
// then called, if T has one), and otherwise to T's public `init(args...)`. Returns null when `init` returns false.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = nullptr;
    bool ready = true;
    if constexpr (requires { new T(std::forward<Args>(args)...); }) {
        object = new T(std::forward<Args>(args)...);
        if constexpr (requires { object->init(); }) ready = object->init();
    } else {
        object = new T();
        ready = object->init(std::forward<Args>(args)...);
    }
    object->autorelease();
    return ready ? object : nullptr;
}

} // namespace engine
