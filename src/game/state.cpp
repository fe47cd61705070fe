/*
 * Defines the shared variables declared in the header and the three operations on them.
 * ResetGameState sets everything back to its program-start value, with EffectOrder as the identity
 * order. SetGameStartValues then fills the player records, the ship's hit box and the running
 * game. It reads FrameMs from Options(6), so the options must be loaded first. DumpGameState
 * writes every variable under its own name. For the shot, bullet and effect pools it writes only
 * the slots in use.
 */
#include "game/state.h"

#include "core/random.h"
#include "platform/dump.h"

Integer SceneNo;
Integer FrameCounter;
Integer FrameMs;
SpecArray<double, 0, 15> WorkDbl;
SpecArray<Integer, 0, 10> WorkInt;
SpecArray<Integer, 0, 15> Button;
SpecArray<Integer, 0, 15> ButtonPrev;

// Only the exact value 1 counts, so a button value above 1 is never fresh. Until RecordButtons
// copies this button, ButtonPrev keeps its old value, so a press stays fresh on every later pass.
bool FreshPress(Integer button) { return Button(button) == 1 && ButtonPrev(button) == 0; }

void RecordButtons(std::initializer_list<Integer> buttons) {
  // Only the listed buttons are copied. Each screen therefore records just the buttons it tests,
  // and the others keep their older previous state.
  for (Integer b : buttons) ButtonPrev(b) = Button(b);
}
SpecArray<Long, 0, 20> KeyState;

double PlayerX, PlayerY;
double PlayerDirX, PlayerDirY;
Integer PlayerTilt;
Integer PlayState;
Integer PlayerInvulnerable;
bool UnhurtRun;
double PlayerHitLeft, PlayerHitTop, PlayerHitRight, PlayerHitBottom;
Integer Shield;
Integer PowerLevel;
Integer ChargeCount;
Integer ChargeMax;
SpecArray<Integer, 0, 2> WeaponRate;
SpecArray<Integer, 0, 2> WeaponCooldown;
SpecArray<Integer, 0, 2> PlayerFx;
Integer SoundMute;
Integer PilotFace;
Integer ShownFace;
SpecArray<Integer, 0, 25> FaceCell;
SpecArray<std::string, 0, 25> MessageText;
SpecArray<PlayerRec, 0, 5> Players;
Integer CurPlayer;

Long Score;
Integer Lives;
Long ExtendCount;
Integer SparePoints;
Integer PracticeMode;
SpecArray<Integer, 0, 10> PlayStats;
Integer TerrainArea;
Integer Difficulty;
Integer Rank;
SpecArray<std::string, 0, 4> LevelNames;
SpecArray<Integer, 0, 20> Options;
SpecArray<Integer, 0, 1> MenuSel;
SpecArray<std::string, 0, 9> MenuText;

SpecArray<ShotRec, 0, 50> Shots;
SpecArray<EnemyShotRec, 0, 30> EnemyShots;
SpecArray<EffectRec, 0, 30> Effects;
SpecArray<Integer, 0, 30> EffectOrder;

void SetGameStartValues() {
  // Records 1 to 3 get their own number in every field: record 2 is ship 2, main shot 2 and so on
  // up to pilot 2.
  for (Integer p = 1; p <= 3; ++p) Players(p) = {p, p, p, p, p, p};
  // The EDIT MODE record: weapons of type 4 on a ship and with a pilot drawn at random.
  Players(4).ShipType = RandomInt(1, 3);
  // ChargeType 4 picks the last row of the charge-volley table, the kind 33 shot.
  Players(4).MainShot = Players(4).SubShot = Players(4).Missile = Players(4).ChargeType = 4;
  Players(4).Pilot = RandomInt(1, 3);
  // Offsets inside the ship's 32x32 cell: from 13 to 18 across and from 3 to 14 down.
  PlayerHitLeft = 13;
  PlayerHitTop = 3;
  PlayerHitRight = 18;
  PlayerHitBottom = 14;
  // FireWeapons counts ChargeCount up to this value while fire is held. Starting from 1 on the
  // press, a full charge takes 27 held passes.
  ChargeMax = 27;
  ExtendCount = 1;
  Lives = 3;
  Score = 0;
  PowerLevel = 0;
  Shield = 0;
  // Record 4 is the randomised EDIT MODE record, which stays current until another is chosen.
  CurPlayer = 4;
  // DrawEngineFlame draws only while PlayerFx(0) is 1, so with 23 the flame stays hidden until the
  // value is set to 1.
  PlayerFx(0) = 23;
  PlayerFx(1) = 26;
  Rank = 1;
  FrameMs = Options(6);
  // Only WorkDbl 0 to 10 are cleared. Entries 11 to 15 keep their values, including WorkDbl(15),
  // the flag FireWeapons raises at full charge.
  for (int i = 0; i <= 10; ++i) WorkDbl(i) = 0;
}

