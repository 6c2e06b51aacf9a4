/*
 * Lets the user choose the table background on six tabs and stores the choice on Apply or OK. The
 * tabs edit one shared BackgroundChoice, m_choice, read from the settings at the start; the slider
 * values of the colour scheme live in the sliders themselves. A selection updates m_choice,
 * redraws that tab's preview and calls changed, which enables Apply. Each tab fills its widgets
 * before connecting their signals, so loading does not pass for a choice by the user. Apply stores
 * m_choice, writes the scheme file and then has the background applied.
 */
#include "appearance/ui/BackgroundDialog.h"

#include "appearance/BackgroundActions.h"
#include "appearance/BackgroundPicture.h"
#include "appearance/BackgroundSettings.h"
#include "appearance/CustomImageList.h"
#include "appearance/ui/BackgroundPreview.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "appearance/SoundEvents.h"
#include "platform/IFileSystem.h"
#include "platform/IPrompts.h"
#include "platform/Pictures.h"
#include "platform/qt/DialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Item data under this role is a number counted from 1 in the texture tree and the colour list,
// but a full path in the folder's file list.
constexpr int kIndexRole = Qt::UserRole;
constexpr QSize kListSize(220, 180);

// The position in this list is the value kept in m_choice.interval, so "None" is 0 and "Game" is
// 4. Reordering the entries would change the meaning of settings already stored.
const char* const kIntervals[] = {"None", "5 Seconds", "15 Seconds", "1 Minute", "Game", "Session"};
// Shares its index with m_sliders, m_sliderLabels and ColorScheme::values: 0 to 2 are the top
// colour, 3 to 5 the bottom one.
const char* const kSliderNames[] = {"Red", "Green", "Blue", "Red", "Green", "Blue"};

QListWidget* makeList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // As wide as the others; as tall as the tab leaves free.
    list->setFixedWidth(kListSize.width());
    list->setMinimumHeight(120);
    // Ignored keeps the list's own height hint out of the layout, so a long list does not make the
    // fixed-size dialog taller.
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return list;
}

QIcon swatch(const QColor& color)
{
    QPixmap pm(16, 16);
    pm.fill(color);
    QPainter p(&pm);
    p.setPen(color.darker(160));
    // An outline drawn with a one-pixel pen covers one pixel more than the given size, so 15
    // reaches the last row and column of the 16-pixel square.
    p.drawRect(0, 0, 15, 15);
    return QIcon(pm);
}

// A row: the choices on the left, the preview and what goes with it on the right.
QWidget* tabOf(QWidget* choices, QWidget* preview, QLayout* below = nullptr)
{
    // Created without a parent: addTab hands it to the tab widget, and the layouts make the
    // choices and the preview its children.
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    row->addWidget(choices);
    auto* right = new QVBoxLayout;
    right->addWidget(preview);
    if (below)
        right->addLayout(below);
    right->addStretch();
    row->addLayout(right);
    return tab;
}

// A list with a row of two buttons under it.
QWidget* listAndButtons(QWidget* list, QPushButton* first, QPushButton* second)
{
    auto* choices = new QWidget;
    auto* column = new QVBoxLayout(choices);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(first);
    buttons->addWidget(second);
    column->addLayout(buttons);
    return choices;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of these instead of OK.
    b->setAutoDefault(false);
    return b;
}

