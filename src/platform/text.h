// Text: always bold, italic on request, `size` pixels high, in palette colour `colour`, top-left at
// (x, y), transparent background. Rendered strings are cached, so unchanged text costs one blend.
#pragma once
#include <string>

#include "platform/surface.h"

void PrintText(Surface& surface, const std::string& text, int size, int colour, double x, double y, int italic);
// The mask of that text for a picture laid with the mask-AND / picture-XOR pair: every pixel the
// text touches at all turns black, so its smoothed edges on the picture stay clear of the ground.
void PrintTextMask(Surface& mask, const std::string& text, int size, double x, double y, int italic);
// Pixel width of a string as PrintText would draw it.
int TextWidth(const std::string& text, int size, int italic);
// Height of a line of text of this size, as the text output advances from one line to the next.
int TextLineHeight(int size);

// UTF-8 characters counted from 1: the character at `position` ("" past the end), and how many there are.
std::string CharacterAt(const std::string& text, int position);
int CharacterCount(const std::string& text);
