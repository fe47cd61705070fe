// Everything drawn over the world: the shield and charge gauge round the ship, then the score line,
// face and quip, power icons, charge bar, title card, clear messages, "GAME OVER" and "PAUSE".
#pragma once

void DrawShieldAndGauge();
void DrawHud();
