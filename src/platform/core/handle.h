#pragma once

#include <cassert>
#include <memory>

#include "platform/core/trackable.h"

namespace ruvi {

// A non-owning reference to a scene object or component that keeps across frames: Get() answers
// nullptr once the object has been freed. Use it for every pointer a component keeps.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object), token_(object ? object->LifeToken() : std::weak_ptr<const void>{}) {}  // NOLINT

    T* Get() const { return token_.expired() ? nullptr : object_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* object = Get();
        assert(object && "handle used after its object was freed");
        return object;
    }
    T& operator*() const { return *operator->(); }
    void Reset() { *this = Handle{}; }
    // Same object, and that object is still alive.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace ruvi