// Ignores case but compares the plain text, so two spellings of one path, such as with and without
// "..", count as different.
bool samePath(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// Builds the tabs from the stored choice, shows the tab of the stored mode and connects the shared
// controls last. The sound is raised once everything is in place.
BackgroundDialog::BackgroundDialog(QWidget* owner) : QDialog(owner)
{
    dialogparts::SetUpFixed(*this, "BackgroundDialog", QStringLiteral("Customize Background"));

    // Load: every setting with its read rule.
    m_choice = BackgroundChoice::Stored();
    m_storedMode = m_choice.mode;
    // Has to exist before the tabs are built: imageFoldersTab calls showFolder, which disables
    // this button when the folder holds no pictures.
    cmdApply = button("cmdApply", QStringLiteral("Apply"), this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);  // every tab in sight
    // The order of the tabs is the numbering of the modes, because tabChosen stores the tab's
    // index as m_choice.mode. A new or moved tab must agree with the BackgroundChoice constants.
    SSTab1->addTab(texturesTab(), QStringLiteral("Textures"));
    SSTab1->addTab(colorsTab(), QStringLiteral("Colors"));
    SSTab1->addTab(picturesTab(), QStringLiteral("Pictures"));
    SSTab1->addTab(schemesTab(), QStringLiteral("Color Schemes"));
    SSTab1->addTab(customImagesTab(), QStringLiteral("Custom Images"));
    SSTab1->addTab(imageFoldersTab(), QStringLiteral("Image Folders"));

    chkTile = new QCheckBox(QStringLiteral("Tile Background"), this);
    chkTile->setObjectName(QStringLiteral("chkTile"));
    chkTile->setChecked(m_choice.tile);
    imcTimer = new QComboBox(this);
    imcTimer->setObjectName(QStringLiteral("imcTimer"));
    for (const char* item : kIntervals)
        imcTimer->addItem(QString::fromLatin1(item));
    // An interval outside the list shows an empty box, and m_choice.interval keeps its value until
    // the user picks an entry.
    imcTimer->setCurrentIndex(m_choice.interval >= 0 && m_choice.interval < imcTimer->count() ? m_choice.interval : -1);

    auto* buttons = dialogparts::OkCancelRow(*this, cmdOK, cmdCancel);
    buttons->addWidget(cmdApply);

    auto* options = new QHBoxLayout;
    options->addWidget(chkTile);
    options->addStretch();
    options->addWidget(new QLabel(QStringLiteral("Change Background Every"), this));
    options->addWidget(imcTimer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A stored mode with no tab of its own opens the first tab, and tabChosen then puts 0 into
    // m_choice.mode as well.
    const int mode = m_choice.mode >= 0 && m_choice.mode < BackgroundChoice::kModeCount ? m_choice.mode : 0;
    SSTab1->setCurrentIndex(mode);
    // Called directly because the signal is not connected yet, and setting the index to the tab
    // already in front would send none. It needs chkTile, which is created above.
    tabChosen(mode);

    connect(SSTab1, &QTabWidget::currentChanged, this, &BackgroundDialog::tabChosen);
    connect(chkTile, &QCheckBox::toggled, this, [this](bool on) {
        m_choice.tile = on;
        changed();
    });
    // The activated signal comes from the user's choice only, not from setCurrentIndex in code.
    connect(imcTimer, &QComboBox::activated, this, [this](int index) {
        m_choice.interval = index;
        changed();
    });
    connect(cmdApply, &QPushButton::clicked, this, &BackgroundDialog::Apply);
    connect(cmdOK, &QPushButton::clicked, this, &BackgroundDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &BackgroundDialog::reject);

    // Building the tabs runs the same slots as the user's changes, so the button is put back to
    // disabled before m_loading is cleared and changes begin to count.
    cmdApply->setEnabled(false);
    m_loading = false;
    app::sounds().Background();
}

// The common end of the slots that alter m_choice or the sliders. While m_loading is set it does
// nothing, since setSliders also comes through here during construction.
void BackgroundDialog::changed()
{
    if (!m_loading)
        cmdApply->setEnabled(true);
}

// Makes the tab in front the chosen mode, so merely switching tabs changes what Apply stores.
// Tiling is offered for the three picture modes and greyed for textures, plain colours and
// schemes; the check mark itself is left as it is.
void BackgroundDialog::tabChosen(int tab)
{
    m_choice.mode = tab;
    const bool pictures = tab == BackgroundChoice::PictureMode || tab == BackgroundChoice::CustomImageMode
        || tab == BackgroundChoice::ImageFolderMode;
    chkTile->setEnabled(pictures);
    if (tab == BackgroundChoice::ImageFolderMode)
        QTimer::singleShot(50, this, &BackgroundDialog::revealShownFolder);  // once the tab has its size
    if (!m_loading && tab != m_storedMode)
        cmdApply->setEnabled(true);
}

// ---- Textures ----

QWidget* BackgroundDialog::texturesTab()
{
    tvTexture = new QTreeWidget;
    tvTexture->setObjectName(QStringLiteral("tvTexture"));
    tvTexture->setHeaderHidden(true);
    tvTexture->setFixedWidth(kListSize.width());
    tvTexture->setMinimumHeight(120);
    tvTexture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    PicTex = new BackgroundPreview("PicTex", nullptr);

    Pictures& pictures = app::pictures();
    const QStringList groups = pictures.TextureGroups();
    auto* root = new QTreeWidgetItem(tvTexture, QStringList{QStringLiteral("Textures")});
    QTreeWidgetItem* stored = nullptr;
    // Entry 0 of the list holds the number of groups as text and the names start at 1: "2",
    // "Wood", "Stone" gives groups 1 and 2. The second test stops the loop if the count exceeds
    // the names present.
    for (int g = 1; g <= groups.value(0).toInt() && g < groups.size(); ++g) {
        auto* group = new QTreeWidgetItem(root, QStringList{groups.at(g)});
        int running = 0;
        for (int t = 1; t <= pictures.TextureCount(); ++t) {
            if (pictures.TextureGroup(t) != g)
                continue;
            // The caption counts within the group, while the item data keeps the overall texture
            // number. If texture 5 is the second one in "Stone", it reads "Stone 2" and stores 5.
            auto* node = new QTreeWidgetItem(group, QStringList{groups.at(g) + QLatin1Char(' ') + QString::number(++running)});
            node->setData(0, kIndexRole, t);
            if (t == m_choice.texture)
                stored = node;
        }
    }
    root->setExpanded(true);
    // Selected before the connection below is made, so showing the stored texture does not count
    // as a change. If no node matches, nothing is selected and m_choice.texture stays.
    if (stored) {
        stored->parent()->setExpanded(true);
        tvTexture->setCurrentItem(stored);
    }
    previewTexture();
    connect(tvTexture, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        // Only texture nodes carry a number; the root and the groups have no data under this role,
        // which converts to 0.
        const int t = node ? node->data(0, kIndexRole).toInt() : 0;
        if (t < 1)
            return;  // the root and the groups choose nothing
        m_choice.texture = t;
        previewTexture();
        changed();
    });
    return tabOf(tvTexture, PicTex);
}

void BackgroundDialog::previewTexture()
{
    PicTex->ShowBackground(TableBackground::Tiled(app::pictures().Texture(m_choice.texture)));
}

// ---- Colours ----

QWidget* BackgroundDialog::colorsTab()
{
    lvColor = makeList("lvColor", nullptr);
    Pictures& pictures = app::pictures();
    for (int c = 1; c <= pictures.ColorCount(); ++c) {
        auto* item = new QListWidgetItem(swatch(pictures.ColorValue(c)), pictures.ColorName(c), lvColor);
        item->setData(kIndexRole, c);
    }
    // Rows count from 0 and colours from 1, so colour 3 is row 2; the slot below adds the 1 back.
    lvColor->setCurrentRow(m_choice.color - 1);
    chkFade = new QCheckBox(QStringLiteral("Fade Background"));
    chkFade->setObjectName(QStringLiteral("chkFade"));
    chkFade->setChecked(m_choice.fade);
    PicColor = new BackgroundPreview("PicColor", nullptr);
    previewColor();
    // Row -1 means that no row is current, and the last colour chosen then stays in force.
    connect(lvColor, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        m_choice.color = row + 1;
        previewColor();
        changed();
    });
    connect(chkFade, &QCheckBox::toggled, this, [this](bool on) {
        m_choice.fade = on;
        previewColor();
        changed();
    });
    auto* below = new QVBoxLayout;
    below->addWidget(chkFade);
    return tabOf(lvColor, PicColor, below);
}

