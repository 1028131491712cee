// What the pager asks of the terminal: its rows, and one key press.
#pragma once

// The rows of the terminal on standard output; 0 when there is none (no paging).
int PagerTerminalRows();
// One key press, without echo; false for q, Ctrl-C or the end of input.
bool PagerWaitGoOn();
