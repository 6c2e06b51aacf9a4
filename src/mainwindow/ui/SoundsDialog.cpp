/*
 * Shows the sound events as a tree and lets a wave file be set for each of them. The tree is built
 * from kGroups; event nodes carry a key, while the root and the groups carry none, and an empty
 * key is how the handlers recognise them. Text1 links the steps: nodeChosen puts the stored file
 * there, browse replaces it with a file not yet stored, and play and apply read it. Storing goes
 * through SetSound, in apply and remove, after which the node's picture is renewed.
 */
#include "mainwindow/ui/SoundsDialog.h"

#include "core/App.h"
#include "appearance/SoundEvents.h"
#include "platform/IPrompts.h"
#include "platform/qt/DialogParts.h"

#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <iterator>

namespace {

constexpr int kKeyRole = Qt::UserRole;

// The caption is what the tree shows; the key is what GetSound and SetSound are called with. A
// caption can be reworded freely, but a changed key no longer finds the sound stored under the old
// one.
struct Event {
    const char* caption;
    const char* key;
};

struct Group {
    const char* caption;
    // An initializer_list doesn't own its elements. The braces in kGroups give them the lifetime
    // of that table; a Group filled from a temporary list would be left pointing at nothing.
    std::initializer_list<Event> events;
};

// The order here is the order in the tree, for groups and for the events within them.
const Group kGroups[] = {
    {"Game",
     {{"Select Dialog", "Select"}, {"Start", "Start"}, {"Move Card", "Move"}, {"Undo", "Undo"}, {"Redo", "Redo"},
      {"AutoPlay", "AutoPlay"}, {"Pause Game", "Pause"}, {"Close Game", "Close"}, {"Win", "Win"}}},
    {"Favorites", {{"Add to Favorites", "AddFav"}, {"Organize Favorites", "OrgFav"}}},
    {"Pending List", {{"Move to Pending List", "AddPend"}, {"Organize Pending List", "OrgPend"}}},
    {"Statistics",
     {{"Game Statistics", "GameStat"}, {"Session Statistics", "SessionStat"}, {"High Score", "HighScore"},
      {"Log Statistics", "LogStat"}}},
    {"Customize",
     {{"Toolbar", "Toolbar"}, {"Sounds", "Sounds"}, {"Animation", "Animation"}, {"Background", "Background"},
      {"Deck", "Deck"}}},
    {"Tools",
     {{"Players", "Players"}, {"AutoSave", "AutoSave"}, {"Hot Games", "Hot"}, {"Game History", "History"},
      {"Options", "Options"}}},
    {"Help", {{"Rules", "Rules"}, {"Contents", "Contents"}, {"About", "About"}}},
};

// The pictures of the tree's nodes.
enum class Picture { Root, Group, SoundSet, NoSound };

// The enum value is the index into the array, so both must keep the same order. The icons are made
// on the first call and then shared, which also delays them until the application object exists,
// as pixmaps need.
const QIcon& picture(Picture which)
{
    static const QIcon icons[] = {
        dialogparts::ThemeIcon("preferences-desktop-sound", QColor(90, 120, 200)),
        dialogparts::ThemeIcon("folder-sound", QColor(220, 180, 80)),
        dialogparts::ThemeIcon("audio-volume-high", QColor(60, 170, 80)),
        dialogparts::ThemeIcon("audio-volume-muted", QColor(170, 170, 170)),
    };
    return icons[int(which)];
}

// All buttons share one row and one size, so only x differs. At 66 pixels wide, the starts 7, 79,
// 151 and 223 leave gaps of 6.
QPushButton* button(QWidget* parent, const char* name, const char* caption, int x)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setGeometry(x, 382, 66, 25);
    return b;
}

}  // namespace

