#pragma once
// The about box: the product name and version, the release and a notice.
#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // Raises the "About" sound.
    explicit AboutDialog(QWidget* owner = nullptr);
};

// Opens the about box modally, owned by the given window.
void ShowAboutDialog(QWidget* owner);
