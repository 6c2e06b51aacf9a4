/*
 * Watches for a won game and shows it in a modal dialog whose opening and closing also run the
 * finishing steps. InstallFinishDialog hooks the win signal, ShowFinishDialog builds the dialog,
 * and Load fills it from the composed summary before running the opening steps. However it closes,
 * unload hands the save path to the closing steps, and two flags keep that to one run per loaded
 * dialog. A toolbar key that asks for a next step is stored first and acted on once the dialog is
 * gone.
 */
#include "mainwindow/ui/FinishDialog.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "mainwindow/FinishSteps.h"
#include "mainwindow/FinishSettings.h"
#include "library/ui/SelectDialog.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "platform/ITableSurface.h"
#include "platform/qt/DialogParts.h"
#include "stats/ui/GameStatisticsWindow.h"
#include "stats/ui/HighScoresWindow.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QValueAxis>

namespace {

constexpr int kTwipsPerPixel = 15;
// Integer division drops any remainder: px(330) is 22, px(5895) is 393.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
QRect twipRect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

// The key goes to ToolbarClick; the image is the key of the owner's button whose icon is borrowed,
// so the two may differ.
struct ToolButton {
    const char* caption;
    const char* key;
    const char* image;
};
// "Close" shows the picture of "History".
constexpr ToolButton kButtons[] = {
    {"New Game", "New", "New"},
    {"Select Game", "Select", "Select"},
    {"Restart Game", "Restart", "Restart"},
    {"Statistics", "GameStat", "GameStat"},
    {"High Score", "HighScore", "HighScore"},
    {"Close", "Close", "History"},
};

// The picture the owner's toolbar shows for an image key; none when the
// owner has no such button.
QIcon ownerImage(const QWidget* owner, const QString& key)
{
    if (!owner) return QIcon();
    // The name must match the one MainCommands::buildToolbar gives its actions, "Toolbar1." and
    // the key.
    if (const auto* button = owner->findChild<QAction*>(QStringLiteral("Toolbar1.") + key))
        return button->icon();
    return QIcon();
}

}  // namespace

