#pragma once

#include <string>

// `text` with every occurrence of `find` replaced by `replacement`, left to right without
// overlaps. An empty `find`, or a text that is empty or only blanks, leaves the text as it is.
std::string sChangeCaractere(const std::string& text, const std::string& find,
                             const std::string& replacement);
