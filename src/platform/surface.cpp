/*
 * Software raster for 32-bit pixel surfaces. Every drawing call rounds its double coordinates
 * through Px, clips to the surfaces and calls Touch so that Version moves. BitBlt and StretchBlt
 * merge source into destination pixels with one of four raster ops. The masked sprite draws cut a
 * cell out of a grid sheet and make two BitBlts, mask first and then image. Cells reaching past
 * their sheet are counted in OutOfSheetDraws.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/numeric.h"

long OutOfSheetDraws = 0;

void Touch(Surface& s) {
  // One counter is shared by every surface.
  static uint64_t writes = 0;
  s.Version = ++writes;  // unique across surfaces, so a copied surface never looks unchanged
}

namespace {

// nearbyint follows the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Px(double v) { return static_cast<int>(std::nearbyint(v)); }

inline uint32_t Combine(uint32_t d, uint32_t s, RasterOp rop) {
  switch (rop) {
    case SRCAND: return d & s;
    case SRCPAINT: return d | s;
    case SRCINVERT: return d ^ s;
    case SRCCOPY: break;
  }
  // SRCCOPY takes the source pixel as it is.
  return s;
}

// A copy within one surface reads every source pixel before it is written over: rows run
// bottom-up when the picture moves down, and pixels right to left when it moves right.
template <RasterOp Op>
void CopyRows(Surface& dest, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
  bool same = &dest == &src;
  // In one surface, copying top-down while the picture moves down would overwrite source rows
  // before they are read. For the same reason, a move right on the same rows runs right to left;
  // memmove already covers this within a row for SRCCOPY.
  bool upward = same && dy > sy;
  bool leftward = same && dy == sy && dx > sx;
  for (int n = 0; n < h; ++n) {
    int row = upward ? h - 1 - n : n;
    // BitBlt has clipped the rectangle already, so these indexes stay inside both surfaces.
    uint32_t* d = &dest.Pixels[static_cast<size_t>(dy + row) * dest.Width + dx];
    const uint32_t* s = &src.Pixels[static_cast<size_t>(sy + row) * src.Width + sx];
    if constexpr (Op == SRCCOPY) {
      std::memmove(d, s, sizeof(uint32_t) * w);
    } else if (leftward) {
      for (int i = w - 1; i >= 0; --i) d[i] = Combine(d[i], s[i], Op);
    } else {
      for (int i = 0; i < w; ++i) d[i] = Combine(d[i], s[i], Op);
    }
  }
}

}  // namespace

void CreateSurface(Surface& s, int width, int height, uint32_t background) {
  s.Width = width;
  s.Height = height;
  s.Background = background;
  s.Pixels.assign(static_cast<size_t>(width) * height, background);
  Touch(s);
}

void ClearSurface(Surface& s) {
  std::fill(s.Pixels.begin(), s.Pixels.end(), s.Background);
  Touch(s);
}

uint32_t GetPixel(const Surface& s, double x, double y) {
  int px = Px(x), py = Px(y);
  // For example, x -0.4 rounds to 0 and is read, while -0.6 rounds to -1 and gives CLR_INVALID.
  if (px < 0 || py < 0 || px >= s.Width || py >= s.Height) return CLR_INVALID;
  return s.Pixels[static_cast<size_t>(py) * s.Width + px];
}

void SetPixel(Surface& s, double x, double y, uint32_t colour) {
  int px = Px(x), py = Px(y);
  if (px < 0 || py < 0 || px >= s.Width || py >= s.Height) return;
  s.Pixels[static_cast<size_t>(py) * s.Width + px] = colour;
  // A write outside the surface returns above, so Version is left unchanged.
  Touch(s);
}

void BitBlt(Surface& dest, double x, double y, double w, double h, const Surface& src, double sx, double sy,
            RasterOp rop) {
  int dx = Px(x), dy = Px(y), cw = Px(w), ch = Px(h), csx = Px(sx), csy = Px(sy);
  // Clip against the source, then against the destination, moving both corners together.
  auto clip = [&](int& a, int& b, int& len, int limitA, int limitB) {
    // Clipping one edge shifts the other corner by the same amount. With a dest x of -3, sx 0 and
    // width 10, this gives width 7, sx 3 and x 0; the min then trims against both far edges.
    if (a < 0) { len += a; b -= a; a = 0; }
    if (b < 0) { len += b; a -= b; b = 0; }
    len = std::min({len, limitA - a, limitB - b});
  };
  clip(dx, csx, cw, dest.Width, src.Width);
  clip(dy, csy, ch, dest.Height, src.Height);
  // A rectangle emptied by clipping draws nothing and leaves Version alone.
  if (cw <= 0 || ch <= 0) return;
  Touch(dest);
  switch (rop) {
    case SRCCOPY: CopyRows<SRCCOPY>(dest, dx, dy, cw, ch, src, csx, csy); break;
    case SRCAND: CopyRows<SRCAND>(dest, dx, dy, cw, ch, src, csx, csy); break;
    case SRCPAINT: CopyRows<SRCPAINT>(dest, dx, dy, cw, ch, src, csx, csy); break;
    case SRCINVERT: CopyRows<SRCINVERT>(dest, dx, dy, cw, ch, src, csx, csy); break;
  }
}

void StretchBlt(Surface& dest, double x, double y, double w, double h, const Surface& src, double sx, double sy,
                double sw, double sh, RasterOp rop) {
  int dx = Px(x), dy = Px(y), dw = Px(w), dh = Px(h);
  int isx = Px(sx), isy = Px(sy), isw = Px(sw), ish = Px(sh);
  // A zero extent draws nothing. Otherwise Touch comes before any clipping, so even a stretch
  // wholly off the surface changes Version.
  if (dw == 0 || dh == 0 || isw == 0 || ish == 0) return;
  Touch(dest);
  // A negative extent mirrors: the rectangle runs the other way from its corner.
  bool mirrorX = (dw < 0) != (isw < 0), mirrorY = (dh < 0) != (ish < 0);
  // A width of -4 at x 10 becomes columns 7 to 10.
  if (dw < 0) { dx += dw + 1; dw = -dw; }
  if (dh < 0) { dy += dh + 1; dh = -dh; }
  if (isw < 0) { isx += isw + 1; isw = -isw; }
  if (ish < 0) { isy += ish + 1; ish = -ish; }
  for (int row = std::max(0, -dy); row < dh && dy + row < dest.Height; ++row) {
    // Nearest neighbour: a destination row r reads source row r*ish/dh, rounded down. With ish 2
    // and dh 4, rows 0, 0, 1, 1 are read. The long long product keeps large extents from
    // overflowing.
    int srow = static_cast<int>(static_cast<long long>(row) * ish / dh);
    if (mirrorY) srow = ish - 1 - srow;
    int syy = isy + srow;
    // Source rows outside the source leave their destination row as it was.
    if (syy < 0 || syy >= src.Height) continue;
    uint32_t* d = &dest.Pixels[static_cast<size_t>(dy + row) * dest.Width];
    const uint32_t* s = &src.Pixels[static_cast<size_t>(syy) * src.Width];
    for (int col = std::max(0, -dx); col < dw && dx + col < dest.Width; ++col) {
      int scol = static_cast<int>(static_cast<long long>(col) * isw / dw);
      if (mirrorX) scol = isw - 1 - scol;
      int sxx = isx + scol;
      if (sxx < 0 || sxx >= src.Width) continue;
      d[dx + col] = Combine(d[dx + col], s[sxx], rop);
    }
  }
}

void DrawLine(Surface& s, double x1, double y1, double x2, double y2, uint32_t colour) {
  Touch(s);
  int ax = Px(x1), ay = Px(y1), bx = Px(x2), by = Px(y2);
  int ddx = std::abs(bx - ax), ddy = -std::abs(by - ay);
  int stepX = ax < bx ? 1 : -1, stepY = ay < by ? 1 : -1;
  // The fill covers ax up to bx but not bx itself. With ax 5 and bx 2 it fills 3 to 5; equal ends
  // fill nothing.
  if (ay == by) {  // the common case: a horizontal line, clipped in one go
    if (ay < 0 || ay >= s.Height) return;
    int from = std::max(stepX > 0 ? ax : bx + 1, 0);
    int to = std::min(stepX > 0 ? bx : ax + 1, s.Width);
    if (from < to) std::fill(&s.Pixels[static_cast<size_t>(ay) * s.Width + from],
                             &s.Pixels[static_cast<size_t>(ay) * s.Width + to], colour);
    return;
  }
  // The walk stops on reaching the end point, which is never drawn. Points off the surface are
  // skipped while the walk goes on.
  int err = ddx + ddy;
  while (ax != bx || ay != by) {
    if (ax >= 0 && ay >= 0 && ax < s.Width && ay < s.Height) s.Pixels[static_cast<size_t>(ay) * s.Width + ax] = colour;
    int e2 = 2 * err;
    if (e2 >= ddy) { err += ddy; ax += stepX; }
    if (e2 <= ddx) { err += ddx; ay += stepY; }
  }
}

void FillBox(Surface& s, double x1, double y1, double x2, double y2, uint32_t colour) {
  Touch(s);
  // Corners may come in any order and both are included, then clamped to the surface. A box wholly
  // outside leaves left past right, so the loops run zero times.
  int left = std::max(0, std::min(Px(x1), Px(x2))), right = std::min(s.Width - 1, std::max(Px(x1), Px(x2)));
  int top = std::max(0, std::min(Px(y1), Px(y2))), bottom = std::min(s.Height - 1, std::max(Px(y1), Px(y2)));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) s.Pixels[static_cast<size_t>(y) * s.Width + x] = colour;
}

void DrawBox(Surface& s, double x1, double y1, double x2, double y2, uint32_t colour) {
  // Four one-pixel-thick boxes, so each corner is drawn twice.
  FillBox(s, x1, y1, x2, y1, colour);
  FillBox(s, x1, y2, x2, y2, colour);
  FillBox(s, x1, y1, x1, y2, colour);
  FillBox(s, x2, y1, x2, y2, colour);
}

uint32_t PaletteColour(int index) {
  static const uint32_t palette[16] = {
      RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
  };
  // The index wraps to its low four bits: 17 gives 1 and -1 gives 15.
  return palette[index & 15];
}

namespace {
void DrawMaskedPair(Surface& dest, double x, double y, double w, double h, const Surface& image,
                    const Surface& mask, double col, double row, RasterOp maskOp, RasterOp imageOp) {
  // An empty image draws nothing, is not counted and leaves dest's Version alone.
  if (image.Pixels.empty()) return;  // a picture that failed to load draws nothing
  int cw = Px(w), ch = Px(h);
  // Col and row are cell indexes in a grid of w by h cells; for example, w 32, h 16, col 2 and row
  // 1 give sx 64 and sy 16.
  int sx = cw * Px(col), sy = ch * Px(row);
  // The draw still goes ahead; BitBlt clips the cell to the sheet.
  if (sx < 0 || sy < 0 || sx + cw > image.Width || sy + ch > image.Height) ++OutOfSheetDraws;
  // The mask is read at the same cell as the image, so both sheets must share one grid.
  BitBlt(dest, x, y, cw, ch, mask, sx, sy, maskOp);
  BitBlt(dest, x, y, cw, ch, image, sx, sy, imageOp);
}
}  // namespace

void DrawMaskedOrAnd(Surface& dest, double x, double y, double w, double h, const Surface& image,
                     const Surface& mask, double col, double row) {
  DrawMaskedPair(dest, x, y, w, h, image, mask, col, row, SRCPAINT, SRCAND);
}

void DrawMaskedAndXor(Surface& dest, double x, double y, double w, double h, const Surface& image,
                      const Surface& mask, double col, double row) {
  DrawMaskedPair(dest, x, y, w, h, image, mask, col, row, SRCAND, SRCINVERT);
}
