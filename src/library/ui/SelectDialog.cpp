/*
 * Lets the player pick a category, then a game, and starts it. The choice lives in file-level
 * variables that outlast the dialog, and an empty g_gameName means that no game is chosen. Load
 * fills the lists; ClickCategory rebuilds the tree and picks a node, ClickNode records the choice,
 * and layoutPanel switches the window between its two looks. The previews prepared in Load are
 * released by Play or by reject, whichever ends the dialog.
 */
#include "library/ui/SelectDialog.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "core/Definitions.h"
#include "library/SelectCatalog.h"
#include "library/SelectSettings.h"
#include "library/ui/LibraryIcons.h"
#include "appearance/SoundEvents.h"
#include "platform/Pictures.h"
#include "platform/PreviewArt.h"
#include "platform/SelectArt.h"
#include "platform/qt/DialogParts.h"
#include "stats/PlayerList.h"
#include "library/RulesAndHelp.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

using namespace selectart;

namespace {

// The dialog's state lives as long as the program.
QString g_category;
QString g_gameName;
// Key of the chosen node, cleared together with g_gameName when a node without a game is chosen.
QString g_entry;

// The key identifies a category or a tree node. The tag is set on tree nodes only and holds the
// game's name; an empty tag marks a node that cannot be played.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
const QColor kChosenCategory(200, 0, 0);
const QColor kGameName(200, 0, 0);
const QColor kFelt(24, 110, 56);

// The tree takes the upper part of its frame; the lower part shows the
// particulars, or a filler while no game is chosen.
const QRect kTreeUpper(kTree.x(), kTree.y(), kTree.width(), kTreeLower.y() - kTree.y() - 4);
// The panel is stacked from the top: the name takes 4 to 26, the picture 30 to 189, and the
// summary runs from 196 to 4 pixels above the bottom, since 196 plus the height less 200 is the
// height less 4.
const QRect kGameLabel(kPanel.x(), kPanel.y() + 4, kPanel.width(), 22);
const QRect kPreview(kPanel.x() + (kPanel.width() - 251) / 2, kPanel.y() + 30, 251, 159);
const QRect kSummary(kPanel.x() + 4, kPanel.y() + 196, kPanel.width() - 8, kPanel.height() - 200);

// The constructor passes empty images here; the real ones are set later by Load and layoutPanel.
QLabel* picture(QWidget* parent, const char* name, const QRect& place, const QImage& image)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

// A caption over a button plate of the background.
QPushButton* plateButton(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: none; color: #103818; font-weight: bold; }"
        "QPushButton:hover { color: #c80000; }"
        "QPushButton:focus { text-decoration: underline; }"));
    return button;
}

// A template so that the caller gets back its own view type and can go on setting it up.
template <typename View>
View* framed(View* view, const char* name, const QRect& place)
{
    view->setObjectName(QString::fromLatin1(name));
    view->setGeometry(place);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QListWidget* rowList(QWidget* parent, const char* name, const QRect& place)
{
    auto* list = framed(new QListWidget(parent), name, place);
    // Rows are broken into lines that fit, so nothing scrolls sideways.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // These lists only display text, so they take neither a selection nor the keyboard focus.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setIconSize(QSize(12, 12));
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    return list;
}

// The text broken into lines that fit the width at the font: between
// words, and a word wider than the width between letters.
QStringList wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; };
    QStringList lines;
    QString line;
    // Empty parts are skipped, so a run of spaces counts as one and a blank text gives no lines at
    // all.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(longer)) {
            line = longer;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line = word;
        // Cuts an overlong word from the front. If four equal letters fit, "abcdefghij" gives
        // "abcd" and "efgh", and "ij" stays in line so that the next word may join it. At least
        // one letter is taken each time, so the loop ends even when the width is too small for any
        // letter.
        while (!fits(line) && line.size() > 1) {
            qsizetype n = line.size() - 1;
            while (n > 1 && !fits(line.left(n))) --n;
            lines << line.left(n);
            line = line.mid(n);
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// A particulars row ("Date Played :18 Dec 2026 09:12:33") as it fits the
// width: whole when it does, else broken after its label, then as needed.
QString fitted(const QString& row, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(row) <= width) return row;
    // The first colon ends the label. Later ones, as in a time of day, belong to the value and
    // must not split it.
    const qsizetype colon = row.indexOf(QLatin1Char(':'));
    if (colon < 0) return wrapped(row, metrics, width).join(QLatin1Char('\n'));
    return (wrapped(row.left(colon + 1), metrics, width) + wrapped(row.mid(colon + 1), metrics, width))
        .join(QLatin1Char('\n'));
}

