#pragma once

#include <utility>

namespace engine {

/// An object with an intrusive reference count, which only `RefPtr` touches. For the engine's thread alone.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

private:
    template <class T>
    friend class RefPtr;
    int references = 0;
};

/// Shares ownership of a `Ref`. It converts to and from the plain pointer, which is how borrowed objects are passed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object(object) {
        if (object) ++static_cast<Ref*>(object)->references;
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object) {}
    RefPtr(RefPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~RefPtr() {
        Ref* counted = object;
        if (counted && --counted->references == 0) delete counted;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

/// Keeps an object alive until the end of the frame.
void autorelease(RefPtr<Ref> object);
void drainReleasePool();

/// Two-phase creation: builds a `T`, lets `initialise` finish it and hands it to the release pool. Null if that fails.
template <class T, class Initialise>
T* makeWith(Initialise initialise) {
    const RefPtr<T> object = new T;
    if (!initialise(*object.get())) return nullptr;
    autorelease(object.get());
    return object;
}

/// Two-phase creation through `T::init(arguments...)`.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    return makeWith<T>([&](T& object) { return object.init(std::forward<Arguments>(arguments)...); });
}

}  // namespace engine
