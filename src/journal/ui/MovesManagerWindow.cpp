/*
 * Shows the state of a MovesManagerLogic object and passes the player's actions to it. Slider,
 * buttons, list clicks and both timers go through handle, which calls one method of the logic and
 * then Sync, and Sync copies the resulting state back to the controls. The window decides nothing
 * about moves itself; it keeps only the row it last highlighted, to know which one to restyle.
 * Controls and timers must exist and the logic must be loaded before the first Sync.
 */
#include "journal/ui/MovesManagerWindow.h"

#include "core/App.h"
#include "journal/Journal.h"
#include "platform/qt/DialogFlags.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;
// 7560 / 15 = 504 pixels; the width stays the same whether the list is shown or hidden.
constexpr int kWidth = 7560 / kTwipsPerPixel;
// The window's heights in twips include its title bar.
constexpr int kTitleBar = 26;
const QColor kDarkRed(128, 0, 0);
const QColor kGrey(150, 150, 150);
const QColor kDarkBlue(0, 0, 128);

QPushButton* arrowButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // 375 / 15 gives a square of 25 pixels.
    button->setFixedSize(375 / kTwipsPerPixel, 375 / kTwipsPerPixel);
    button->setAutoDefault(false);
    return button;
}

QToolButton* pictureButton(QStyle::StandardPixmap picture, const QString& tip, const char* name,
                           QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(tip);
    // 495 / 15 by 375 / 15 makes 33 by 25 pixels, as high as the arrow buttons.
    button->setFixedSize(495 / kTwipsPerPixel, 375 / kTwipsPerPixel);
    return button;
}

QLabel* blueLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kDarkBlue);
    label->setPalette(palette);
    return label;
}

}  // namespace

MovesManagerWindow::MovesManagerWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("MovesManagerWindow"));
    setWindowTitle(QStringLiteral("Moves Manager"));
    SetFixedDialogFlags(this);
    buildControls();

    // Both timers are created stopped. Sync starts and stops them as the logic asks, so a tick
    // that ends the replay also stops its own timer.
    m_tmrReplay = new QTimer(this);
    m_tmrReplay->setObjectName(QStringLiteral("tmrReplay"));
    m_tmrReplay->setInterval(50);
    m_tmrMove = new QTimer(this);
    m_tmrMove->setObjectName(QStringLiteral("tmrMove"));
    m_tmrMove->setInterval(300);
    connect(m_tmrReplay, &QTimer::timeout, this, [this] { handle([this] { m_logic.ReplayTick(); }); });
    connect(m_tmrMove, &QTimer::timeout, this, [this] { handle([this] { m_logic.MoveTick(); }); });

    // The order matters: the rows come from the loaded logic, and Sync can highlight a row only
    // once the list holds it.
    m_logic.Load();
    fillList();
    Sync();
}

