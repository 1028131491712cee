// FENNICK_TIME_SCALE: a demonstration and test setting that divides every wait.
#pragma once

// Reads the variable (a positive number, default 1) and hands it to the time layer;
// an unreadable or refused value leaves the waits as they are.
void ApplyTimeScaleFromEnvironment();