// What a row of the list needs beside its text: the icon and the margins.
int rowOverhead(QListWidget* list, const QIcon& icon)
{
    // Measures with a temporary row: the width the list wants for "x", less the width of the
    // letter itself. The list must be empty, because the column hint reflects the widest row;
    // fillFitted clears it first.
    const QString probe = QStringLiteral("x");
    auto* item = new QListWidgetItem(icon, probe, list);
    const int overhead = list->sizeHintForColumn(0) - list->fontMetrics().horizontalAdvance(probe);
    // Deleting an item also takes it out of its list.
    delete item;
    return overhead;
}

// Fills the list with the rows, each broken into lines that fit its width.
void fillFitted(QListWidget* list, const QStringList& rows, const QIcon& icon = QIcon())
{
    list->clear();
    const int room = list->width() - rowOverhead(list, icon);
    for (const QString& row : rows) new QListWidgetItem(icon, fitted(row, list->fontMetrics(), room), list);
}

int rowsHeight(const QListWidget* list)
{
    int height = 0;
    // The spacing lies on both sides of a row, hence twice for each.
    for (int i = 0; i < list->count(); ++i) height += list->sizeHintForRow(i) + 2 * list->spacing();
    return height;
}

}  // namespace

// These read the shared state without a dialog, so the last choice can still be asked for after
// the window has closed.
QString SelectDialog::SelCategory() { return g_category; }
QString SelectDialog::SelGameName() { return g_gameName; }
QString SelectDialog::SelEntry() { return g_entry; }