void MovesManagerWindow::buildControls()
{
    auto* quick = new QGroupBox(QStringLiteral("Quick Move"), this);
    m_cmdBack = arrowButton(QStringLiteral("<"), "cmdBack", quick);
    m_slider = new QSlider(Qt::Horizontal, quick);
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_slider->setMinimumWidth(3435 / kTwipsPerPixel);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_cmdForward = arrowButton(QStringLiteral(">"), "cmdForward", quick);
    auto* quickRow = new QHBoxLayout(quick);
    quickRow->addWidget(m_cmdBack);
    quickRow->addWidget(m_slider, 1);
    quickRow->addWidget(m_cmdForward);

    auto* replay = new QGroupBox(QStringLiteral("Replay"), this);
    m_cmdReplayBack = pictureButton(QStyle::SP_MediaSeekBackward, QStringLiteral("Replay Back"),
                                    "cmdReplayBack", replay);
    m_cmdReplayStop = pictureButton(QStyle::SP_MediaStop, QStringLiteral("Replay Stop"), "cmdReplayStop",
                                    replay);
    m_cmdReplayForward = pictureButton(QStyle::SP_MediaSeekForward, QStringLiteral("Replay Forward"),
                                       "cmdReplayForward", replay);
    auto* replayRow = new QHBoxLayout(replay);
    replayRow->addWidget(m_cmdReplayBack);
    replayRow->addWidget(m_cmdReplayStop);
    replayRow->addWidget(m_cmdReplayForward);

    // Created without a text on purpose: the first Sync then finds a different caption and so sets
    // the list's visibility and the window's height.
    m_cmdMore = new QPushButton(this);
    m_cmdMore->setObjectName(QStringLiteral("cmdMore"));
    m_cmdMore->setAutoDefault(false);
    m_cmdMore->setFixedWidth(855 / kTwipsPerPixel + 10);

    auto* top = new QHBoxLayout;
    top->addWidget(quick, 1);
    top->addWidget(replay);
    top->addWidget(m_cmdMore, 0, Qt::AlignVCenter);

    // Holds the list and the labels below it, so that hiding this one widget collapses the whole
    // lower part.
    m_lower = new QWidget(this);
    m_list = new QTreeWidget(m_lower);
    m_list->setObjectName(QStringLiteral("lvQuick"));
    m_list->setHeaderLabels({QStringLiteral("Moves"), QStringLiteral("Source"), QStringLiteral("Destination"),
                             QStringLiteral("Cards")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selected row is the current position's: keep its dark red readable.
    QPalette listPalette = m_list->palette();
    // Both groups are set so that the selected row keeps its colours when the window loses the
    // focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        listPalette.setColor(group, QPalette::Highlight, QColor(220, 220, 235));
        listPalette.setColor(group, QPalette::HighlightedText, kDarkRed);
    }
    m_list->setPalette(listPalette);
    // Lets the last column keep the width of 50 set below instead of growing to the list's edge.
    m_list->header()->setStretchLastSection(false);
    m_list->setColumnWidth(0, 70);
    m_list->setColumnWidth(1, 170);
    m_list->setColumnWidth(2, 170);
    m_list->setColumnWidth(3, 50);
    auto* label1 = new QLabel(QStringLiteral("Click on an entry to go to that position."), m_lower);
    label1->setObjectName(QStringLiteral("Label1"));
    m_lbText1 = blueLabel("lbText1", m_lower);
    m_lbText2 = blueLabel("lbText2", m_lower);
    m_lbText3 = blueLabel("lbText3", m_lower);
    auto* counts = new QHBoxLayout;
    counts->addStretch();
    counts->addWidget(m_lbText2);
    counts->addSpacing(24);
    counts->addWidget(m_lbText3);
    auto* lower = new QVBoxLayout(m_lower);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(m_list, 1);
    lower->addWidget(label1);
    lower->addWidget(m_lbText1);
    lower->addLayout(counts);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->addLayout(top);
    layout->addWidget(m_lower, 1);

    // Runs on every change of value, by mouse or keyboard. Sync blocks the slider's signals while
    // it sets the value itself, so this handler is not entered again from there.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { handle([this, value] { m_logic.Scroll(value); }); });
    connect(m_cmdBack, &QPushButton::clicked, this, [this] { handle([this] { m_logic.StepBack(); }); });
    connect(m_cmdForward, &QPushButton::clicked, this, [this] { handle([this] { m_logic.StepForward(); }); });
    connect(m_cmdReplayBack, &QToolButton::clicked, this, [this] { handle([this] { m_logic.ReplayBack(); }); });
    connect(m_cmdReplayStop, &QToolButton::clicked, this, [this] { handle([this] { m_logic.ReplayStop(); }); });
    connect(m_cmdReplayForward, &QToolButton::clicked, this,
            [this] { handle([this] { m_logic.ReplayForward(); }); });
    connect(m_cmdMore, &QPushButton::clicked, this, [this] { handle([this] { m_logic.ToggleMore(); }); });
    // The click signal is used, not a change of the current item, because Sync changes the current
    // item itself and would otherwise trigger a jump. The index can be passed on as it is, since
    // fillList adds the items in the order of the logic's rows.
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int row = m_list->indexOfTopLevelItem(item);
        handle([this, row] { m_logic.ClickRow(row); });
    });
}

