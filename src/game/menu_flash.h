// The confirmation of a menu choice shared by the menu screens.
#pragma once

// Effect 10, then the chosen box (x1, y1)-(x2, y2) flashes 51 times in random colours 9..15 with a
// 10 ms pause each, shown on MSCREEN from DISPLAY.
void ConfirmMenuChoice(double x1, double y1, double x2, double y2);
