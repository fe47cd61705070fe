// Off-screen drawing surfaces: 32-bit 0x00RRGGBB pixels, raster-op blits, clipping on every edge.
// Positions may be Doubles; they become whole pixels by rounding to nearest, halves to even.
#pragma once
#include <cstdint>
#include <vector>

enum RasterOp { SRCCOPY, SRCAND, SRCPAINT, SRCINVERT };

struct Surface {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
  uint32_t Background = 0;  // colour that ClearSurface fills with
  uint64_t Version = 0;     // changes with every drawing call on the surface
};

// Marks a surface as drawn on; every drawing call does it, so the window shows a picture only
// when it changed.
void Touch(Surface& s);

constexpr uint32_t CLR_INVALID = 0xFFFFFFFFu;

constexpr uint32_t RGB(int r, int g, int b) {
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

void CreateSurface(Surface& s, int width, int height, uint32_t background = 0);
void ClearSurface(Surface& s);
// Colour of one pixel, or CLR_INVALID outside the surface.
uint32_t GetPixel(const Surface& s, double x, double y);
void SetPixel(Surface& s, double x, double y, uint32_t colour);

void BitBlt(Surface& dest, double x, double y, double w, double h, const Surface& src, double sx, double sy,
            RasterOp rop);
// Nearest-neighbour scaled copy; a negative width or height mirrors that axis.
void StretchBlt(Surface& dest, double x, double y, double w, double h, const Surface& src, double sx, double sy,
                double sw, double sh, RasterOp rop);

// A line from (x1, y1) up to but not including (x2, y2).
void DrawLine(Surface& s, double x1, double y1, double x2, double y2, uint32_t colour);
// Boxes include both corners.
void FillBox(Surface& s, double x1, double y1, double x2, double y2, uint32_t colour);
void DrawBox(Surface& s, double x1, double y1, double x2, double y2, uint32_t colour);

// The 16-colour palette: 0 black .. 15 white.
uint32_t PaletteColour(int index);

// Mask-OR / image-AND: the mask (white silhouette on black) with SRCPAINT, then the image (sprite on
// white) with SRCAND. Used for the ship and the enemies.
void DrawMaskedOrAnd(Surface& dest, double x, double y, double w, double h, const Surface& image,
                     const Surface& mask, double col, double row);
// Mask-AND / image-XOR: the mask (black silhouette on white) with SRCAND, then the image (sprite on
// black) with SRCINVERT. Used for the shots, bullets, effects and the near background layer.
void DrawMaskedAndXor(Surface& dest, double x, double y, double w, double h, const Surface& image,
                      const Surface& mask, double col, double row);

// Counts draws whose source cell does not lie wholly inside its sheet (a content or code fault).
extern long OutOfSheetDraws;
