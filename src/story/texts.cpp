// The story texts of assets/story, compiled in so that a story screen can never lose its words.
#include "story/texts.h"

const char* const PrologueText =
#include "story/prologue.inc"
    ;
const char* const FinalStoryText =
#include "story/final_story.inc"
    ;
const char* const EndingText =
#include "story/ending.inc"
    ;
const char* const HintsText =
#include "story/hints.inc"
    ;
const char* const CreditsText =
#include "story/credits.inc"
    ;
const char* const QuipsText =
#include "story/quips.inc"
    ;
const char* const HelpText =
#include "story/help.inc"
    ;
