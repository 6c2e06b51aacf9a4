/*
 * Builds the parts that small dialogs have in common: the window setup, a row of buttons and an
 * icon with a drawn fallback.
 */
#include "platform/qt/DialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace dialogparts {

void SetUpFixed(QDialog& dialog, const char* objectName, const QString& caption)
{
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(caption);
    // This replaces all earlier window flags. CustomizeWindowHint switches off the default title
    // bar hints, so only those listed here appear.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
}

// The buttons belong to the dialog at once, but the row has no parent: the caller must add it to a
// layout and connect the buttons.
QHBoxLayout* OkCancelRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without this, Cancel would become the default button whenever it has the focus, and Enter
    // would press it instead of OK.
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(ok);
    return row;
}

QIcon ThemeIcon(const char* name, QColor fallback)
{
    QPixmap disc(16, 16);
    disc.fill(Qt::transparent);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fallback.darker(150));
    p.setBrush(fallback);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    // Painting must end before the pixmap is copied into the icon.
    p.end();
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon(disc));
}

}  // namespace dialogparts
