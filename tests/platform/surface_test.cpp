/*
 * Checks the software surface routines against fixed pixel values: raster-op blits, two
 * masked-sprite schemes, clipping at destination and source edges, rounding of double positions,
 * stretched and mirrored copies, lines and boxes, and copies within one surface. Each test builds
 * small one-colour surfaces with Filled, draws once or a few times, then reads single pixels with
 * GetPixel or compares the whole Pixels vector. OutOfSheetDraws is a counter shared with other
 * tests, which the masked-sprite test raises and then resets.
 */
#include <gtest/gtest.h>

#include "platform/surface.h"

namespace {

Surface Filled(int w, int h, uint32_t colour) {
  Surface s;
  CreateSurface(s, w, h, colour);
  return s;
}

TEST(RasterOps, CombineEachPixelAsGdiDoes) {
  struct Case {
    RasterOp Op;
    uint32_t Expected;
  };
  // Per channel, SRCAND gives F0&FF, F0&0F, 0F&33 = F0, 00, 03; SRCPAINT ORs them to FF, FF, 3F;
  // SRCINVERT XORs them to 0F, FF, 3C.
  const uint32_t dest = 0x00F0F00F, src = 0x00FF0F33;
  for (Case c : {Case{SRCCOPY, 0x00FF0F33}, Case{SRCAND, 0x00F00003}, Case{SRCPAINT, 0x00FFFF3F},
                 Case{SRCINVERT, 0x000FFF3C}}) {
    Surface d = Filled(3, 3, dest), s = Filled(3, 3, src);
    BitBlt(d, 1, 1, 1, 1, s, 0, 0, c.Op);
    EXPECT_EQ(GetPixel(d, 1, 1), c.Expected) << "op " << c.Op;
    EXPECT_EQ(GetPixel(d, 0, 0), dest) << "op " << c.Op << " touched a pixel outside the rectangle";
  }
}

// A 2 x 1 sprite sheet: cell 0 is a red pixel on the left and nothing on the right; cell 1 is the
// same sheet's second column.
struct Sheet {
  Surface Image, Mask;
};

TEST(MaskedSprites, MaskOrImageAndDrawsTheSpriteAndKeepsTheBackground) {
  // The expected pixels follow from OR with the mask and then AND with the image: in cell 0 the
  // white mask makes white, and ANDing that with the image leaves 0xCC2211; cell 1 ORs with black
  // and ANDs with white, which leaves the background.
  Sheet sheet{Filled(2, 1, 0xFFFFFF), Filled(2, 1, 0)};  // image on white, mask white-on-black
  sheet.Image.Pixels[0] = 0xCC2211;
  sheet.Mask.Pixels[0] = 0xFFFFFF;
  Surface d = Filled(4, 1, 0x102030);
  DrawMaskedOrAnd(d, 1, 0, 1, 1, sheet.Image, sheet.Mask, 0, 0);
  DrawMaskedOrAnd(d, 2, 0, 1, 1, sheet.Image, sheet.Mask, 1, 0);
  EXPECT_EQ(GetPixel(d, 1, 0), 0xCC2211u);
  EXPECT_EQ(GetPixel(d, 2, 0), 0x102030u);  // transparent cell leaves the background
  // The mask alone is the white silhouette of the hit flash.
  BitBlt(d, 3, 0, 1, 1, sheet.Mask, 0, 0, SRCPAINT);
  EXPECT_EQ(GetPixel(d, 3, 0), 0xFFFFFFu);
}

TEST(MaskedSprites, MaskAndImageXorDrawsTheSpriteAndKeepsTheBackground) {
  // Here it is AND with the mask and then XOR with the image: the black mask of cell 0 makes
  // black, and XOR leaves 0x33CCEE; cell 1 ANDs with white and XORs with black, which leaves the
  // background.
  Sheet sheet{Filled(2, 1, 0), Filled(2, 1, 0xFFFFFF)};  // image on black, mask black-on-white
  sheet.Image.Pixels[0] = 0x33CCEE;
  sheet.Mask.Pixels[0] = 0;
  Surface d = Filled(3, 1, 0x804020);
  DrawMaskedAndXor(d, 0, 0, 1, 1, sheet.Image, sheet.Mask, 0, 0);
  DrawMaskedAndXor(d, 1, 0, 1, 1, sheet.Image, sheet.Mask, 1, 0);
  EXPECT_EQ(GetPixel(d, 0, 0), 0x33CCEEu);
  EXPECT_EQ(GetPixel(d, 1, 0), 0x804020u);
  EXPECT_EQ(OutOfSheetDraws, 0);
  DrawMaskedAndXor(d, 2, 0, 1, 1, sheet.Image, sheet.Mask, 2, 0);  // no third column
  EXPECT_EQ(OutOfSheetDraws, 1);
  EXPECT_EQ(GetPixel(d, 2, 0), 0x804020u);
  // The counter outlives this test, and other tests expect it to be zero.
  OutOfSheetDraws = 0;
}

TEST(Clipping, BlitsThatCrossAnyEdgeDrawOnlyTheOverlap) {
  struct Case {
    double X, Y;
    int Drawn;  // pixels of the 4 x 4 source that land on the 6 x 6 destination
  };
  // At X -2, source columns 2 and 3 land on destination columns 0 and 1, giving 2 × 4 = 8 pixels;
  // at (-3,-3) only the corner pixel lands; at -4 or 6 the whole block falls past an edge.
  for (Case c : {Case{-2, 0, 8}, Case{4, 0, 8}, Case{0, -3, 4}, Case{0, 5, 4}, Case{-3, -3, 1}, Case{5, 5, 1},
                 Case{-4, 0, 0}, Case{6, 6, 0}, Case{1, 1, 16}}) {
    Surface d = Filled(6, 6, 0), s = Filled(4, 4, 0x0000FF);
    BitBlt(d, c.X, c.Y, 4, 4, s, 0, 0, SRCCOPY);
    int drawn = 0;
    for (uint32_t p : d.Pixels) drawn += p == 0x0000FF;
    EXPECT_EQ(drawn, c.Drawn) << "at " << c.X << "," << c.Y;
  }
}

TEST(Clipping, ASourceRectangleOutsideItsSheetCopiesOnlyRealPixels) {
  Surface d = Filled(4, 4, 0x111111), s = Filled(2, 2, 0x00FF00);
  // Destination (0,0) maps to source (-1,-1) and (3,3) maps to (2,2), both off the 2 × 2 sheet, so
  // only the middle two diagonal pixels turn green.
  BitBlt(d, 0, 0, 4, 4, s, -1, -1, SRCCOPY);
  EXPECT_EQ(GetPixel(d, 0, 0), 0x111111u);
  EXPECT_EQ(GetPixel(d, 1, 1), 0x00FF00u);
  EXPECT_EQ(GetPixel(d, 2, 2), 0x00FF00u);
  EXPECT_EQ(GetPixel(d, 3, 3), 0x111111u);
}

TEST(Placement, DoublePositionsRoundHalfToEven) {
  struct Case {
    double X;
    int Pixel;
  };
  for (Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{-0.5, 0},
                 Case{-1.5, -2}, Case{3.0, 3}}) {
    Surface d = Filled(8, 1, 0), s = Filled(1, 1, 0xFFFFFF);
    // The +4 keeps negative cases on the surface; because it is even, rounding half to even is
    // unchanged: -1.5 becomes 2.5, which rounds to 2, that is pixel -2.
    BitBlt(d, c.X + 4, 0, 1, 1, s, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(d, c.Pixel + 4, 0), 0xFFFFFFu) << "x " << c.X;
  }
}

