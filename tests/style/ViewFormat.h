#pragma once
// Sets the element value form that reading takes for one test and restores it afterwards.

#include "style/ViewInfos.h"

namespace kbs::testing {

class ViewFormat {
  public:
    explicit ViewFormat(bool old) : saved_(OldViewInfoFormat()) { SetOldViewInfoFormat(old); }
    ~ViewFormat() { SetOldViewInfoFormat(saved_); }
    ViewFormat(const ViewFormat&) = delete;
    ViewFormat& operator=(const ViewFormat&) = delete;

  private:
    bool saved_;
};

}  // namespace kbs::testing
