// The texts of the story as they are written in assets/story (see the README there), and the
// pages of the help window.
#pragma once

extern const char* const PrologueText;
extern const char* const FinalStoryText;
extern const char* const EndingText;
extern const char* const HintsText;
extern const char* const CreditsText;
extern const char* const QuipsText;
extern const char* const HelpText;
