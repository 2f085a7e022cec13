// Tools on real polynomials p_0..p_d (ascending powers, p_d != 0) for the factor-of-safety root
// search: Descartes' sign-change count, the shift p(x + a), and a real Laguerre iteration.
#pragma once

#include <span>

namespace zor {

// Number of sign changes of p_0..p_d; zero coefficients are skipped, p_0 = 0 counts as
// positive; 0 for d < 1. An upper bound for the number of positive roots.
int CountSignChanges(int d, std::span<const double> p);

// s_0..s_d := the coefficients of p(x + a).
void ShiftPolynomial(int d, std::span<const double> p, std::span<double> s, double a);

// Laguerre iteration for one real root from the start x (80 steps at most; every 10th step is
// shortened by a fixed fraction to break cycles). Returns 0 with the root in x, or -1 with the
// last iterate in x when the iteration would turn complex, falls below lowerBound or does not
// converge; steps is the step at which it stopped.
int FindRootLaguerre(std::span<const double> p, int d, double& x, double eps, double lowerBound, int& steps);

}  // namespace zor
