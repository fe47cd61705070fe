// The pilots' remarks: the line and face of each event slot by pilot, area and course slot, and the
// HUD's quip line.
#include <string>

#include "game/hud.h"
#include "game/state.h"
#include "platform/screens.h"
#include "stages/state.h"
#include "stages/timeline.h"
#include "story/quips.h"
#include "story/story_test.h"

namespace {

class Quips : public StoryTest {
 protected:
  // The area and course slot are set first because SetupQuips chooses its lines by them.
  void Setup(int pilot, int area, int courseSlot) {
    AreaId = static_cast<Integer>(area);
    CourseSlot = static_cast<Integer>(courseSlot);
    SetupQuips(static_cast<Integer>(pilot));
  }
  // Pixels of the quip line that are not black.
  int QuipPixels() const {
    int n = 0;
    // The quip line is a 280 x 17 block of DISPLAY, with x from 50 to 329 and y from 445 to 461.
    for (int y = 445; y < 462; ++y)
      for (int x = 50; x < 330; ++x) n += GetPixel(DISPLAY, x, y) != 0;
    return n;
  }
};

TEST_F(Quips, EachSlotHasThePilotsLineAndFaceForTheAreaAndCourseSlot) {
  // The same pilot and area can give different lines by course slot: for pilot 1 in area 3, slot
  // 20 differs between course slots 1 and 4.
  const struct {
    int Pilot, Area, CourseSlot, Slot;
    const char* Line;
    int Face;
  } cases[] = {
      {1, 3, 1, 0, "ショウ・エゼナブルでる！！", 1},
      {1, 2, 1, 0, "宇宙はいつ来ても、いい所だ。", 0},
      {1, 4, 2, 0, "ここに来ると、三年前の事を思い出す・・", 1},
      {1, 5, 3, 0, "ムッ！これが地球の重力か！！", 2},
      {1, 7, 5, 0, "ここが、決勝戦の会場か。", 1},
      {1, 3, 1, 20, "よし、次だ！", 0},
      {1, 3, 4, 20, "次でラストか・・・", 3},
      {1, 7, 5, 20, "優勝か・・", 0},
      {1, 1, 2, 1, "うぎゃぁ～～～～～～～～～～！！！！！！！", 5},
      {1, 8, 6, 21, "ええい！、コイツは化け物か！？", 4},
      {1, 8, 6, 20, "よし、今度こそ奴を倒した。", 0},
      {1, 9, 6, 6, "あれが、メインコンピュータか。", 2},
      {1, 10, 6, 23, "脱出用の船か！？", 4},
      {2, 2, 1, 0, "始まるのね。ワクワクするわ♪", 3},
      {2, 1, 1, 0, "熱い～～～身体が熱いわ～～～～～", 4},
      {2, 7, 5, 0, "ここで最後ね。", 3},
      {2, 3, 4, 20, "次で最後ね。", 0},
      {2, 6, 5, 20, "やった～優勝だわ♪", 0},
      {2, 5, 2, 20, "快感♪", 4},
      {2, 10, 6, 12, "いくわよ～～～～～～～", 1},
      {2, 10, 6, 17, "来ないで！", 1},
      {2, 8, 6, 21, "Ｏｈ！ＮＯ～～～～", 9},
      {3, 5, 1, 0, "地球に戻ってきたぜ！！", 0},
      {3, 7, 5, 0, "ここが最後のエリアか。", 3},
      {3, 3, 4, 20, "次をクリアすれば優勝だぜ。", 0},
      {3, 7, 5, 20, "ハハハハハ、優勝だぜ～～～～～～～", 3},
      {3, 5, 1, 5, "チャージショットがパワ－アップしたぜ！", 3},
      {3, 8, 6, 21, "クソ！しぶとい野朗だ！", 2},
      {3, 10, 6, 20, "姫様、礼金はたっぷりもらいますぜ。", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    Setup(c.Pilot, c.Area, c.CourseSlot);
    EXPECT_EQ(MessageText(c.Slot), c.Line);
    EXPECT_EQ(FaceCell(c.Slot), c.Face);
  }
}

TEST_F(Quips, EveryAreaGivesEveryPilotALineForEachCommonSlot) {
  for (int pilot = 1; pilot <= 3; ++pilot)
    for (int area = 1; area <= 10; ++area) {
      // Areas up to 7 are tried at course slot 2, and areas 8 to 10 at 6.
      Setup(pilot, area, area <= 7 ? 2 : 6);
      for (int slot = 0; slot <= 20; ++slot) EXPECT_FALSE(MessageText(slot).empty()) << pilot << " " << area << " " << slot;
      // Slots 10 and 12 have the same faces for every pilot and area.
      EXPECT_EQ(FaceCell(10), 2);
      EXPECT_EQ(FaceCell(12), 1);
    }
  // Anyone else leaves the lines as they are.
  MessageText(0) = "unchanged";
  // Pilot numbers outside 1 to 3 leave the slot as it was.
  SetupQuips(0);
  SetupQuips(4);
  EXPECT_EQ(MessageText(0), "unchanged");
}

TEST_F(Quips, AnAreaStartSetsThemForThePilotOfThePlayer) {
  StartGameAtArea(4, 3, 2);
  EXPECT_EQ(MessageText(0), "隕石ごときで、俺をとめられないぜ！");
  // A face of 99 is past the last slot the HUD shows, so no face is shown after the start.
  EXPECT_EQ(PilotFace, 99);
}

TEST_F(Quips, TheHudShowsSlotsUpToTwentyFiveOnlyAndNothingWithTheLinesOff) {
  Setup(1, 8, 6);
  Players(CurPlayer).Pilot = 1;
  const struct {
    int Face, LinesOption;
    bool Shown;
  } cases[] = {{22, 0, true}, {25, 0, true}, {26, 0, false}, {99, 0, false}, {22, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Face);
    Options(2) = static_cast<Integer>(c.LinesOption);
    // Slot 25 is given text so that the face-25 case has something to draw.
    MessageText(25) = "２５";
    PilotFace = static_cast<Integer>(c.Face);
    // Clearing the display first means every lit pixel comes from this DrawHud.
    ClearSurface(DISPLAY);
    DrawHud();
    // ShownFace follows PilotFace even when the line itself is not drawn.
    EXPECT_EQ(ShownFace, c.Face);
    EXPECT_EQ(QuipPixels() > 0, c.Shown);
  }
}

}  // namespace
