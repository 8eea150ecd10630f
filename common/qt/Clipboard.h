#pragma once

#include <string>

// Replaces the clipboard's content with `text` as plain text; the program's CR LF line breaks
// become the desktop's own.
void SetClipboardText(const std::string& text);
