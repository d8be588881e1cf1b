// PlainObjectsPool<T>: recycles plain objects (no scene object) in first-in first-out order. The pool owns
// the objects it stores; GetObject hands one out (the oldest stored, or a new one) and StoreObject takes one
// back. Main thread only.
#pragma once

#include <deque>
#include <memory>

namespace CobbalEngine::Pooling {

template <class T>
class PlainObjectsPool {
public:
    PlainObjectsPool() = default;
    explicit PlainObjectsPool(int initialNumber) {
        for (int i = 0; i < initialNumber; ++i) _objectsPool.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> GetObject() {
        if (_objectsPool.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(_objectsPool.front());
        _objectsPool.pop_front();
        return object;
    }
    // Nothing for an empty pointer.
    void StoreObject(std::unique_ptr<T> myObject) {
        if (myObject) _objectsPool.push_back(std::move(myObject));
    }
    int Count() const { return static_cast<int>(_objectsPool.size()); }

private:
    std::deque<std::unique_ptr<T>> _objectsPool;
};

}  // namespace CobbalEngine::Pooling
