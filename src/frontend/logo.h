// The logo screen (scene 15), the first screen after start-up: the three ships fly up while the
// VELTRA logo rises into place, a pause follows, then the title. Fire skips it.
#pragma once

void RunLogo();