FinishDialog::FinishDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "FinishDialog", QStringLiteral("Congrats"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(twipRect(120, 0, 5895, 4095));
    QFont frameFont(QStringLiteral("Tahoma"));
    frameFont.setPointSizeF(9.75);
    frameFont.setBold(true);
    m_frame->setFont(frameFont);
    // The frame's bold type is for its caption only.
    QFont plain = font();
    plain.setBold(false);
    QFont small = plain;
    small.setPointSizeF(plain.pointSizeF() * 0.8);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    // The set passes to the series, the series to the chart and the chart to the view, so m_values
    // is a borrowed pointer that lives as long as chFin. The three zeros hold the places that Load
    // replaces by index.
    m_values = new QBarSet(QString());
    m_values->setColor(QColor(0, 96, 160));
    *m_values << 0 << 0 << 0;
    auto* series = new QBarSeries;
    series->append(m_values);
    chart->addSeries(series);
    auto* labels = new QBarCategoryAxis;
    labels->append({QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")});
    labels->setLabelsFont(small);
    chart->addAxis(labels, Qt::AlignBottom);
    // An axis can be attached only after the series and the axis have both been added to the
    // chart.
    series->attachAxis(labels);
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%d"));
    values->setLabelsFont(small);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chFin = new QChartView(chart, m_frame);
    chFin->setObjectName(QStringLiteral("chFin"));
    chFin->setRenderHint(QPainter::Antialiasing);
    chFin->setGeometry(twipRect(120, 360, 3375, 2175));

    ListView1 = new QListWidget(m_frame);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // Children inherit the frame's font, so each widget with text in the frame is given the plain
    // one itself.
    ListView1->setFont(plain);
    ListView1->setGeometry(twipRect(3600, 600, 2175, 1455));
    ListView1->setSelectionMode(QAbstractItemView::NoSelection);

    chkFav = new QCheckBox(QStringLiteral("Add this Game to Favorites"), m_frame);
    chkFav->setObjectName(QStringLiteral("chkFav"));
    chkFav->setFont(plain);
    chkFav->move(px(240), px(2640));
    chkFav->adjustSize();
    connect(chkFav, &QCheckBox::clicked, this, &FinishDialog::chkFavClicked);

    chkSave = new QCheckBox(QStringLiteral("Save this Game"), m_frame);
    chkSave->setObjectName(QStringLiteral("chkSave"));
    chkSave->setFont(plain);
    chkSave->move(px(240), px(3120));
    chkSave->adjustSize();
    connect(chkSave, &QCheckBox::clicked, this, &FinishDialog::chkSaveClicked);

    txtSave = new QLineEdit(m_frame);
    txtSave->setObjectName(QStringLiteral("txtSave"));
    txtSave->setFont(plain);
    // Read-only: the path changes through Load and Browse, not by typing.
    txtSave->setReadOnly(true);
    txtSave->setGeometry(twipRect(240, 3480, 4335, 330));

    cmdBrowse = new QPushButton(QStringLiteral("Browse"), m_frame);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setFont(plain);
    cmdBrowse->setGeometry(twipRect(4680, 3480, 975, 330));
    // A push button in a dialog is an auto-default one unless told otherwise, and Enter could then
    // open the folder picker.
    cmdBrowse->setAutoDefault(false);
    connect(cmdBrowse, &QPushButton::clicked, this, &FinishDialog::Browse);

    // Comes after the frame is placed, since the toolbar's position is taken from the frame's
    // right edge.
    buildToolbar();
}

FinishDialog::~FinishDialog()
{
    // Taken down without closing (the program ends): the steps still run.
    if (m_loaded && !m_unloaded && app::IsCreated()) unload();
}

void FinishDialog::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(16, 16));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Toolbar1->setFont(small);
    // The frame starts at 8 and is 393 wide, so right() is 400 and left is 403; the toolbar gets
    // 496 - 403 - 1 = 92 pixels of width.
    const int left = m_frame->geometry().right() + 3;
    Toolbar1->setGeometry(left, px(120), kWidth - left - 1, kHeight - px(120) - 4);
    for (const ToolButton& b : kButtons) {
        QAction* action = Toolbar1->addAction(QString::fromLatin1(b.caption));
        const QString key = QString::fromLatin1(b.key);
        action->setObjectName(QStringLiteral("Toolbar1.") + key);
        action->setData(key);
        connect(action, &QAction::triggered, this, [this, key] { ToolbarClick(key); });
    }
}

