#pragma once
// Probability that a firebrand landing on fine dead fuel starts a fire:
// Schroeder (1969) in the form of Rothermel (1983).

namespace kv {

// M fine dead fuel moisture (%), T air temperature (deg F), S fuel shading (%).
// Returns the probability as a fraction, 0 to 1.
double ComputeIgnitionProbability(double M, double T, double S);

}  // namespace kv