void BackgroundDialog::previewColor()
{
    // Built from the colour and the fade flag together, which is why both the list and the check
    // box call this.
    PicColor->ShowBackground(backgrounds::ColorBackground(m_choice.color, m_choice.fade));
}

// ---- Pictures ----

QWidget* BackgroundDialog::picturesTab()
{
    lvLarge = makeList("lvLarge", nullptr);
    Pictures& pictures = app::pictures();
    for (int i = 1; i <= pictures.LargePictureCount(); ++i)
        new QListWidgetItem(pictures.LargePictureName(i), lvLarge);
    // The same shift as for colours: picture 1 is row 0. A value of 0 would give row -1, which
    // selects nothing.
    lvLarge->setCurrentRow(m_choice.image - 1);
    PicLarge = new BackgroundPreview("PicLarge", nullptr);
    previewLarge();
    connect(lvLarge, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        m_choice.image = row + 1;
        previewLarge();
        changed();
    });
    return tabOf(lvLarge, PicLarge);
}

void BackgroundDialog::previewLarge() { PicLarge->ShowStretched(app::pictures().LargePicture(m_choice.image)); }

// ---- Colour schemes ----

QGroupBox* BackgroundDialog::sliderGroup(const QString& title, int first)
{
    // Builds three of the six sliders, starting at index first, which is 0 for the top colour and
    // 3 for the bottom one. With first 3, index 4 becomes "sldBottomGreen" in row 1 of its grid.
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    for (int i = first; i < first + 3; ++i) {
        auto* slider = new QSlider(Qt::Horizontal, group);
        slider->setObjectName(QStringLiteral("sld%1%2").arg(first == 0 ? "Top" : "Bottom", kSliderNames[i]));
        slider->setRange(0, 255);
        slider->setPageStep(16);
        slider->setMinimumWidth(150);
        auto* label = new QLabel(group);
        label->setMinimumWidth(80);
        grid->addWidget(label, i - first, 0);
        grid->addWidget(slider, i - first, 1);
        m_sliders[std::size_t(i)] = slider;
        m_sliderLabels[std::size_t(i)] = label;
        // The slot reads all six sliders and labels, so no slider may change its value until both
        // groups have been built.
        connect(slider, &QSlider::valueChanged, this, &BackgroundDialog::sliderMoved);
    }
    return group;
}

