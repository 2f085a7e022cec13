// A headless platform installed for one test: records messages, never prints.
#pragma once

#include "platform/services.h"

namespace zor::test {

class TestPlatform : public HeadlessPlatform {
 public:
  TestPlatform() : guard_(*this) {
    date = [] { return DateStamp{13, 12, 2026}; };
  }

  // The text ids of the messages shown so far.
  std::vector<int> MessageIds() const {
    std::vector<int> ids;
    for (const auto& m : messages) ids.push_back(m.textId);
    return ids;
  }

 private:
  ScopedPlatform guard_;
};

}  // namespace zor::test
