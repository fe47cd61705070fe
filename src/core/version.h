// The program's version, the project version CMake was given (for --version, the replay header
// and the help dialog).
#pragma once

extern const char* const VersionText;
