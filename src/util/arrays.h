// Sorting, searching and thinning of short 1-based arrays. An array is passed as a span whose
// entry 0 is unused; entries 1..n hold the values.
#pragma once

#include <span>

namespace zor {

// Quicksort with a middle pivot and an explicit stack, left part first. Equal neighbours of a
// two-entry range are exchanged, so the order of equal keys is part of the result.
void SortDoubles(std::span<double> values, int n);
// The same sort; every exchange of two values exchanges their index entries too.
void SortDoublesWithIndex(std::span<double> values, int n, std::span<int> index);

// values[1] when n < 2.
double MinOfDoubles(std::span<const double> values, int n);
double MaxOfDoubles(std::span<const double> values, int n);

// The smallest i with table[i] >= x; n + 1 when all entries are below x; 0 when x < table[1].
// Needs n >= 1.
int BinarySearchAscending(double x, std::span<const double> table, int n);

// count := number of entries strictly between x1 and x2; last := index of the last of them
// (left unchanged when the search stops early).
void FindPolylineVertexRange(double x1, double x2, int n, std::span<const double> table, int& count,
                             int& last);

bool IsMemberInt(int n, int value, std::span<const int> list);

void CopyDoubles(std::span<double> destination, std::span<const double> source, int n);

// Removes near-duplicates (within 1e-12 of the last kept value) from sorted values; the freed
// tail is set to 0 and n becomes the kept count.
void UniqueDoublesTol(std::span<double> values, int& n);
void UniqueDoublesWithIndexTol(std::span<double> values, int& n, std::span<int> index);

// Removes exactly repeated consecutive points. The error flag is set, and nothing changes, when
// fewer than nMin points are given or would remain.
void RemoveRepeatedPolylinePoints(std::span<double> xs, std::span<double> ys, int& n, int nMin, bool& error);

}  // namespace zor
