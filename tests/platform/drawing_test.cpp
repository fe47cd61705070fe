// Text and the screen transitions, drawn on the real surfaces of a headless run.
#include <gtest/gtest.h>

#include "common/game_test.h"
#include "platform/pictures.h"
#include "platform/event_log.h"
#include "platform/screens.h"
#include "platform/system.h"
#include "platform/text.h"
#include "game/wipe.h"

namespace {

// Smallest box around matching pixels; Left and Top start far beyond any surface and Right and
// Bottom at -1, so a count of 0 leaves them untouched.
struct Bounds {
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
  long Count = 0;
};

// Scans row by row for the exact colour value, so edge pixels of any other shade are not counted.
Bounds LitPixels(const Surface& s, uint32_t colour) {
  Bounds b;
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x)
      if (s.Pixels[static_cast<size_t>(y) * s.Width + x] == colour) {
        b.Left = std::min(b.Left, x);
        b.Right = std::max(b.Right, x);
        b.Top = std::min(b.Top, y);
        b.Bottom = std::max(b.Bottom, y);
        ++b.Count;
      }
  return b;
}

using Drawing = LoggedTest;

TEST_F(Drawing, PrintTextDrawsBoldTextOfTheGivenHeightAtItsTopLeft) {
  // "PAUSE" at size 50 and colour 15, with its top left at (150, 200); its white pixels must begin
  // within 10 pixels right of x and 15 below y.
  PrintText(DISPLAY, "PAUSE", 50, 15, 150, 200, 1);
  Bounds white = LitPixels(DISPLAY, 0xFFFFFF);
  ASSERT_GT(white.Count, 300);
  EXPECT_GE(white.Left, 150);
  EXPECT_LE(white.Left, 160);
  EXPECT_GE(white.Top, 200);
  EXPECT_LE(white.Top, 215);
  EXPECT_GE(white.Bottom - white.Top, 30);  // capitals of a 50-pixel font
  EXPECT_LE(white.Bottom - white.Top, 50);
  EXPECT_EQ(GetPixel(DISPLAY, 149, 220), 0u);  // the background stays
}

TEST_F(Drawing, ItalicAndJapaneseTextAndTheShadowRule) {
  PrintText(DISPLAY, "ファイルがありません", 20, 14, 10, 10, 0);
  EXPECT_GT(LitPixels(DISPLAY, PaletteColour(14)).Count, 200);
  EXPECT_NE(TextWidth("I", 40, 1), TextWidth("I", 40, 0));  // italic is slanted, so wider

  ClearSurface(DISPLAY);
  // Colour 0 drawn 2 pixels right of and below the colour-12 text, which is drawn over it.
  PrintText(DISPLAY, "HI", 30, 0, 102, 102, 0);  // on black the shadow itself is invisible
  PrintText(DISPLAY, "HI", 30, 12, 100, 100, 0);
  // A copy of the black-background result, kept to compare the red text's left edge.
  Surface shadowed = DISPLAY;
  ClearSurface(DISPLAY);
  FillBox(DISPLAY, 0, 0, 479, 479, PaletteColour(7));
  PrintText(DISPLAY, "HI", 30, 0, 102, 102, 0);
  PrintText(DISPLAY, "HI", 30, 12, 100, 100, 0);
  // On palette colour 7 the black shadow becomes visible, while the red text stays where it was on
  // black.
  Bounds red = LitPixels(DISPLAY, PaletteColour(12)), black = LitPixels(DISPLAY, 0);
  EXPECT_EQ(red.Left, LitPixels(shadowed, PaletteColour(12)).Left);
  EXPECT_EQ(black.Right, red.Right + 2);  // the shadow shows to the lower right
  EXPECT_EQ(black.Bottom, red.Bottom + 2);
}

TEST_F(Drawing, FadeWipeTakesFivePassesAndLeavesTheScreenBlack) {
  FillBox(DISPLAY, 0, 0, 479, 479, 0xFFFFFF);
  FillBox(MSCREEN, 0, 0, 479, 479, 0xFFFFFF);
  // The wipe runs on the real clock: it must take between 500 and 600 ms, after which every
  // MSCREEN pixel is black.
  Long start = ClockMs();
  ScreenWipe(0);
  EXPECT_GE(ClockMs() - start, 500);
  EXPECT_LT(ClockMs() - start, 600);
  EXPECT_EQ(LitPixels(MSCREEN, 0).Count, 480 * 480);
}

