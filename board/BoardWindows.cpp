/*
 * Board() builds the board windows on its first call and returns the same ones on every later
 * call.
 */
#include "board/BoardWindows.h"

BoardWindows& Board() {
    static BoardWindows windows;
    return windows;
}
