// What a data file carries, compared between a model read back from it and the model it was
// written from, up to the precision of the file's number fields.
#pragma once

#include <string>

#include "model/model_arrays.h"

namespace zor::test {

// actual within the rounding of `digits` significant digits of expected.
void ExpectNearDigits(double actual, double expected, int digits);

// Mesh sizes, elements, edges, points, displacement edges, ZielFlag and auxiliary points.
void ExpectSameMesh(const ModelArrays& read, const ModelArrays& written);

// Model rectangle, layers with their soil values, water table, surface, area and line loads,
// anchors, piles and members.
void ExpectSameGroundAndObjects(const ModelArrays& read, const ModelArrays& written);

// A results file without its date lines, which tell when it was written: what two calculations of
// the same project must give alike.
std::string WithoutDates(const std::string& results);

}  // namespace zor::test
