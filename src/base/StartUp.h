#pragma once
// The start-up sequence of the process-wide objects: each step's object is created in the
// given order when the sequence starts and destroyed in reverse order when it ends, with no
// reliance on the order of static initialisation.

#include <functional>
#include <string>
#include <vector>

namespace kbs {

class StartUp {
  public:
    struct Step {
        std::string name;
        std::function<void()> create;
        std::function<void()> destroy;
    };

    // Runs every create in order. When one throws, the steps already done are destroyed in
    // reverse and the error passes on.
    explicit StartUp(std::vector<Step> steps);
    // Runs every destroy in reverse order.
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

  private:
    void DestroyDone() noexcept;

    std::vector<Step> steps_;
    std::size_t done_ = 0;
};

}  // namespace kbs
