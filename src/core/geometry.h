// Angles and centres as the whole game measures them: degrees with 0 pointing right and 90 straight
// down (y grows downwards), and Int(size / 2) for the middle of a cell.
#pragma once
#include <cmath>
#include <numbers>

#include "core/numeric.h"

inline constexpr double Pi = std::numbers::pi;

// Int(n / 2) of a cell size: the offset of its centre (Int rounds toward minus infinity).
inline double Half(Integer n) { return std::floor(n / 2.0); }

inline double Radians(double degrees) { return degrees / 180 * Pi; }

// An angle at most one turn out of range brought back: 360 added below -180, then taken off above 180.
inline double WrapAngle(double a) {
  if (a < -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

// The turn from a heading to a target direction, taken modulo 360 into -180..180.
inline double TurnBetween(double heading, double target) {
  double d = std::fmod(target - heading + 720, 360);
  if (d > 180) d -= 360;
  return d;
}

// A heading turned toward a target direction by at most `rate` degrees; a smaller turn is taken whole.
inline double TurnToward(double heading, double target, double rate) {
  const double d = TurnBetween(heading, target);
  if (d > rate) return heading + rate;
  if (d < -rate) return heading - rate;
  return target;
}

// One step along a circle of radius R from angle a0 to a1 (radians), in whole pixels: the x step by
// the cosines, the y step by the sines.
inline Integer CircleStepX(double a0, double a1, double R) { return Nearest((std::cos(a1) - std::cos(a0)) * R); }
inline Integer CircleStepY(double a0, double a1, double R) { return Nearest((std::sin(a1) - std::sin(a0)) * R); }

// -1, 0 or +1: the direction in which x lies from 0.
inline double Sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Direction from (x1, y1) to (x2, y2) in degrees, in (-180, 180].
double AngleTo(double x1, double y1, double x2, double y2);
