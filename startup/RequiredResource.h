#pragma once

#include <string_view>

// The bytes of a resource the game cannot go on without (the word lists, the definitions).
// One that is missing or empty means a broken build: it is reported in the loading window's
// error form and the program ends, rather than playing with no words.
std::string_view RequiredResource(std::string_view type, int number);
