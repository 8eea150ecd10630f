/*
 * Cuts a viewed or owned text at CR LF once, storing offsets only, then serves each element as a
 * view into that one buffer.
 */
#include "common/TextLines.h"

TextLines TextLines::View(std::string_view data) {
    TextLines lines;
    lines.view_ = data;
    lines.Split();
    return lines;
}

TextLines TextLines::Own(std::string data) {
    TextLines lines;
    lines.owned_ = std::move(data);
    lines.Split();
    return lines;
}

void TextLines::Split() {
    const std::string_view text = Text();
    starts_.clear();
    starts_.push_back(0);
    for (std::size_t pos = text.find("\r\n"); pos != std::string_view::npos;
         pos = text.find("\r\n", pos + 2)) {
        starts_.push_back(static_cast<std::uint32_t>(pos + 2));
    }
    // The sentinel sits two past the end, as if a CR LF followed, so element i always spans
    // starts_[i] to starts_[i+1] − 2. For "ab\r\ncd" the offsets are 0, 4, 8, giving "ab" and
    // "cd"; an empty text gives one empty element.
    starts_.push_back(static_cast<std::uint32_t>(text.size() + 2));
}

std::string_view TextLines::operator[](std::size_t index) const {
    // An index past the last element reads as an empty view rather than failing.
    if (index >= size()) return {};
    return Text().substr(starts_[index], starts_[index + 1] - 2 - starts_[index]);
}
