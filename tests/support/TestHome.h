#pragma once
// A private HOME with its own XDG folders for one test program, so that no
// test reads or writes a real player's settings, games or scores.
#include <QTemporaryDir>

class TestHome {
public:
    TestHome();
    QString path() const { return m_dir.path(); }
    // Empties the home again (settings, data and documents), for tests that
    // need a first run inside one program.
    void Wipe();
private:
    QTemporaryDir m_dir;
};
