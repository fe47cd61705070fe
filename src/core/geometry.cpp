/*
 * Direction from one point to another, in the game's degrees.
 */
#include "core/geometry.h"

double AngleTo(double x1, double y1, double x2, double y2) {
  double a;
  if (x2 == x1) {
    a = y2 > y1 ? 90 : -90;
  } else {
    a = std::atan((y2 - y1) / (x2 - x1)) * 180 / Pi;
    // atan covers only -90..90, so a target to the left gets 180 added: a step of (-1, 1) gives
    // -45 + 180 = 135.
    if (x2 < x1) a += 180;
  }
  if (a > 180) a -= 360;
  return a;
}
