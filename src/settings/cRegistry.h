/*
 * Keeps a pointer to the given backend, null by default, without deleting it.
 */
#pragma once
// The settings store.
class ISettingsBackend;
class cRegistry {
public:
    explicit cRegistry(ISettingsBackend* backend = nullptr) : m_backend(backend) {}
private:
    ISettingsBackend* m_backend;
};