QWidget* BackgroundDialog::schemesTab()
{
    lvScheme = makeList("lvScheme", nullptr);
    PicCustCol = new BackgroundPreview("PicCustCol", nullptr);
    PicCustCol->setFixedSize(BackgroundPreview::kSize.width(), 80);
    cmdSaveAs = button("cmdSaveAs", QStringLiteral("Save As.."), nullptr);
    cmdDelete = button("cmdDelete", QStringLiteral("Delete"), nullptr);

    QWidget* choices = listAndButtons(lvScheme, cmdSaveAs, cmdDelete);

    auto* below = new QVBoxLayout;
    below->addWidget(sliderGroup(QStringLiteral("Top Color"), 0));
    below->addWidget(sliderGroup(QStringLiteral("Bottom Color"), 3));

    // Comes before the list is filled and the scheme read, so that the default scheme can be among
    // them.
    app::catalogue().CreateDefaultSchemeFile();
    fillSchemes();
    // Needs both slider groups from above. A scheme that cannot be read gives the values of a
    // default ColorScheme instead.
    setSliders(colorschemes::Read(m_choice.schemeFile).value_or(ColorScheme{}));

    connect(lvScheme, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        m_choice.schemeFile = colorschemes::PathOf(item->text());
        // A damaged scheme leaves the sliders as they are; "Apply" writes them into it.
        if (const std::optional<ColorScheme> scheme = colorschemes::Read(m_choice.schemeFile))
            setSliders(*scheme);
        changed();
    });
    connect(cmdSaveAs, &QPushButton::clicked, this, [this] {
        // Saves what the sliders show, not what the selected file holds. Without a returned path
        // the selection stays; with one, the list is refilled and the sliders are left alone, as
        // they already have the saved values.
        if (const std::optional<QString> path = BackgroundActions::SaveSchemeAs(SliderScheme())) {
            m_choice.schemeFile = *path;
            fillSchemes();
        }
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        const QListWidgetItem* item = lvScheme->currentItem();
        // The path is taken from the item before fillSchemes clears the list, which destroys the
        // item.
        if (!item || !BackgroundActions::DeleteScheme(colorschemes::PathOf(item->text())))
            return;
        app::catalogue().CreateDefaultSchemeFile();
        m_choice.schemeFile = app::catalogue().DefaultSchemeFile();
        fillSchemes();
        // Needed because fillSchemes blocks the list's signals, so the slot that normally loads a
        // selected scheme does not run for the default one.
        setSliders(colorschemes::Read(m_choice.schemeFile).value_or(ColorScheme{}));
    });
    return tabOf(choices, PicCustCol, below);
}