SelectDialog::SelectDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "SelectDialog", QStringLiteral("Select a Game"));
    setModal(true);
    setFixedSize(kWindowSize);

    // Siblings made later lie above earlier ones, so the pictures are created before the controls
    // that sit on them.
    imgMax = picture(this, "imgMax", QRect(QPoint(0, 0), kWindowSize), QImage());
    imgMin = picture(this, "imgMin", QRect(QPoint(0, 0), kWindowSize), QImage());
    PicBlank = picture(this, "PicBlank", kPanel, QImage());
    PicBlankSub = picture(this, "PicBlankSub", kTreeLower, QImage());

    auto* heading = new QLabel(QStringLiteral("Choose a category, then a game"), this);
    heading->setGeometry(12, 0, 400, 32);
    heading->setStyleSheet(QStringLiteral("color: #f0f8f0; font-weight: bold;"));

    lvMain = framed(new QListWidget(this), "lvMain", kCategories);
    lvMain->setIconSize(QSize(24, 24));
    lvMain->setWordWrap(true);
    lvMain->setSpacing(1);
    lvMain->setUniformItemSizes(true);
    lvMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    tvRight = framed(new QTreeWidget(this), "tvRight", kTreeUpper);
    tvRight->setHeaderHidden(true);
    tvRight->setIndentation(14);
    tvRight->setIconSize(QSize(16, 16));

    lvDet = rowList(this, "lvDet", kTreeLower);
    lbGame = new QLabel(this);
    lbGame->setObjectName(QStringLiteral("lbGame"));
    lbGame->setGeometry(kGameLabel);
    lbGame->setAlignment(Qt::AlignCenter);
    QFont bold = lbGame->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lbGame->setFont(bold);
    QPalette red = lbGame->palette();
    red.setColor(QPalette::WindowText, kGameName);
    lbGame->setPalette(red);
    PicPreview = picture(this, "PicPreview", kPreview, QImage());
    lvSub = rowList(this, "lvSub", kSummary);

    imcPlayer = new QComboBox(this);
    imcPlayer->setObjectName(QStringLiteral("imcPlayer"));
    imcPlayer->setToolTip(QStringLiteral("Select Player"));
    imcPlayer->setGeometry(kCategories.x(), kPlayButton.y(), 180, kPlayButton.height());

    lbPlay = plateButton(this, "lbPlay", "Play", kPlayButton);
    lbRules = plateButton(this, "lbRules", "Rules", kRulesButton);
    lbCancel = plateButton(this, "lbCancel", "Cancel", kCancelWithGame);
    lbPlay->setDefault(true);

    connect(lvMain, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClickCategory(item->data(kKeyRole).toString()); });
    // The keyboard moves through the categories as clicks do.
    connect(lvMain, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // ClickCategory itself changes the current row and so triggers this handler. It has
        // already set g_category by then, so the comparison stops the call from repeating.
        if (item && item->data(kKeyRole).toString() != g_category) ClickCategory(item->data(kKeyRole).toString());
    });
    connect(tvRight, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { ClickNode(node); });
    connect(tvRight, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        // Skips a node that is already chosen. A folder leaves g_entry empty, so its key differs
        // and it is handled.
        if (node && node->data(0, kKeyRole).toString() != g_entry) ClickNode(node);
    });
    connect(tvRight, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (!node->data(0, kTagRole).toString().isEmpty()) Play();
    });
    connect(lbPlay, &QPushButton::clicked, this, &SelectDialog::Play);
    connect(lbRules, &QPushButton::clicked, this, &SelectDialog::ShowRules);
    connect(lbCancel, &QPushButton::clicked, this, &SelectDialog::Cancel);
}

// Must run before exec. The previews are prepared first, and each way of closing the dialog
// releases them again.
void SelectDialog::Load()
{
    Pictures& pictures = app::pictures();
    pictures.PreparePreviews();
    imgMax->setPixmap(QPixmap::fromImage(pictures.SelectFull()));
    imgMin->setPixmap(QPixmap::fromImage(pictures.SelectEmpty()));
    fillPlayers();
    fillCategories();
    app::sounds().SelectDialog();
    layoutPanel();
}

void SelectDialog::fillPlayers()
{
    imcPlayer->clear();
    const QIcon icon = LibraryIcons::Icon(QStringLiteral("Player"));
    // Players are numbered from 1, not 0.
    for (int i = 1; i <= PlayerSettings::PlayerCount(); ++i) imcPlayer->addItem(icon, PlayerSettings::PlayerName(i));
    const int current = imcPlayer->findText(PlayerSettings::CurrentPlayer(), Qt::MatchExactly);
    // An unknown current player falls back to the first. With no players the box stays without a
    // choice, and Play then saves none.
    imcPlayer->setCurrentIndex(current >= 0 ? current : 0);
}

void SelectDialog::fillCategories()
{
    lvMain->clear();
    for (const SelectCatalog::Category& c : SelectCatalog::Categories()) {
        auto* item = new QListWidgetItem(LibraryIcons::Icon(c.key), c.caption, lvMain);
        item->setData(kKeyRole, c.key);
        // Sized so that twelve rows fit without scrolling. Were the frame 362 high, a row would
        // get (362 - 2) / 12 - 2 = 28, and with the spacing of 1 above and below, twelve rows take
        // 360.
        item->setSizeHint(QSize(kCategories.width() - 4, (kCategories.height() - 2) / 12 - 2));
    }
    QString key = SelectSettings::MainKey.Get();
    // A remembered key that no longer names a category has no caption and is replaced by "All".
    if (SelectCatalog::CategoryCaption(key).isEmpty()) key = QStringLiteral("All");
    ClickCategory(key);
}

