// The table of examples/README.md, the one place that gives the examples' figures: what other
// documents quote of them is checked against it, and it against the runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zor::test {

// The folder of the standard examples in the sources.
std::filesystem::path ExamplesFolder();

// The figures the table gives for the example NAME: its last two columns, "optimised" and
// "again", as written; empty when the table has no row for it.
std::vector<std::string> ExampleTableFigures(const std::string& name);

// Whether `figure` shows `value` rounded to the decimals it has ("1.61575" shows 1.615754...).
// A comma stands for the decimal point, as in the user guide.
::testing::AssertionResult ShowsTheValue(const std::string& figure, double value);

}  // namespace zor::test