// Refills the list and selects the scheme named in m_choice, comparing file names without regard
// to case. If no name matches, no row is selected and m_choice is not altered.
void BackgroundDialog::fillSchemes()
{
    // Clearing and selecting would otherwise run the selection slot, which overwrites
    // m_choice.schemeFile and the sliders in the middle of the refill.
    const QSignalBlocker quiet(lvScheme);
    lvScheme->clear();
    const QString chosen = QFileInfo(m_choice.schemeFile).fileName();
    for (const QString& name : colorschemes::Names()) {
        auto* item = new QListWidgetItem(name, lvScheme);
        if (samePath(name, chosen))
            lvScheme->setCurrentItem(item);
    }
}

// Sets all six sliders silently and then calls sliderMoved once. With the signals left on, each
// step would redraw the preview with a mixture of the old and new scheme. Values outside 0 to 255
// are clamped by the sliders.
void BackgroundDialog::setSliders(const ColorScheme& scheme)
{
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const QSignalBlocker quiet(m_sliders[i]);
        m_sliders[i]->setValue(scheme.values[i]);
    }
    sliderMoved();
}

// The sliders are the only place where an edited scheme is held, so the preview, "Save As.." and
// Apply all collect it here.
ColorScheme BackgroundDialog::SliderScheme() const
{
    ColorScheme scheme;
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        scheme.values[i] = m_sliders[i]->value();
    return scheme;
}

// Runs for a single slider as well as after setSliders, and rewrites all six labels, for example
// "Red (128)".
void BackgroundDialog::sliderMoved()
{
    for (std::size_t i = 0; i < m_sliders.size(); ++i)
        m_sliderLabels[i]->setText(QStringLiteral("%1 (%2)").arg(kSliderNames[i]).arg(m_sliders[i]->value()));
    previewScheme();
    changed();
}

void BackgroundDialog::previewScheme()
{
    const ColorScheme scheme = SliderScheme();
    PicCustCol->ShowBackground(TableBackground::Gradient(scheme.Top(), scheme.Bottom()));
}

// ---- Custom images ----

QWidget* BackgroundDialog::customImagesTab()
{
    lvCustImg = makeList("lvCustImg", nullptr);
    // Long paths lose their middle, not their file name.
    lvCustImg->setTextElideMode(Qt::ElideMiddle);
    lvCustImg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picCustImg = new BackgroundPreview("picCustImg", nullptr);
    cmdAdd = button("cmdAdd", QStringLiteral("Add"), nullptr);
    cmdRemove = button("cmdRemove", QStringLiteral("Remove"), nullptr);

    QWidget* choices = listAndButtons(lvCustImg, cmdAdd, cmdRemove);

    const QString fallback = app::catalogue().DefaultCustImageFile();
    // A stored image missing from the list could not be selected, so the default image is added to
    // give the list something to show. fillCustomImages then settles which entry becomes the
    // choice.
    if (!CustomImageList::Holds(m_choice.custImageFile))
        CustomImageList::Add(fallback);
    fillCustomImages();

    connect(lvCustImg, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        m_choice.custImageFile = item->text();
        previewCustomImage();
        changed();
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        // An empty result leaves the list and the choice as they were. A returned path becomes the
        // choice first, so that the refill selects it.
        if (const std::optional<QString> path = BackgroundActions::AddCustomImage()) {
            m_choice.custImageFile = *path;
            fillCustomImages();
        }
    });
    connect(cmdRemove, &QPushButton::clicked, this, [this] {
        const QListWidgetItem* item = lvCustImg->currentItem();
        if (!item || !BackgroundActions::RemoveCustomImage(item->text()))
            return;
        // The default is only proposed here: if the list does not hold it, fillCustomImages takes
        // the first file that exists.
        m_choice.custImageFile = app::catalogue().DefaultCustImageFile();
        fillCustomImages();
    });
    return tabOf(choices, picCustImg);
}

