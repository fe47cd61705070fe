// The course select (scene 6) and the area select (scene 9): what is played, a course of areas or
// one area alone. Both lead to the prologue.
#pragma once

void RunCourseSelect();
void RunAreaSelect();
