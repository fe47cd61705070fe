#include "core/version.h"

// VELTRA_VERSION comes from the project's version in CMakeLists.txt, given to this file alone.
const char* const VersionText = VELTRA_VERSION;
