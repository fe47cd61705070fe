// The options screen (scene 7): nine rows over a scrolling background that set the difficulty,
// the ships per game, the frame time, music, sound, story and the two joystick buttons.
#pragma once

void RunOptionsScreen();
