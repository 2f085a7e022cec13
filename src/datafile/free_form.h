// Free-form reading of the values on a data line, locale-independent.
//
// Values are separated by blanks, by a comma, or by both. Two commas with nothing between them
// (or a comma first on the line) stand for a value that leaves its field unchanged; "/" ends the
// values of the line; "3*0" stands for three zeros and "3*" for three unchanged fields.
// Integers are decimal with an optional sign ("2.0" is no integer); reals may carry a point and
// an exponent after E or D (or after its sign alone: "0.1+101"); flags begin with T or F in
// either case, optionally after a point. A line with fewer values than fields leaves the
// remaining fields unchanged.
#pragma once

#include <string_view>

namespace zor {

class FreeFormValues {
 public:
  explicit FreeFormValues(std::string_view line) : line_(line) {}

  // Each reads the next value into the field and returns true, or leaves the field unchanged
  // when no value is given for it. A value that cannot be converted returns false and stops the
  // line: every later read leaves its field unchanged and returns false too.
  bool Read(int& field);
  bool Read(double& field);
  bool Read(bool& field);

  // Reads the fields in order; stops at the first bad value.
  template <class... Fields>
  bool ReadAll(Fields&... fields) {
    return (Read(fields) && ...);
  }

 private:
  enum class Kind { kValue, kNull, kEnd, kBad };
  struct Item {
    Kind kind = Kind::kEnd;
    std::string_view text;
  };
  Item Next();
  void SkipBlanks();
  template <class T, class Parse>
  bool ReadWith(T& field, Parse parse);

  std::string_view line_;
  std::size_t position_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  int repeatsLeft_ = 0;
  Item repeated_;
};

// Conversions of one value as the line reader does them; false when the text is no such value.
bool ParseInteger(std::string_view text, int& value);
bool ParseReal(std::string_view text, double& value);
bool ParseFlag(std::string_view text, bool& value);

}  // namespace zor
