#pragma once
// Root reads and writes whatever the modes of a file say, which hides the
// faults a player meets with a read-only folder or an unreadable file.
// While an OrdinaryUser lives, a test running as root has its file access
// checked as the user "nobody" (the file-system user of this thread only);
// the folder given, with all it holds, is handed to that user first. A test
// not running as root is an ordinary user already, and nothing changes.
#include <QString>

class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString& folder);
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool m_switched = false;
};
