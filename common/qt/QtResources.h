#pragma once

#include "common/Resources.h"

// The data compiled into the executable: resource "TYPE" number N is the file ":/TYPE/N",
// stored uncompressed so that it is read in place.
class QtResources : public ResourceProvider {
public:
    std::optional<std::string_view> Find(std::string_view type, int number) override;
};
