#pragma once
// Storage behind the settings store.
class ISettingsBackend {
public:
    virtual ~ISettingsBackend() = default;
};
