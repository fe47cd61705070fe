// Text: always bold, italic on request, `size` pixels high, in palette colour `colour`, top-left at
// (x, y), transparent background. Rendered strings are cached, so unchanged text costs one blend.
#pragma once
#include <string>

#include "platform/surface.h"

void PrintText(Surface& surface, const std::string& text, int size, int colour, double x, double y, int italic);
// Pixel width of a string as PrintText would draw it.
int TextWidth(const std::string& text, int size, int italic);
