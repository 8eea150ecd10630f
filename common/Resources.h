#pragma once

#include <optional>
#include <string_view>

// The program's embedded data, found by type name and number ("DICTIONNAIRE2A12", 102).
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    // The bytes of the resource, valid for the provider's lifetime; nothing when absent.
    virtual std::optional<std::string_view> Find(std::string_view type, int number) = 0;
};

// The provider in use (not owned); without one every resource is absent.
void SetResourceProvider(ResourceProvider* provider);
std::optional<std::string_view> LoadResource(std::string_view type, int number);
