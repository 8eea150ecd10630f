#pragma once

// Bytes that the names and the values of the settings file read alike.

inline int IniHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

inline bool IsIniBlank(char c) {
    return c == ' ' || c == '\t';
}