SoundsDialog::SoundsDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "SoundsDialog", QStringLiteral("Sounds"));
    setFixedSize(kWidth, kHeight);

    tvSound = new QTreeWidget(this);
    tvSound->setObjectName(QStringLiteral("tvSound"));
    tvSound->setHeaderHidden(true);
    tvSound->setGeometry(7, 7, 355, 336);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    Text1->setGeometry(7, 350, 354, 25);

    cmdRemove = button(this, "cmdRemove", "Remove", 7);
    cmdPlay = button(this, "cmdPlay", "Play", 79);
    cmdApply = button(this, "cmdApply", "Apply", 151);
    cmdBrowse = button(this, "cmdBrowse", "Browse", 223);
    cmdClose = button(this, "cmdClose", "Close", 296);
    cmdClose->setDefault(true);  // Escape closes the dialog too

    // The signal also passes the previous node, which the lambda leaves out.
    connect(tvSound, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { nodeChosen(node); });
    connect(cmdBrowse, &QPushButton::clicked, this, &SoundsDialog::browse);
    connect(cmdApply, &QPushButton::clicked, this, &SoundsDialog::apply);
    connect(cmdPlay, &QPushButton::clicked, this, &SoundsDialog::play);
    connect(cmdRemove, &QPushButton::clicked, this, &SoundsDialog::remove);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    fillTree();
    // The buttons start disabled. For cmdApply this is the step that counts, since nodeChosen
    // doesn't set it.
    cmdApply->setEnabled(false);
    cmdPlay->setEnabled(false);
    cmdRemove->setEnabled(false);
    QTreeWidgetItem* root = tvSound->topLevelItem(0);
    root->setExpanded(true);
    tvSound->setCurrentItem(root);
    // Called directly as well, because setCurrentItem emits no signal if the root is already
    // current. It needs the text field and the buttons, so they must have been created by now.
    nodeChosen(root);
    app::sounds().Sounds();
}

// A node without stored data yields an invalid variant, which turns into an empty string; a null
// node gives the same answer.
QString SoundsDialog::EventKey(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kKeyRole).toString() : QString();
}

void SoundsDialog::fillTree()
{
    tvSound->clear();
    auto* root = new QTreeWidgetItem(tvSound, QStringList{QStringLiteral("Sound Schemes")});
    root->setIcon(0, picture(Picture::Root));
    for (const Group& group : kGroups) {
        auto* g = new QTreeWidgetItem(root, QStringList{QString::fromLatin1(group.caption)});
        g->setIcon(0, picture(Picture::Group));
        for (const Event& event : group.events) {
            auto* e = new QTreeWidgetItem(g, QStringList{QString::fromLatin1(event.caption)});
            // The key must be in place before showSoundPicture, which looks the sound up by it.
            e->setData(0, kKeyRole, QString::fromLatin1(event.key));
            showSoundPicture(e);
        }
    }
}

void SoundsDialog::showSoundPicture(QTreeWidgetItem* node)
{
    node->setIcon(0, app::sounds().GetSound(EventKey(node)).isEmpty() ? picture(Picture::NoSound) : picture(Picture::SoundSet));
}

QString SoundsDialog::selectedKey() const { return EventKey(tvSound->currentItem()); }

// For a node without a key the field is emptied and browsing, playing and removing are disabled.
// For an event, browsing is always possible, while playing and removing need a stored file.
void SoundsDialog::nodeChosen(QTreeWidgetItem* node)
{
    const QString key = EventKey(node);
    if (key.isEmpty()) {
        Text1->clear();
        cmdBrowse->setEnabled(false);
        cmdPlay->setEnabled(false);
        cmdRemove->setEnabled(false);
        return;
    }
    const QString file = app::sounds().GetSound(key);
    Text1->setText(file);
    cmdPlay->setEnabled(!file.isEmpty());
    cmdRemove->setEnabled(!file.isEmpty());
    cmdBrowse->setEnabled(true);
}

void SoundsDialog::browse()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Sound Files (*.wav)|*.wav");
    const QString chosen = app::prompts().OpenFile(request);
    // An empty answer or a path that is no existing file leaves the field and the buttons as they
    // were.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return;
    Text1->setText(chosen);
    // Nothing is stored yet: the file can be heard and applied, but choosing another node replaces
    // it in the field.
    cmdApply->setEnabled(true);
    cmdPlay->setEnabled(true);
}

void SoundsDialog::apply()
{
    const QString key = selectedKey();
    const QString file = Text1->text();
    // The file is looked for again, as it may have gone since it was chosen. Apply is disabled
    // afterwards whether or not anything was stored.
    if (!key.isEmpty() && !file.isEmpty() && QFileInfo(file).isFile()) {
        app::sounds().SetSound(key, file);
        showSoundPicture(tvSound->currentItem());
    }
    cmdApply->setEnabled(false);
}

// Plays what the field shows rather than what is stored, so a file can be heard before it is
// applied.
void SoundsDialog::play() { app::sounds().Play(Text1->text()); }

void SoundsDialog::remove()
{
    const QString key = selectedKey();
    if (key.isEmpty())
        return;
    Text1->clear();
    // An empty file name stands for no sound; showSoundPicture then finds it empty and shows the
    // muted picture.
    app::sounds().SetSound(key, QString());
    showSoundPicture(tvSound->currentItem());
    cmdRemove->setEnabled(false);
    cmdPlay->setEnabled(false);
}

// The constructor has already done the loading, so only the modal loop is left to run.
void ShowSoundsDialog(QWidget* owner)
{
    SoundsDialog dialog(owner);
    dialog.exec();
}
