/*
 * Emits StateDump's keys and values as JSON text; each key but the first is preceded by a comma.
 */
#include "platform/dump.h"

#include <cmath>

void StateDump::Key(const char* name) {
  std::fprintf(Out, First ? "\n\"%s\":" : ",\n\"%s\":", name);
  First = false;
}

void StateDump::Value(double v) {
  // NaN and infinities have no JSON form, so they print as null; 3.0 prints as 3 and 0.1 as
  // 0.10000000000000001.
  if (!std::isfinite(v))
    std::fputs("null", Out);
  else if (v == std::floor(v) && std::fabs(v) < 1e15)
    std::fprintf(Out, "%.0f", v);
  else
    std::fprintf(Out, "%.17g", v);
}

void StateDump::Value(const std::string& v) {
  std::fputc('"', Out);
  for (unsigned char c : v) {
    if (c == '"' || c == '\\')
      std::fprintf(Out, "\\%c", c);
    else if (c < 0x20)
      std::fprintf(Out, "\\u%04x", c);
    else
      std::fputc(c, Out);
  }
  std::fputc('"', Out);
}

void StateDump::Field(const char* name, double v) {
  Key(name);
  Value(v);
}

void StateDump::Field(const char* name, const std::string& v) {
  Key(name);
  Value(v);
}
