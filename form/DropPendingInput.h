#pragma once

// Delivers every event that waits, except the mouse clicks, key presses, wheel turns and
// touches among them, which are dropped. Called when a handler that held the window returns:
// what the user did meanwhile was done to a window that showed it took no input, and must not
// start more work now. Paint, close and every other event is kept, so a close asked for
// meanwhile ends the program now.
void DropPendingInput();