// Refills the list with the entries whose files exist and brings m_choice into line with the row
// selected. Entries whose files are missing are skipped here but not removed from the stored list.
void BackgroundDialog::fillCustomImages()
{
    const QSignalBlocker quiet(lvCustImg);
    lvCustImg->clear();
    for (const QString& path : CustomImageList::Entries()) {
        if (!app::fileSystem().FileExists(path))
            continue;
        auto* item = new QListWidgetItem(path, lvCustImg);
        item->setToolTip(path);
        // The first row is selected provisionally and a later match replaces it. With files A and
        // C present, B missing and C chosen, A is selected first and then C.
        if (lvCustImg->count() == 1 || samePath(path, m_choice.custImageFile))
            lvCustImg->setCurrentItem(item);
    }
    // Signals are blocked, so the choice is copied by hand. If no file exists there is no current
    // row and m_choice keeps its old path.
    if (const QListWidgetItem* item = lvCustImg->currentItem())
        m_choice.custImageFile = item->text();
    previewCustomImage();
}

void BackgroundDialog::previewCustomImage()
{
    picCustImg->ShowStretched(backgroundpicture::Load(m_choice.custImageFile));
}

// ---- Image folders ----

QWidget* BackgroundDialog::imageFoldersTab()
{
    drvFolder = new QComboBox;
    drvFolder->setObjectName(QStringLiteral("drvFolder"));
    QStringList roots{QStringLiteral("/")};
    // Only volumes on a device under "/dev/" are offered, which leaves out virtual file systems.
    // "/" is in the list from the start, so the contains test keeps it from appearing twice.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/")
            && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    drvFolder->addItems(roots);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath(QStringLiteral("/"));
    dirFolder = new QTreeView;
    dirFolder->setObjectName(QStringLiteral("dirFolder"));
    dirFolder->setModel(m_folders);
    // Column 0 is the name; the model's other columns are hidden to leave a plain folder tree.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        dirFolder->hideColumn(column);
    dirFolder->setHeaderHidden(true);
    dirFolder->setFixedSize(kListSize.width(), 150);
    filFolder = makeList("filFolder", nullptr);
    filFolder->setMinimumHeight(110);
    picImageFolder = new BackgroundPreview("picImageFolder", nullptr);

    auto* choices = new QWidget;
    auto* left = new QVBoxLayout(choices);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(drvFolder);
    left->addWidget(dirFolder);
    left->addWidget(filFolder);

    const QString folder = QFileInfo(m_choice.imageFolderFile).absolutePath();
    for (const QString& root : roots)
        if (folder.startsWith(root))
            drvFolder->setCurrentText(root);  // the longest root holding the folder wins
    dirFolder->setRootIndex(m_folders->index(drvFolder->currentText()));
    // Runs before filFolder is connected, so selecting the stored picture is not taken for a
    // change. It uses the file list, the preview and the tree, all created above.
    showFolder(folder);

    // The folders are read in the background: once the chosen one is in, show it.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        // The tree lays out the new rows only after this signal: scroll a moment later.
        if (m_shownFolder.startsWith(loaded))
            QTimer::singleShot(50, this, &BackgroundDialog::revealShownFolder);
    });
    // Sent when the user picks an entry, so the setCurrentText calls above would not trigger it.
    // The tree gets its new root before showFolder looks for the folder in it.
    connect(drvFolder, &QComboBox::textActivated, this, [this](const QString& root) {
        dirFolder->setRootIndex(m_folders->index(root));
        showFolder(root);
    });
    connect(dirFolder, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        showFolder(m_folders->filePath(index));
    });
    connect(filFolder, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        m_choice.imageFolderFile = item->data(kIndexRole).toString();
        previewFolderFile();
        changed();
    });
    return tabOf(choices, picImageFolder);
}