void ResetGameState() {
  SceneNo = SceneGame;
  FrameCounter = 0;
  FrameMs = 0;
  // Numeric and record arrays are value-reset with {}, and the string arrays are emptied with
  // Fill("").
  WorkDbl = {};
  WorkInt = {};
  Button = {};
  ButtonPrev = {};
  KeyState = {};
  PlayerX = PlayerY = PlayerDirX = PlayerDirY = 0;
  PlayerTilt = PlayState = PlayerInvulnerable = 0;
  UnhurtRun = false;
  PlayerHitLeft = PlayerHitTop = PlayerHitRight = PlayerHitBottom = 0;
  Shield = PowerLevel = ChargeCount = ChargeMax = 0;
  WeaponRate = {};
  WeaponCooldown = {};
  PlayerFx = {};
  SoundMute = PilotFace = ShownFace = 0;
  FaceCell = {};
  MessageText.Fill("");
  Players = {};
  CurPlayer = 0;
  Score = 0;
  Lives = 0;
  ExtendCount = 0;
  SparePoints = PracticeMode = 0;
  PlayStats = {};
  TerrainArea = Difficulty = Rank = 0;
  LevelNames.Fill("");
  Options = {};
  MenuSel = {};
  MenuText.Fill("");
  Shots = {};
  EnemyShots = {};
  Effects = {};
  // The identity order makes DrawEffects draw the effects in slot order, 0 to 30.
  for (int i = 0; i <= 30; ++i) EffectOrder(i) = static_cast<Integer>(i);
}

