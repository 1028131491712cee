// The `quarn` program's warning about conditions written as infix comparisons while
// conditions are scripts: once per condition text, on standard error, nothing else changed.
#pragma once

// Turns the warning on (for the rest of the process).
void InstallConditionWarning();