void FinishDialog::Load()
{
    // The summary is composed before LoadSteps runs, so it shows the game as it stood before those
    // steps.
    const FinishSteps::Summary summary = FinishSteps::Compose();
    m_frame->setTitle(summary.frameCaption);
    for (const ToolButton& b : kButtons)
        if (auto* action = Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1.") + QLatin1String(b.key)))
            action->setIcon(ownerImage(parentWidget(), QString::fromLatin1(b.image)));
    ListView1->clear();
    ListView1->addItems(summary.lines);
    m_values->replace(0, summary.chartScore);
    m_values->replace(1, summary.chartMoves);
    m_values->replace(2, summary.chartTime);
    if (auto* axis = qobject_cast<QValueAxis*>(chFin->chart()->axes(Qt::Vertical).value(0))) {
        // The tallest bar sets the top, but never below 10, so three zeros still give a usable
        // axis. Values of 52, 95 and 130 give 0 to 130, which applyNiceNumbers then fits to round
        // ticks.
        const int top = qMax(10, qMax(summary.chartScore, qMax(summary.chartMoves, summary.chartTime)));
        axis->setRange(0, top);
        axis->applyNiceNumbers();
    }
    // setChecked does not emit clicked, so filling the boxes writes nothing back to the settings.
    // For the same reason enableSavePath has to be called here by hand.
    chkFav->setChecked(FinishSettings::AddtoFav.Get() != 0);
    const bool save = FinishSettings::SaveFile.Get() != 0;
    chkSave->setChecked(save);
    enableSavePath(save);
    txtSave->setText(FinishSteps::DefaultSavePath());
    // Set before the opening steps run: from here on the closing steps are owed, even if the
    // dialog is closed while LoadSteps is still at work.
    m_loaded = true;
    FinishSteps::LoadSteps();
}

QString FinishDialog::SavePath() const
{
    return txtSave->text();
}

void FinishDialog::chkFavClicked(bool checked)
{
    // Saved at the click, not at closing, so the choice is also the starting state of the next
    // dialog.
    FinishSettings::AddtoFav.Save(checked ? 1 : 0);
}

void FinishDialog::chkSaveClicked(bool checked)
{
    FinishSettings::SaveFile.Save(checked ? 1 : 0);
    enableSavePath(checked);
}

void FinishDialog::enableSavePath(bool enable)
{
    txtSave->setEnabled(enable);
    cmdBrowse->setEnabled(enable);
}

void FinishDialog::Browse()
{
    // The picker starts at the catalogue's saved folder, not at the folder of the path now shown.
    // An empty answer or a folder that does not exist leaves that path as it was.
    const QString folder = app::prompts().PickFolder(QStringLiteral("Save Folder"), app::catalogue().SavedFolder());
    if (!folder.isEmpty() && app::fileSystem().FolderExists(folder)) txtSave->setText(FinishSteps::SavePathIn(folder));
}

void FinishDialog::ToolbarClick(const QString& key)
{
    // The two statistics windows open over this dialog and leave it open. Other keys close it
    // through reject(), which leads to done(); "Close" leaves m_afterClose empty, so nothing
    // follows.
    if (key == QLatin1String("GameStat")) {
        ShowGameStatDialog(this);
    } else if (key == QLatin1String("HighScore")) {
        ShowHighScoreDialog(this);
    } else {
        if (key != QLatin1String("Close")) m_afterClose = key;
        reject();
    }
}

void FinishDialog::done(int result)
{
    // Accepting, rejecting, Escape and the title bar's close button all arrive here. The steps run
    // before the base class hides the dialog and ends exec().
    if (m_loaded && !m_unloaded) unload();
    QDialog::done(result);
}

void FinishDialog::unload()
{
    // Set before the steps, so a second close during them, or the destructor later, does not run
    // them again.
    m_unloaded = true;
    FinishSteps::UnloadSteps(txtSave->text());
}

void ShowFinishDialog(QWidget* owner)
{
    QString next;
    {
        // The inner block destroys the dialog before the next step starts, so the key is copied
        // out first.
        FinishDialog dialog(owner);
        dialog.Load();
        dialog.exec();
        next = dialog.AfterClose();
    }
    if (next == QLatin1String("Select"))
        ShowSelectDialog(owner);
    else if (!next.isEmpty())
        FinishSteps::AfterClose(next);
}

void InstallFinishDialog(QWidget* owner)
{
    QPointer<QWidget> window(owner);
    // The connection ends with the owner; without an owner it lasts as long as the game object.
    QObject* context = owner ? static_cast<QObject*>(owner) : &app::game();
    QObject::connect(&app::game(), &Game::Won, context, [window] {
        // The win is found inside the winning move (and inside the automatic
        // moves and the journal group around it). The dialog, which clears
        // the table and may deal the next game, opens once all of that has
        // returned and the last card has been seen arriving; the clock stops
        // at once.
        app::game().StopClock();
        // The timer hangs on the application, so it still fires if the window has gone. The
        // guarded pointer is then null and the dialog opens without an owner.
        QTimer::singleShot(0, qApp, [window] {
            if (!app::IsCreated()) return;
            app::surface().AfterAnimations([window] { ShowFinishDialog(window); });
        });
    });
}
