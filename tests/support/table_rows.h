// Rows of parameterised tests named by their `name` field, in test names and failure reports.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zor::test {

// The name generator of INSTANTIATE_TEST_SUITE_P for rows with a `name` field.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

}  // namespace zor::test

// GoogleTest prints a parameter with PrintTo, found by argument-dependent lookup: a row type
// declares ZOR_PRINT_ROW_NAME(Type) in its own namespace, so a failure names the row instead of
// dumping its bytes.
#define ZOR_PRINT_ROW_NAME(Row)                            \
  inline void PrintTo(const Row& row, std::ostream* out) { \
    *out << row.name;                                      \
  }
