// Tools on real polynomials p_0..p_d (ascending powers, p_d != 0) for the factor-of-safety root
// search: Descartes' sign-change count, the shift p(x + a), and a real Laguerre iteration.
#pragma once

#include <array>
#include <span>

namespace zor {

// Number of sign changes of p_0..p_d; zero coefficients are skipped, p_0 = 0 counts as
// positive; 0 for d < 1. An upper bound for the number of positive roots.
int CountSignChanges(int d, std::span<const double> p);

// s_0..s_d := the coefficients of p(x + a).
void ShiftPolynomial(int d, std::span<const double> p, std::span<double> s, double a);

// Steps of the Laguerre iteration before it gives up.
inline constexpr int kLaguerreSteps = 80;

// Fractions of the shortened steps 10, 20, ..., 80, which break limit cycles. 0.13, 0.38, 0.62 and
// 0.88 are their single-precision values: the roots found depend on them in the last bits.
inline constexpr std::array<double, 8> kLaguerreStepFractions = {0.5,
                                                                 0.25,
                                                                 0.75,
                                                                 static_cast<double>(0.13f),
                                                                 static_cast<double>(0.38f),
                                                                 static_cast<double>(0.62f),
                                                                 static_cast<double>(0.88f),
                                                                 1.0};

// Step number `step` of the real Laguerre iteration of a polynomial of degree `degree` at x, from
// g = p'/p and h = g^2 - p''/p there; every 10th step is shortened by a fixed fraction to break
// cycles. Returns 1 when the step leaves x unchanged or is at most tolerance |x| (x is then the
// root), -1 when the step would turn complex or lands below lowerBound, else 0 (x moved).
int LaguerreStep(double degree, double g, double h, int step, double& x, double lowerBound, double tolerance);

// Laguerre iteration for one real root from the start x (80 steps at most; every 10th step is
// shortened by a fixed fraction to break cycles). Returns 0 with the root in x, or -1 with the
// last iterate in x when the iteration would turn complex, falls below lowerBound or does not
// converge; steps is the step at which it stopped.
int FindRootLaguerre(std::span<const double> p, int d, double& x, double eps, double lowerBound, int& steps);

}  // namespace zor
