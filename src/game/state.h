// The shared state every screen reads and writes: the main loop's selectors, the scratch arrays,
// the logical buttons, the player and running game, the options and the three small pools.
#pragma once
#include <initializer_list>
#include <string>

#include "core/numeric.h"

class StateDump;

// Main loop. SceneNo selects the screen of the scene table; the numbers are the saved meaning
// of each screen, so they are named here once.
enum SceneId : Integer {
  SceneGame = 0,
  SceneTitle = 1,
  ScenePlayerSelect = 2,
  SceneGameOver = 4,
  ScenePause = 5,
  SceneCourseSelect = 6,
  SceneOptions = 7,
  SceneAreaSelect = 9,
  ScenePrologue = 10,
  SceneFinalStory = 11,
  SceneEnding = 12,
  SceneCredits = 13,
  SceneLogo = 15,
  SceneInfo = 16,
};
extern Integer SceneNo;
extern Integer FrameCounter;  // 0..255, +1 every pass
extern Integer FrameMs;       // target length of one pass in ms

// Scratch values of the screens; WorkDbl(0) is always the current screen's step.
extern SpecArray<double, 0, 15> WorkDbl;
extern SpecArray<Integer, 0, 10> WorkInt;
// Play's fixed uses of two scratch values: while AreaClockHalt() is non-zero the area clock stands
// still (a boss fight, or the ship gone after a clear); ScreenFlash() counts frames drawn white.
inline double& AreaClockHalt() { return WorkDbl(6); }
inline double& ScreenFlash() { return WorkDbl(7); }

// Logical buttons: 2 down, 4 left, 6 right, 8 up, 10 fire, 11 pause.
extern SpecArray<Integer, 0, 15> Button;
extern SpecArray<Integer, 0, 15> ButtonPrev;
// A fresh press: the button is down now and was not down when the buttons were last recorded.
bool FreshPress(Integer button);
// Records the buttons' present state as their previous one.
void RecordButtons(std::initializer_list<Integer> buttons);
// Raw key flags: 0 fire key code, 3 pause key code, 5 S, 7 H, 8 W, 9 P, 11 function-key request.
extern SpecArray<Long, 0, 20> KeyState;

// Player ship.
extern double PlayerX, PlayerY;
extern double PlayerDirX, PlayerDirY;
extern Integer PlayerTilt;
extern Integer PlayState;
extern Integer PlayerInvulnerable;
// The runner's unhurt ship (--unhurt): bullets, contact and scenery pass it by, and nothing of the
// run is saved, so a run can reach any fight without touching the player's files.
extern bool UnhurtRun;
// Whether bullets, contact and scenery can hurt the ship now.
inline bool ShipCanBeHurt() { return PlayerInvulnerable == 0 && !UnhurtRun; }
extern double PlayerHitLeft, PlayerHitTop, PlayerHitRight, PlayerHitBottom;
extern Integer Shield;
extern Integer PowerLevel;
extern Integer ChargeCount;
extern Integer ChargeMax;
extern SpecArray<Integer, 0, 2> WeaponRate;
extern SpecArray<Integer, 0, 2> WeaponCooldown;
extern SpecArray<Integer, 0, 2> PlayerFx;
extern Integer SoundMute;
extern Integer PilotFace;
extern Integer ShownFace;
// The pilot's face icon column and quip line for each cue 0..25, filled when an area starts.
extern SpecArray<Integer, 0, 25> FaceCell;
extern SpecArray<std::string, 0, 25> MessageText;

struct PlayerRec {
  Integer ShipType;
  Integer MainShot;
  Integer SubShot;
  Integer Missile;
  Integer ChargeType;
  Integer Pilot;
};
extern SpecArray<PlayerRec, 0, 5> Players;
extern Integer CurPlayer;

// Running game.
extern Long Score;
extern Integer Lives;
extern Long ExtendCount;
extern Integer SparePoints;
extern Integer PracticeMode;
extern SpecArray<Integer, 0, 10> PlayStats;
extern Integer TerrainArea;
extern Integer Difficulty;  // 0 EXPERT, 1 HARD, 2 NORMAL, 3 EASY, 4 BEGINNER/PRACTICE
extern Integer Rank;        // 0 rank A (strongest) .. 2 rank C
extern SpecArray<std::string, 0, 4> LevelNames;

// Saved settings (data.dat): 0 difficulty, 1..5 menu switches (0 on), 6 FrameMs, 7..15 clear records,
// 16 screen mode (1 window), 18/19 joystick fire/pause button, 20 ships per game.
extern SpecArray<Integer, 0, 20> Options;

// Menu cursors: 0 the current menu's cursor, 1 the continue service chosen (0 none, 1 ships and
// credits, 2 full power, 3 shield).
extern SpecArray<Integer, 0, 1> MenuSel;
// The texts of the title's menu and the options screen's rows.
extern SpecArray<std::string, 0, 9> MenuText;

// The player's shots.
struct ShotRec {
  double PosX, PosY;
  Integer Width, Height;
  double VelX, VelY;
  double HitLeft, HitTop;
  Integer HitRight, HitBottom;
  Integer Sheet;
  Integer InUse;
  Integer Kind;
  Integer Damage;
  Integer Count;
  Integer OriginX;
  Integer OriginY;
  Integer Target;
  Integer HomingFrames;
  Integer Locked;
  double Angle;
  double TurnRate;
  Integer FrameCol;
  Integer Pierce;
  Integer FrameRow;
};

// The enemies' bullets.
struct EnemyShotRec {
  double PosX, PosY;
  Integer Width, Height;
  double HitLeft, HitTop;
  Integer HitRight, HitBottom;
  double VelX, VelY;
  Integer Sheet;
  Integer FrameCol;
  Integer InUse;
  Integer Pattern;
  SpecArray<Integer, 0, 15> WorkI;
  SpecArray<double, 0, 15> WorkD;
  Integer Beam;
  Integer DirCode;
  Integer BeamTime;
  Integer Destructible;
};

// Explosions, items and captions.
struct EffectRec {
  double PosX, PosY, VelX, VelY;
  Integer Width, Height;
  Integer Sheet;
  SpecArray<Integer, 0, 9> WorkI;
  SpecArray<double, 0, 9> WorkD;
  Integer Kind;
  Integer InUse;
  Integer FrameCol, FrameRow;
  Integer Depth;
};

extern SpecArray<ShotRec, 0, 50> Shots;
extern SpecArray<EnemyShotRec, 0, 30> EnemyShots;
extern SpecArray<EffectRec, 0, 30> Effects;
extern SpecArray<Integer, 0, 30> EffectOrder;

// The values the start-up data loader gives the player records, the ship's hit box and the running
// game before any game starts; FrameMs comes from Options(6).
void SetGameStartValues();

// Restores every variable above to its value at program start.
void ResetGameState();
void DumpGameState(StateDump& dump);
