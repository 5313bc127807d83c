#pragma once
// Size of a fire grown from a point as a single ellipse: the head spreads at
// the forward rate, the back at the backing rate of an ellipse whose
// length-to-width ratio follows the effective wind (Anderson 1983).

namespace kv {

// E effective wind (mi/h), headRate forward spread (ch/h), hours of growth.
// Returns acres (10 square chains make one acre).
double SingleEllipseAcres(double effectiveWind, double headRate, double hours);

}  // namespace kv