// Fields are written in declaration order. A Pool call takes one predicate that chooses which
// entries to write and one writer for the members of each chosen entry.
void DumpGameState(StateDump& d) {
  d.Field("SceneNo", SceneNo);
  d.Field("FrameCounter", FrameCounter);
  d.Field("FrameMs", FrameMs);
  d.Array("WorkDbl", WorkDbl);
  d.Array("WorkInt", WorkInt);
  d.Array("Button", Button);
  d.Array("ButtonPrev", ButtonPrev);
  d.Array("KeyState", KeyState);
  d.Field("PlayerX", PlayerX);
  d.Field("PlayerY", PlayerY);
  d.Field("PlayerDirX", PlayerDirX);
  d.Field("PlayerDirY", PlayerDirY);
  d.Field("PlayerTilt", PlayerTilt);
  d.Field("PlayState", PlayState);
  d.Field("PlayerInvulnerable", PlayerInvulnerable);
  d.Field("PlayerHitLeft", PlayerHitLeft);
  d.Field("PlayerHitTop", PlayerHitTop);
  d.Field("PlayerHitRight", PlayerHitRight);
  d.Field("PlayerHitBottom", PlayerHitBottom);
  d.Field("Shield", Shield);
  d.Field("PowerLevel", PowerLevel);
  d.Field("ChargeCount", ChargeCount);
  d.Field("ChargeMax", ChargeMax);
  d.Array("WeaponRate", WeaponRate);
  d.Array("WeaponCooldown", WeaponCooldown);
  d.Array("PlayerFx", PlayerFx);
  d.Field("SoundMute", SoundMute);
  d.Field("PilotFace", PilotFace);
  d.Field("ShownFace", ShownFace);
  d.Array("FaceCell", FaceCell);
  d.Array("MessageText", MessageText);
  // The predicate accepts every entry, so all six records appear, including records 0 and 5.
  d.Pool("Players", Players, [](const PlayerRec&) { return true; }, [](StateDump& s, const PlayerRec& p) {
    s.Member("ShipType", p.ShipType);
    s.Member("MainShot", p.MainShot);
    s.Member("SubShot", p.SubShot);
    s.Member("Missile", p.Missile);
    s.Member("ChargeType", p.ChargeType);
    s.Member("Pilot", p.Pilot);
  });
  d.Field("CurPlayer", CurPlayer);
  d.Field("Score", Score);
  d.Field("Lives", Lives);
  d.Field("ExtendCount", ExtendCount);
  d.Field("SparePoints", SparePoints);
  d.Field("PracticeMode", PracticeMode);
  d.Array("PlayStats", PlayStats);
  d.Field("TerrainArea", TerrainArea);
  d.Field("Difficulty", Difficulty);
  d.Field("Rank", Rank);
  d.Array("LevelNames", LevelNames);
  d.Array("Options", Options);
  d.Array("MenuSel", MenuSel);
  d.Array("MenuText", MenuText);
  // Only slots with InUse non-zero are written, so an empty pool writes no entries.
  d.Pool("Shots", Shots, [](const ShotRec& s) { return s.InUse != 0; }, [](StateDump& s, const ShotRec& r) {
    s.Member("PosX", r.PosX);
    s.Member("PosY", r.PosY);
    s.Member("Width", r.Width);
    s.Member("Height", r.Height);
    s.Member("VelX", r.VelX);
    s.Member("VelY", r.VelY);
    s.Member("HitLeft", r.HitLeft);
    s.Member("HitTop", r.HitTop);
    s.Member("HitRight", r.HitRight);
    s.Member("HitBottom", r.HitBottom);
    s.Member("Sheet", r.Sheet);
    s.Member("InUse", r.InUse);
    s.Member("Kind", r.Kind);
    s.Member("Damage", r.Damage);
    s.Member("Count", r.Count);
    s.Member("OriginX", r.OriginX);
    s.Member("OriginY", r.OriginY);
    s.Member("Target", r.Target);
    s.Member("HomingFrames", r.HomingFrames);
    s.Member("Locked", r.Locked);
    s.Member("Angle", r.Angle);
    s.Member("TurnRate", r.TurnRate);
    s.Member("FrameCol", r.FrameCol);
    s.Member("Pierce", r.Pierce);
    s.Member("FrameRow", r.FrameRow);
  });
  d.Pool("EnemyShots", EnemyShots, [](const EnemyShotRec& s) { return s.InUse != 0; },
         [](StateDump& s, const EnemyShotRec& r) {
           s.Member("PosX", r.PosX);
           s.Member("PosY", r.PosY);
           s.Member("Width", r.Width);
           s.Member("Height", r.Height);
           s.Member("HitLeft", r.HitLeft);
           s.Member("HitTop", r.HitTop);
           s.Member("HitRight", r.HitRight);
           s.Member("HitBottom", r.HitBottom);
           s.Member("VelX", r.VelX);
           s.Member("VelY", r.VelY);
           s.Member("Sheet", r.Sheet);
           s.Member("FrameCol", r.FrameCol);
           s.Member("InUse", r.InUse);
           s.Member("Pattern", r.Pattern);
           s.MemberArray("WorkI", r.WorkI);
           s.MemberArray("WorkD", r.WorkD);
           s.Member("Beam", r.Beam);
           s.Member("DirCode", r.DirCode);
           s.Member("BeamTime", r.BeamTime);
           s.Member("Destructible", r.Destructible);
         });
  d.Pool("Effects", Effects, [](const EffectRec& e) { return e.InUse != 0; }, [](StateDump& s, const EffectRec& r) {
    s.Member("PosX", r.PosX);
    s.Member("PosY", r.PosY);
    s.Member("VelX", r.VelX);
    s.Member("VelY", r.VelY);
    s.Member("Width", r.Width);
    s.Member("Height", r.Height);
    s.Member("Sheet", r.Sheet);
    s.MemberArray("WorkI", r.WorkI);
    s.MemberArray("WorkD", r.WorkD);
    s.Member("Kind", r.Kind);
    s.Member("InUse", r.InUse);
    s.Member("FrameCol", r.FrameCol);
    s.Member("FrameRow", r.FrameRow);
    s.Member("Depth", r.Depth);
  });
  d.Array("EffectOrder", EffectOrder);
}
