// The program's version, from the build (the project's version in CMakeLists.txt).
#pragma once

inline constexpr const char* VersionText = VELTRA_VERSION;