TEST_F(Drawing, RevealWipesCopyDisplayOntoTheScreen) {
  struct Case {
    int Mode;
    int Left, Top, Right, Bottom;  // the part of the picture the wipe reveals
  };
  // Mode 1 reveals the whole 480x480 picture, mode 11 only the box from 30 to 450 by 50 to 270,
  // which is 421 x 221 = 93041 pixels; the count check proves the box is solid.
  for (Case c : {Case{1, 0, 0, 479, 479}, Case{11, 30, 50, 450, 270}}) {
    ClearSurface(MSCREEN);
    FillBox(DISPLAY, 0, 0, 479, 479, 0x00FF00);
    ScreenWipe(c.Mode);
    Bounds green = LitPixels(MSCREEN, 0x00FF00);
    EXPECT_EQ(green.Left, c.Left) << "mode " << c.Mode;
    EXPECT_EQ(green.Top, c.Top) << "mode " << c.Mode;
    EXPECT_EQ(green.Right, c.Right) << "mode " << c.Mode;
    EXPECT_EQ(green.Bottom, c.Bottom) << "mode " << c.Mode;
    EXPECT_EQ(green.Count, long(c.Right - c.Left + 1) * (c.Bottom - c.Top + 1)) << "mode " << c.Mode;
  }
}

TEST_F(Drawing, LineWipesDrawTheirGrid) {
  struct Case {
    int Mode;
    uint32_t Colour;
    int X, Y;     // a pixel the lines cover
    int FreeX, FreeY;  // one they leave alone
  };
  // Mode 2 covers (7, 300) in white, mode 10 covers (200, 60) in black, mode 12 the same pixel in
  // white; for modes 10 and 12 the pixel (20, 20) keeps the picture's colour, and a FreeX of -1
  // skips that check.
  for (Case c : {Case{2, 0xFFFFFF, 7, 300, -1, -1}, Case{10, 0, 200, 60, 20, 20}, Case{12, 0xFFFFFF, 200, 60, 20, 20}}) {
    FillBox(DISPLAY, 0, 0, 479, 479, 0x123456);
    ScreenWipe(c.Mode);
    EXPECT_EQ(GetPixel(MSCREEN, c.X, c.Y), c.Colour) << "mode " << c.Mode;
    if (c.FreeX >= 0) {
      EXPECT_EQ(GetPixel(MSCREEN, c.FreeX, c.FreeY), 0x123456u) << "mode " << c.Mode;
    }
  }
  // The white grid covers every line and every column of the picture.
  FillBox(DISPLAY, 0, 0, 479, 479, 0x123456);
  ScreenWipe(2);
  EXPECT_EQ(LitPixels(MSCREEN, 0x123456).Count, 0);
}

TEST_F(Drawing, ShakeEndsWithThePictureInPlaceAndItsSound) {
  FillBox(DISPLAY, 0, 0, 479, 479, 0xFF0000);
  Long start = ClockMs();
  ScreenWipe(15);
  // At least 1000 ms, 20 times 50, must pass.
  EXPECT_GE(ClockMs() - start, 20 * 50);
  EXPECT_EQ(MeswiTop, 301);  // back over the inside of the message frame
  // Every MSCREEN pixel ends red, so the picture is back without offset, and sound 3 is the only
  // one played.
  EXPECT_EQ(LitPixels(MSCREEN, 0xFF0000).Count, 480 * 480);
  EXPECT_EQ(Sounds(), std::vector<int>{3});
}

TEST_F(Drawing, AMissingPictureDrawsNothing) {
  ClearSurface(DISPLAY);
  // A picture number that does not exist gives an empty surface rather than an error.
  const Surface& missing = PictureImage(PictureFamily::EN, 999);
  EXPECT_TRUE(missing.Pixels.empty());
  DrawMaskedOrAnd(DISPLAY, 0, 0, 32, 32, missing, PictureMask(PictureFamily::EN, 999), 0, 0);
  EXPECT_EQ(LitPixels(DISPLAY, 0).Count, 480 * 480);
  // Drawing from the empty picture leaves DISPLAY all black and is not counted in OutOfSheetDraws.
  EXPECT_EQ(OutOfSheetDraws, 0);
}

}  // namespace
