// Reading the examples' table and comparing its figures.
#include <charconv>
#include <cmath>
#include <sstream>

#include "calc_runner.h"
#include "examples_table.h"

namespace zor::test {

namespace fs = std::filesystem;

// Resolved from ZOR_TEST_DATA_DIR, two folders up.
fs::path ExamplesFolder() {
  return fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";
}

namespace {

// Strips spaces only, not tabs. An empty or all-space cell gives "", and "  1,23 " gives "1,23".
std::string Trimmed(const std::string& cell) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The first line starting with, for example, "| `fb1s.zor0` |" is split at each '|'. No empty cell
// follows the closing bar, so the last two cells are the last two columns.
std::vector<std::string> ExampleTableFigures(const std::string& name) {
  std::istringstream table(ReadFile(ExamplesFolder() / "README.md"));
  const std::string start = "| `" + name + ".zor0` |";
  for (std::string line; std::getline(table, line);) {
    if (line.rfind(start, 0) != 0) continue;
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Trimmed(cell));
    if (cells.size() >= 2) return {cells[cells.size() - 2], cells[cells.size() - 1]};
  }
  // No matching row gives an empty result, which callers check against the expected size of 2.
  return {};
}

::testing::AssertionResult ShowsTheValue(const std::string& figure, double value) {
  // Commas become points so that "1,61575" parses as 1.61575.
  std::string number = figure;
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  double shown = NAN;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), shown);
  // The whole figure must parse; trailing text such as a unit, or leading spaces, make it no
  // number.
  if (number.empty() || error != std::errc{} || end != number.data() + number.size()) {
    return ::testing::AssertionFailure() << "\"" << figure << "\" is no number";
  }
  const std::size_t point = number.find('.');
  // Decimals are counted after the point, so "1.61575" has 5 and "505" has 0.
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  // Allows half a unit in the last shown place, widened slightly for ties. For "1.61575" the bound
  // is 0.000005, so 1.615754 passes; for "505" the bound is 0.5.
  if (std::abs(value - shown) <= 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-9)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << figure << "\" does not show " << value;
}

}  // namespace zor::test
