#include "base/StartUp.h"

namespace kbs {

StartUp::StartUp(std::vector<Step> steps) : steps_(std::move(steps)) {
    try {
        for (; done_ < steps_.size(); ++done_) {
            steps_[done_].create();
        }
    } catch (...) {
        DestroyDone();
        throw;
    }
}

StartUp::~StartUp() {
    DestroyDone();
}

void StartUp::DestroyDone() noexcept {
    while (done_ > 0) {
        --done_;
        // A failing clean-up at exit must not stop the others.
        try {
            steps_[done_].destroy();
        } catch (...) {
        }
    }
}

}  // namespace kbs