void SelectDialog::ClickCategory(const QString& key)
{
    // Set before setCurrentItem below, whose change signal compares against it.
    g_category = key;
    for (int i = 0; i < lvMain->count(); ++i) {
        QListWidgetItem* item = lvMain->item(i);
        const bool chosen = item->data(kKeyRole).toString() == key;
        item->setForeground(chosen ? kChosenCategory : QColor(0, 0, 0));
        if (chosen) lvMain->setCurrentItem(item);
    }
    // Building the tree and setting its current item would otherwise run ClickNode through the
    // signals. It is called directly at the end instead, once the tree is complete.
    const QSignalBlocker quiet(tvRight);
    tvRight->clear();

    const QString remembered = SelectSettings::GetCategoryEntry(key);
    const QList<SelectCatalog::Node> nodes = SelectCatalog::Entries(key);
    // Finds parents by key, so a parent must come before its children in the list. A node whose
    // parent is not found here is placed at the top level.
    QHash<QString, QTreeWidgetItem*> byKey;
    QTreeWidgetItem* root = nullptr;
    QTreeWidgetItem* selected = nullptr;
    for (const SelectCatalog::Node& node : nodes) {
        QTreeWidgetItem* parent = byKey.value(node.parent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvRight);
        item->setText(0, node.text);
        item->setToolTip(0, node.text);
        item->setData(0, kKeyRole, node.key);
        item->setData(0, kTagRole, node.tag);
        item->setIcon(0, LibraryIcons::Icon(node.folder ? QStringLiteral("Folder") : QStringLiteral("Game")));
        byKey.insert(node.key, item);
        // The first node is the heading: bold except under "Save", and never matched against the
        // remembered entry.
        if (!root) {
            root = item;
            QFont font = item->font(0);
            font.setBold(key != QLatin1String("Save"));
            item->setFont(0, font);
        } else if (!selected && !remembered.isEmpty() && node.key == remembered) {
            selected = item;
        }
    }
    if (!root) return;
    // With more than the heading present, the remembered entry is chosen, or the heading if there
    // is none. With the heading alone there is no game to choose, so the choice is cleared.
    if (nodes.size() > 1) {
        tvRight->expandAll();
        if (!selected) selected = root;
        tvRight->setCurrentItem(selected);
        tvRight->scrollToItem(selected);
        ClickNode(selected);
    } else {
        tvRight->setCurrentItem(root);
        g_gameName.clear();
        g_entry.clear();
        layoutPanel();
    }
}

void SelectDialog::ClickNode(QTreeWidgetItem* node)
{
    if (!node) return;
    // Walks the whole tree so that the previously marked game gets its plain icon back. Nodes
    // without a tag are passed over and keep the folder icon.
    for (QTreeWidgetItemIterator it(tvRight); *it; ++it) {
        const bool chosen = *it == node && !(*it)->data(0, kTagRole).toString().isEmpty();
        if (!(*it)->data(0, kTagRole).toString().isEmpty())
            (*it)->setIcon(0, LibraryIcons::Icon(chosen ? QStringLiteral("Game1") : QStringLiteral("Game")));
    }
    g_gameName = node->data(0, kTagRole).toString();
    // A folder or heading clears the choice but is not saved, so the category still remembers its
    // last game.
    if (g_gameName.isEmpty()) {
        g_entry.clear();
        layoutPanel();
        return;
    }
    g_entry = node->data(0, kKeyRole).toString();
    SelectSettings::SaveCategoryEntry(g_category, g_entry);
    // Details is given the game's name, while RulesSummary and the Update_Pic call in layoutPanel
    // are not. Keep them in this order, with showDetails before layoutPanel.
    showDetails(g_entry);
    layoutPanel();
}

