#pragma once
// Holder of one process-wide object of this layer. The start-up object of the program creates
// it in the fixed start-up order and destroys it in reverse; code that runs before start-up
// (or after shutdown, or in tests) gets the object created on first use instead, so no caller
// ever depends on the order of static initialisation.

#include <memory>

namespace kbs {

template <class T>
class ProcessObject {
  public:
    using Factory = std::unique_ptr<T> (*)();

    // constexpr, so that a namespace-scope holder is initialised before any code runs.
    explicit constexpr ProcessObject(Factory factory) : factory_(factory) {}
    ProcessObject(const ProcessObject&) = delete;
    ProcessObject& operator=(const ProcessObject&) = delete;

    // Makes a fresh object, replacing one made earlier on first use.
    void Create() { object_ = factory_(); }
    void Destroy() { object_.reset(); }
    bool Exists() const { return object_ != nullptr; }

    T& Get() {
        if (!object_) {
            Create();
        }
        return *object_;
    }

  private:
    Factory factory_;
    std::unique_ptr<T> object_;
};

}  // namespace kbs
