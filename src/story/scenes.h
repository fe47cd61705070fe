// The story screens, one step per frame while their scene is current: the prologue (scene 10), the
// story before the final area (11), the ending (12), the credits (13) and the hint screen (16).
// `route` is the final area of the course minus 8.
#pragma once
#include "core/numeric.h"

void RunPrologue(Integer& pilot);
void RunFinalStory(Integer& pilot, Integer route);
void RunEnding(Integer& pilot, Integer route);
void RunCredits(Integer& pilot, Integer route);
// The number of cards of the credits roll.
int CreditsCardCount();
void RunInfoScreen(Integer& difficulty, Integer& pilot, Integer& finalArea);
// The step of the hint the hint screen shows; 0 for EASY and PRACTICE, which have none.
int HintFor(Integer difficulty, Integer pilot, Integer finalArea);

// The runner's --scene: a game of this player record, final area 8 + route and difficulty, at the
// point where the story scene `scene` (10, 11, 12, 13 or 16) begins.
void StartStoryScene(Integer scene, Integer player, Integer route, Integer difficulty);
