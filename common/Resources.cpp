/*
 * Forwards every lookup to the installed provider; with none installed, every resource is absent.
 */
#include "common/Resources.h"

namespace {
ResourceProvider* current = nullptr;
}

void SetResourceProvider(ResourceProvider* provider) {
    current = provider;
}

std::optional<std::string_view> LoadResource(std::string_view type, int number) {
    if (!current) return std::nullopt;
    return current->Find(type, number);
}