// Opens the folders above m_shownFolder and scrolls to it. Its rows may not be loaded or laid out
// yet, so this is called again after directoryLoaded and when the tab is opened. Making the index
// current does not send clicked, so showFolder is not entered again.
void BackgroundDialog::revealShownFolder()
{
    const QModelIndex index = m_folders->index(m_shownFolder);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        dirFolder->expand(up);
    dirFolder->setCurrentIndex(index);
    dirFolder->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Lists the pictures of a folder without choosing one: m_choice.imageFolderFile changes only when
// the user selects a file. Browsing elsewhere therefore keeps the earlier picture as the choice.
void BackgroundDialog::showFolder(const QString& folder)
{
    // Set before revealShownFolder, which reads it, as do the later delayed calls.
    m_shownFolder = folder;
    revealShownFolder();
    const QSignalBlocker quiet(filFolder);
    filFolder->clear();
    const QString chosen = QFileInfo(m_choice.imageFolderFile).fileName();
    for (const QString& name : backgroundpicture::FolderPictures(folder)) {
        auto* item = new QListWidgetItem(name, filFolder);
        // The item shows the bare name but carries the full path, so the selection slot need not
        // know which folder is listed.
        item->setData(kIndexRole, JoinPath(folder, name));
        // Both name and folder must match, since another folder may hold a different picture with
        // the same file name.
        if (name == chosen && QFileInfo(m_choice.imageFolderFile).absolutePath() == folder)
            filFolder->setCurrentItem(item);
    }
    if (filFolder->count() == 0) {
        cmdApply->setEnabled(false);
        picImageFolder->ShowBackground(std::nullopt);
        picImageFolder->setText(QStringLiteral("No pictures in this folder."));
        return;
    }
    if (filFolder->currentItem())
        previewFolderFile();
}

void BackgroundDialog::previewFolderFile()
{
    picImageFolder->ShowStretched(backgroundpicture::Load(m_choice.imageFolderFile));
}

// ---- Apply, OK, Cancel ----

void BackgroundDialog::Apply()
{
    cmdApply->setEnabled(false);
    // ApplyBackground is given no values, so the settings and the scheme file are written before
    // it is called.
    m_choice.Store();
    // The slider values go into the chosen scheme file whichever tab is in front. A failed write
    // is reported, but the settings are already stored and the background is still applied.
    if (!colorschemes::Write(m_choice.schemeFile, SliderScheme()))
        app::prompts().Message(QStringLiteral("The colour scheme \"") + QFileInfo(m_choice.schemeFile).fileName()
                                   + QStringLiteral("\" could not be saved."),
                               MsgIcon::Error, MsgButtons::Ok);
    BackgroundSettings::ApplyBackground();
}

// Applies even if Apply is greyed, so pressing OK stores the choice every time. The pictures are
// released afterwards, because applying may still need them.
void BackgroundDialog::ok()
{
    Apply();
    app::pictures().ReleaseAppearance();
    accept();
}

// Overridden because Escape and the window's close button also end here, so the pictures are
// released on those ways out too. What Apply has already stored is not undone.
void BackgroundDialog::reject()
{
    app::pictures().ReleaseAppearance();
    QDialog::reject();
}

void ShowBackgroundDialog(QWidget* owner)
{
    // The dialog lives on the stack: exec returns when it is closed, and its widgets are destroyed
    // with it.
    BackgroundDialog dialog(owner);
    dialog.exec();
}
