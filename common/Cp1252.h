#pragma once

#include <string>
#include <string_view>

// The text resources are Windows-1252 bytes; the program works in UTF-8. Bytes 0x80..0x9F
// are not Latin-1 control characters there (0x92 is the apostrophe ’), hence a real table.
std::string Cp1252ToUtf8(std::string_view bytes);
