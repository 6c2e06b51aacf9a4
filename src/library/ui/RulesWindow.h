#pragma once
// The rules window: one game described in a fixed page of short labelled
// lines, composed once from the current definition when it loads. A small
// white tool window, centred on its owner; only one is open at a time.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QString>

class RulesWindow : public QDialog {
    Q_OBJECT
public:
    explicit RulesWindow(QWidget* owner);
    // The texts of the page, top to bottom (a value follows its caption
    // after a tab), for checks.
    QStringList PageTexts() const;

private:
    QList<int> m_lines;  // heights of the labelled lines, top to bottom
};

// Closes any open rules window, makes gName the current definition and
// opens the window for it (the command dispatcher's entry).
void ShowRulesDialog(QWidget* owner, const QString& gName);
// Installs the window as the one the program's rules requests open, owned
// by the given window.
void InstallRulesWindow(QWidget* owner);
