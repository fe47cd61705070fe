#pragma once
// Blocking screen transitions: 0 fade to black, 1 reveal DISPLAY row by row, 2 white grid,
// 10/11/12 the story picture frame, 15 shake. Pumps messages while it waits.
void ScreenWipe(int mode);
