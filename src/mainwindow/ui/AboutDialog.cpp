/*
 * Builds the about box in code: a white, fixed-size dialog with a card picture on the left and the
 * product name, release, notice and OK button on the right. The constructor does all the work,
 * down to the sound, so a caller only has to run the dialog. ShowAboutDialog does that and returns
 * once the box is closed.
 */
#include "mainwindow/ui/AboutDialog.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "appearance/SoundEvents.h"
#include "platform/Pictures.h"
#include "platform/qt/DialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {
// 6105 x 4080 twips.
constexpr int kWidth = 407;
// At 15 twips a pixel, 6105 / 15 = 407 and 4080 / 15 = 272.
constexpr int kHeight = 272;
}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "AboutDialog", QStringLiteral("About..."));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    // The palette is a changed copy, and children inherit it. Setting the text to black along with
    // the white background keeps the labels readable under a dark system theme.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    const GameCatalogue& data = app::catalogue();
    auto* lblName = new QLabel(data.ProdName(), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(15.75);
    big.setBold(true);
    lblName->setFont(big);

    auto* lblRelease = new QLabel(QStringLiteral("Oct 2005 Release"), this);
    lblRelease->setObjectName(QStringLiteral("lblRelease"));
    auto* lblNotice = new QLabel(
        QStringLiteral("%1 is a patience game of the seven-column family: five standard "
                       "games and any number of your own.\n\nThis program is free to play and "
                       "to pass on.")
            .arg(data.ProdName()),
        this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    // Without wrapping, each paragraph of the notice would ask for one long line, more than the
    // fixed width can give.
    lblNotice->setWordWrap(true);

    // Two aces fanned.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    Pictures& pictures = app::pictures();
    // Room for two cards of 71 by 96 with the second shifted by 24 both ways: 95 by 120 pixels.
    QPixmap fan(71 + 24, 96 + 24);
    // A new pixmap has undefined content, and the two corners that neither card covers would show
    // it.
    fan.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label. The second
        // card is drawn later and so lies on top.
        QPainter painter(&fan);
        painter.drawImage(0, 0, pictures.CardFace(14));
        painter.drawImage(24, 24, pictures.CardFace(1));
    }
    picture->setPixmap(fan);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The picture spans the three text rows; the stretch on column 1 and row 2 gives spare room to
    // the notice.
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(lblName, 0, 1);
    layout->addWidget(lblRelease, 1, 1);
    layout->addWidget(lblNotice, 2, 1, Qt::AlignTop);
    layout->addWidget(cmdOK, 3, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    app::sounds().About();
}

void ShowAboutDialog(QWidget* owner)
{
    // The dialog lives on the stack, and exec returns only when it closes, so nothing is left to
    // delete.
    AboutDialog dialog(owner);
    dialog.exec();
}
