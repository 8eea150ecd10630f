#pragma once

// The mouse pointer over the whole program: the hourglass or the ordinary arrow. The windows
// switch it without pairing the calls, while Qt stacks override pointers; this keeps at most one.
void ShowBusyPointer(bool busy);
bool BusyPointerShown();