TEST(StretchBlt, ScalesAndMirrors) {
  Surface s = Filled(2, 1, 0);
  s.Pixels = {0xAA0000, 0x00BB00};
  Surface d = Filled(4, 1, 0);
  StretchBlt(d, 0, 0, 4, 1, s, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(d.Pixels, (std::vector<uint32_t>{0xAA0000, 0xAA0000, 0x00BB00, 0x00BB00}));
  StretchBlt(d, 3, 0, -4, 1, s, 0, 0, 2, 1, SRCCOPY);  // negative width: mirrored, anchored at x 3
  EXPECT_EQ(d.Pixels, (std::vector<uint32_t>{0x00BB00, 0x00BB00, 0xAA0000, 0xAA0000}));
  Surface clipped = Filled(3, 1, 0);
  // Destination x -2 to 1 gets each source pixel twice; both copies of 0xAA0000 fall on x -2 and
  // -1 and are clipped, and x 2 stays 0.
  StretchBlt(clipped, -2, 0, 4, 1, s, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(clipped.Pixels, (std::vector<uint32_t>{0x00BB00, 0x00BB00, 0}));
}

TEST(Shapes, LinesBoxesAndPixelReads) {
  Surface d = Filled(5, 5, 0);
  DrawLine(d, 0, 2, 5, 2, 0xFFFFFF);  // the end point is not drawn; it lies outside anyway
  for (int x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(d, x, 2), 0xFFFFFFu);
  // The end point (1,2) is not drawn, so it keeps the white of the first line.
  DrawLine(d, 1, 0, 1, 2, 0x00FF00);
  EXPECT_EQ(GetPixel(d, 1, 0), 0x00FF00u);
  EXPECT_EQ(GetPixel(d, 1, 1), 0x00FF00u);
  EXPECT_EQ(GetPixel(d, 1, 2), 0xFFFFFFu);
  FillBox(d, 3, 3, 4, 4, 0x0000FF);  // both corners included
  EXPECT_EQ(GetPixel(d, 4, 4), 0x0000FFu);
  EXPECT_EQ(GetPixel(d, 2, 3), 0u);
  DrawBox(d, 0, 0, 4, 4, 0xFF0000);
  EXPECT_EQ(GetPixel(d, 4, 0), 0xFF0000u);
  EXPECT_EQ(GetPixel(d, 2, 3), 0u);  // outline only
  EXPECT_EQ(GetPixel(d, 5, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(d, 0, -1), CLR_INVALID);
  ClearSurface(d);
  EXPECT_EQ(GetPixel(d, 4, 4), 0u);
}

}  // namespace

namespace {

// Copies within one surface, in every direction, match the same copy from a separate source.
TEST(Clipping, CopiesWithinOneSurfaceReadBeforeTheyWrite) {
  struct Case {
    int Dx, Dy;
  };
  for (RasterOp op : {SRCCOPY, SRCINVERT}) {
    for (Case c : {Case{0, 2}, Case{0, -2}, Case{2, 0}, Case{-2, 0}, Case{1, 1}, Case{-1, -1}}) {
      Surface s = Filled(8, 8, 0);
      // Fills the pixels with varied values worked out from their index.
      for (size_t i = 0; i < s.Pixels.size(); ++i) s.Pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
      Surface expected = s;
      const Surface before = s;
      // The expected copy reads from the unchanged snapshot, so it shows the result when every
      // source pixel is read before any is written; SRCINVERT also depends on the old destination
      // value.
      BitBlt(expected, 2 + c.Dx, 2 + c.Dy, 4, 4, before, 2, 2, op);
      BitBlt(s, 2 + c.Dx, 2 + c.Dy, 4, 4, s, 2, 2, op);
      EXPECT_EQ(s.Pixels, expected.Pixels) << "op " << op << " by " << c.Dx << "," << c.Dy;
    }
  }
}

}  // namespace
