#pragma once
// One window per user: the first start listens on a local socket named for
// this user and this home; a later start hands its game file (or nothing)
// to that window and ends. A socket left behind by a crash is taken over.
#include <QObject>
#include <QString>

class QLocalServer;

class SingleWindow : public QObject {
    Q_OBJECT
public:
    explicit SingleWindow(QObject* parent = nullptr);
    ~SingleWindow() override;

    // The socket's name: the user's id and a digest of the folders that
    // hold the settings and the games, so that two homes never meet.
    static QString ServerName();

    // A later start: hands the file (may be empty) to the running window.
    // True when a window took it; false when none answers.
    static bool HandOver(const QString& file);

    // The first start: listens for later ones. False when it cannot (the
    // program then runs on alone).
    bool Listen();

signals:
    // A later start handed this file over (empty: it named none).
    void FileHanded(const QString& file);

private:
    void takeConnection();

    QLocalServer* m_server = nullptr;
};
