// Start-up and the whole shared state.
#pragma once

class StateDump;

// Every shared variable of every subsystem back to its value before start-up.
void ResetAllState();
// Everything the start-up sequence sets before the first pass, without the window: the main
// window's load, the saved data, the display mode.
void StartUp();
void DumpAllState(StateDump& dump);
