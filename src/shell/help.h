// The ヘルプ menu's pages: how to play, and the name, version and rights of the game. How to play
// also opens by itself, once, over the title of a new installation.
#pragma once

enum class HelpPage { HowToPlay, About };

// Opens the page's window over the game, which waits while it is open.
void OpenHelp(HelpPage page);
// Called by the title once its picture is drawn: opens how to play unless the settings file says
// it was shown, and records that it was.
void OfferHelpOnFirstStart();
