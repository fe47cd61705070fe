// The title screen (scene 1): a scrolling background, the ranking of the current difficulty, the
// rights notice and the 2 x 2 menu START, PRACTICE, OPTION and END with a ship as the cursor.
#pragma once

void RunTitleScreen();
