#pragma once
// The file-system service.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
};
