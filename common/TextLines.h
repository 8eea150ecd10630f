#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text cut at CR LF into numbered elements, kept as one buffer with offsets. Like a
// split at the separator: n separators give n + 1 elements, the last one possibly empty.
class TextLines {
public:
    TextLines() = default;
    // Refers to `data`, which must outlive the object (resource data lives for the whole run).
    static TextLines View(std::string_view data);
    // Keeps its own copy of `data`.
    static TextLines Own(std::string data);

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t index) const;

private:
    void Split();
    std::string_view Text() const { return owned_.empty() ? view_ : std::string_view(owned_); }

    std::string owned_;
    std::string_view view_;
    // Start of each element, then the start the element after the last one would have.
    std::vector<std::uint32_t> starts_;
};