void SelectDialog::showDetails(const QString& entryKey)
{
    fillFitted(lvDet, SelectCatalog::Details(g_category, entryKey, g_gameName),
               LibraryIcons::Icon(QStringLiteral("Bullet")));
    fillFitted(lvSub, SelectCatalog::RulesSummary());
    // The particulars take as much of the tree's frame as their lines need.
    const int height = qBound(kTreeLower.height(), rowsHeight(lvDet) + 2, kTree.height() / 2);
    // The height is held between that of kTreeLower and half the tree's frame. QRect's bottom is
    // the last row inside, hence the + 1: for a frame from 40 with height 300, bottom is 339, and
    // a list 100 high starts at 240. The tree above then gets 240 - 4 - 40 = 196.
    lvDet->setGeometry(kTreeLower.x(), kTree.bottom() + 1 - height, kTreeLower.width(), height);
    tvRight->setGeometry(kTree.x(), kTree.y(), kTree.width(), lvDet->y() - 4 - kTree.y());
}

// Shows one of two sets of widgets according to g_gameName. Call it after every change of that
// name, or the panel and the buttons show the wrong state.
void SelectDialog::layoutPanel()
{
    const bool withGame = !g_gameName.isEmpty();
    if (withGame) {
        lbGame->setText(g_gameName);
        // The picture starts as plain felt, and the current definition then draws on it.
        QImage preview(kPreview.size(), QImage::Format_RGB32);
        preview.fill(kFelt);
        app::definitions().Update_Pic(preview);
        PicPreview->setPixmap(QPixmap::fromImage(preview));
    } else {
        // Takes back the room that showDetails may have given to longer particulars.
        tvRight->setGeometry(kTreeUpper);
        PicBlank->setPixmap(QPixmap::fromImage(app::pictures().SelectBlank()));
        PicBlankSub->setPixmap(QPixmap::fromImage(app::pictures().SelectBlankSub()));
    }
    for (QWidget* w : {static_cast<QWidget*>(lbGame), static_cast<QWidget*>(PicPreview),
                       static_cast<QWidget*>(lvSub), static_cast<QWidget*>(lvDet),
                       static_cast<QWidget*>(imgMax), static_cast<QWidget*>(lbPlay),
                       static_cast<QWidget*>(lbRules)})
        w->setVisible(withGame);
    for (QWidget* w : {imgMin, PicBlank, PicBlankSub}) w->setVisible(!withGame);
    lbCancel->move(withGame ? kCancelWithGame.topLeft() : kCancelWithoutGame.topLeft());
    // The backgrounds lie under everything else.
    imgMax->lower();
    // Lowered last, so it ends up beneath imgMax; only one of the two is visible at a time.
    imgMin->lower();
}

void SelectDialog::Play()
{
    // Needed although the button is hidden without a game, because Play can also be reached by
    // other calls.
    if (g_gameName.isEmpty()) return;
    hide();
    // Released here because this path ends in accept and does not pass through reject.
    app::pictures().ReleasePreviews();
    const QString player = imcPlayer->currentText();
    // The player is saved before the game is started, so the new choice is already in place by
    // then.
    if (!player.isEmpty()) PlayerSettings::CurPlayer.Save(player);
    // A copy, so that the category saved after the game has started is the one chosen here, even
    // if g_category changes meanwhile.
    const QString category = g_category;
    SelectCatalog::Play(category, g_entry, g_gameName);
    SelectSettings::MainKey.Save(category);
    accept();
}

void SelectDialog::ShowRules()
{
    if (!g_gameName.isEmpty()) RulesAndHelp::ShowRules(g_gameName, true);
}

void SelectDialog::Cancel() { reject(); }

// Escape and the title bar's close button arrive here as well as Cancel, so the previews are
// released in those cases too.
void SelectDialog::reject()
{
    app::pictures().ReleasePreviews();
    QDialog::reject();
}

// The dialog lives only for this call, while the choice stays readable through the static getters.
void ShowSelectDialog(QWidget* owner)
{
    SelectDialog dialog(owner);
    dialog.Load();
    dialog.exec();
}