void MovesManagerWindow::fillList()
{
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(m_logic.Rows().size());
    for (const MovesManagerRow& row : m_logic.Rows()) {
        auto* item = new QTreeWidgetItem({row.moves, row.source, row.destination, row.cards});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    m_list->addTopLevelItems(items);
    // Styling looks the items up in the list, so it must wait until they have been added.
    for (int row = 0; row < items.size(); ++row) styleRow(row, false);
    // Means that no row is highlighted yet; the next Sync then applies the highlight afresh.
    m_shownHighlight = -1;
}

void MovesManagerWindow::styleRow(int row, bool highlighted)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    // An index outside the list, such as -1, has no item and is ignored, so Sync may pass the
    // highlighted row on without checking it.
    if (!item) return;
    const bool grey = m_logic.Rows().value(row).grey;
    // The highlight wins over grey: a grey row turns dark red and bold while it is the current
    // position, and goes back to grey when the highlight leaves it.
    const QColor colour = highlighted ? kDarkRed : grey ? kGrey : QColor(Qt::black);
    QFont font = m_list->font();
    font.setBold(highlighted);
    for (int column = 0; column < m_list->columnCount(); ++column) {
        item->setForeground(column, colour);
        item->setFont(column, font);
    }
}

// Safe to repeat: the list, the height and the timers are touched only where they differ from the
// logic's state, while the plain properties are simply set again.
void MovesManagerWindow::Sync()
{
    {
        // Without the blocker, setting the range or the value would emit valueChanged, and its
        // handler would call Scroll and then Sync again in the middle of this update.
        const QSignalBlocker blocker(m_slider);
        // The range comes first because the slider clamps its value to it: with an old maximum of
        // 5, a new value of 8 would end up as 5.
        m_slider->setRange(0, m_logic.SliderMax());
        m_slider->setValue(m_logic.SliderValue());
    }
    m_slider->setEnabled(m_logic.SliderEnabled());
    m_cmdBack->setEnabled(m_logic.BackEnabled());
    m_cmdForward->setEnabled(m_logic.ForwardEnabled());
    m_cmdReplayBack->setEnabled(m_logic.ReplayBackEnabled());
    m_cmdReplayForward->setEnabled(m_logic.ReplayForwardEnabled());
    m_cmdReplayStop->setEnabled(m_logic.ReplayStopEnabled());
    m_lbText1->setText(m_logic.Text1());
    m_lbText2->setText(m_logic.Text2());
    m_lbText3->setText(m_logic.Text3());
    setWindowTitle(m_logic.Caption());

    const int highlight = m_logic.HighlightedRow();
    // At most two rows are restyled per change. When the highlight goes from row 3 to row 4, row 3
    // gets its plain style back and row 4 becomes bold and dark red.
    if (highlight != m_shownHighlight) {
        if (m_shownHighlight >= 0) styleRow(m_shownHighlight, false);
        styleRow(highlight, true);
        m_shownHighlight = highlight;
        if (QTreeWidgetItem* item = m_list->topLevelItem(highlight)) m_list->scrollToItem(item);
    }
    // Only the current position's row is selected, also after a refused click.
    if (QTreeWidgetItem* item = m_list->topLevelItem(highlight); item && m_list->currentItem() != item)
        m_list->setCurrentItem(item);

    // The caption doubles as the record of the expanded state, so the size is worked out again
    // only when the button's text changes. A new state of the logic must therefore come with a new
    // caption.
    if (m_cmdMore->text() != m_logic.MoreCaption()) {
        m_cmdMore->setText(m_logic.MoreCaption());
        // Visibility has to be set before the layout is activated, because a hidden widget does
        // not count towards the minimum height read below.
        m_lower->setVisible(m_logic.Expanded());
        layout()->activate();
        // For a logic height of 6000 twips this gives 6000 / 15 - 26 = 374 pixels, raised to the
        // layout's minimum if the controls need more.
        const int height = std::max(m_logic.Height() / kTwipsPerPixel - kTitleBar,
                                    layout()->minimumSize().height());
        setFixedSize(kWidth, height);
    }

    // Compared first because starting a running QTimer begins its interval again: other actions
    // that call Sync would keep putting off the next tick.
    if (m_logic.ReplayTimerOn() != m_tmrReplay->isActive()) {
        if (m_logic.ReplayTimerOn()) m_tmrReplay->start();
        else m_tmrReplay->stop();
    }
    if (m_logic.MoveTimerOn() != m_tmrMove->isActive()) {
        if (m_logic.MoveTimerOn()) m_tmrMove->start();
        else m_tmrMove->stop();
    }
}

void ShowMovesManager(QWidget* owner)
{
    // Tested before the window is built, so with an empty journal nothing is loaded and nothing
    // appears.
    if (app::journal().GetTransTop() < 1) return;
    MovesManagerWindow dialog(owner);
    dialog.exec();
}
