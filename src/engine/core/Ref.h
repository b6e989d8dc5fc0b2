// Counted objects. A Ptr owns, a Weak may outlive its target, a plain pointer points to a child or a parent.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// An object that lives while a Ptr holds it, and after that until the end of the tick.
class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Destroys the objects that nothing holds any more.
    static void releaseDropped();
    /// For finding leaks, and objects that are made where they should be reused.
    static std::size_t liveCount();
    static std::size_t madeCount();

private:
    template <class T>
    friend class Ptr;
    template <class T>
    friend class Weak;

    void retain() { ++owners_; }
    void release();
    std::weak_ptr<void> lifeSign();

    int owners_ = 0;
    bool dropped_ = false;
    std::shared_ptr<void> lifeSign_;
};

/// An owning pointer. It can be declared, copied and destroyed where T is only forward-declared.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : Ptr(object, object) {}
    Ptr(const Ptr& other) : Ptr(other.object_, other.counted_) {}
    template <std::derived_from<T> U>
    Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    Ptr(Ptr&& other) noexcept { swap(other); }
    ~Ptr() {
        if (counted_)
            counted_->release();
    }
    Ptr& operator=(Ptr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    Ptr(T* object, Ref* counted) : object_(object), counted_(counted) {
        if (counted_)
            counted_->retain();
    }
    void swap(Ptr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Ref* counted_ = nullptr;
};

/// A pointer that reads as null once its target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object)
        : object_(object), lifeSign_(object ? static_cast<Ref*>(object)->lifeSign() : std::weak_ptr<void>{}) {}
    template <std::derived_from<T> U>
    Weak(const Ptr<U>& owner) : Weak(owner.get()) {}

    T* get() const { return lifeSign_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeSign_;
};

/// Makes a counted object. The arguments go to a public `void init(...)` that takes them, or else to the constructor,
/// which is then followed by `init()` if there is one. Set-up that calls virtual functions belongs in `init`.
template <std::derived_from<Ref> T, class... Args>
Ptr<T> create(Args&&... args) {
    if constexpr (requires(T t) {
                      T();
                      t.init(std::forward<Args>(args)...);
                  }) {
        Ptr<T> object(new T());
        object->init(std::forward<Args>(args)...);
        return object;
    } else {
        Ptr<T> object(new T(std::forward<Args>(args)...));
        if constexpr (requires { object->init(); })
            object->init();
        return object;
    }
}

} // namespace engine
