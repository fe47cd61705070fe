// The one way out of the program from any depth (quit, closing the window, the runner's frame
// limit): thrown, and caught by the entry point.
#pragma once

struct ProgramExit {
  int Code = 0;
};
