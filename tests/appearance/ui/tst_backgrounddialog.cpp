// The background dialog: it opens on the stored mode, works on its own
// copy until "Apply", and "Apply" stores every part and paints the table.
#include "appearance/BackgroundSettings.h"
#include "core/WindowRequests.h"
#include "appearance/ColorScheme.h"
#include "appearance/ui/BackgroundDialog.h"
#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/Pictures.h"
#include "support/GuiTestMain.h"
#include "support/TableFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QFileSystemModel>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

using namespace BackgroundSettings;

// Each test stores what it needs first and builds the dialog afterwards, since the dialog takes
// its starting state from the settings. Widgets are looked up by object name, so the names here
// must match those in the dialog.
class TestBackgroundDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TableFixture> fixture;

private slots:
    void init()
    {
        fixture = TableFixture::FreshSession();
        // A known background to start from: cancelStoresNothing expects to find it unchanged, and
        // applyStoresEveryPartAndPaints expects it replaced.
        app::windowRequests().ShowBackground(TableBackground::Cleared());
    }
    void cleanup() { fixture.reset(); }

    void opensOnTheStoredMode()
    {
        BackIndex.Save(3);
        BackgroundDialog d;
        QCOMPARE(d.windowTitle(), QString("Customize Background"));
        auto* tabs = d.findChild<QTabWidget*>("SSTab1");
        QCOMPARE(tabs->count(), 6);
        // The tab index is the stored mode itself, so mode 3 opens the fourth of the six tabs.
        QCOMPARE(tabs->currentIndex(), 3);
        auto* apply = d.findChild<QPushButton*>("cmdApply");
        auto* tile = d.findChild<QCheckBox*>("chkTile");
        QVERIFY(!apply->isEnabled());
        QVERIFY(!tile->isEnabled());
        QCOMPARE(d.findChild<QComboBox*>("imcTimer")->currentText(), QString("Game"));
        QCOMPARE(d.SliderScheme(), ColorScheme{});  // the default scheme
        // One change of tab alters the mode in the dialog's copy and enables both the tile box and
        // Apply, which were disabled on tab 3.
        tabs->setCurrentIndex(2);
        QVERIFY(tile->isEnabled());
        QVERIFY(apply->isEnabled());
        QCOMPARE(d.Choice().mode, 2);
    }

    // The folder tree, read from the disk in the background, ends up open at
    // the stored picture's folder with that folder selected.
    void folderTreeOpensAtTheStoredFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/deep/pictures";
        // Two levels below the temporary folder, so the tree has to open several parents to get
        // there.
        QVERIFY(QDir().mkpath(folder));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(folder + "/a.png"));
        BackIndex.Save(5);
        SaveImageFolderFile(folder + "/a.png");
        BackgroundDialog d;
        // The dialog must be shown, because the last check needs a tree that has been laid out.
        d.show();
        auto* tree = d.findChild<QTreeView*>("dirFolder");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        // QFileSystemModel fills in folders from another thread, so these three checks are retried
        // until they hold or time out.
        QTRY_COMPARE(model->filePath(tree->currentIndex()), folder);
        QTRY_VERIFY(tree->isExpanded(tree->currentIndex().parent()));
        // Being current is not enough: the middle of the row must also lie inside the visible part
        // of the tree, so it must have been scrolled to.
        QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()).center()));
    }

    void groupsOfTexturesChooseNothing()
    {
        BackgroundDialog d;
        auto* tree = d.findChild<QTreeWidget*>("tvTexture");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), QString("Textures"));
        tree->setCurrentItem(root->child(1));
        // Selecting the second group leaves the texture at 1; only its child below changes the
        // choice. Groups count from 1, so root->child(1) is group 2.
        QCOMPARE(d.Choice().texture, 1);
        tree->setCurrentItem(root->child(1)->child(0));
        QVERIFY(d.Choice().texture > 1);
        QCOMPARE(app::pictures().TextureGroup(d.Choice().texture), 2);
    }

    void applyStoresEveryPartAndPaints()
    {
        BackgroundDialog d;
        d.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
        // Rows count from 0 and colours from 1: row 2 is stored as colour 3.
        d.findChild<QListWidget*>("lvColor")->setCurrentRow(2);
        d.findChild<QCheckBox*>("chkFade")->setChecked(false);
        // The sliders go into the chosen scheme even though colours are shown.
        d.findChild<QSlider*>("sldTopRed")->setValue(77);
        auto* timer = d.findChild<QComboBox*>("imcTimer");
        timer->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it.
        emit timer->activated(1);
        // A click on a disabled button does nothing, so this must hold before the stored values
        // below can mean anything.
        QVERIFY(d.findChild<QPushButton*>("cmdApply")->isEnabled());
        d.findChild<QPushButton*>("cmdApply")->click();

        QCOMPARE(BackIndex.Get(), qint16(1));
        QCOMPARE(GetColorIndex(), qint16(3));
        QCOMPARE(FadeIndex.Get(), qint16(0));
        QCOMPARE(WPTimerValue.Get(), qint16(1));
        QCOMPARE(colorschemes::Read(app::catalogue().DefaultSchemeFile())->values[0], 77);
        const QColor three = app::pictures().ColorValue(3);
        // With the fade switched off both ends of the gradient are the chosen colour.
        QCOMPARE(app::windowRequests().ShownBackground(), TableBackground::Gradient(three, three));
        // After storing, the copy and the settings agree again and Apply has nothing left to do.
        QVERIFY(!d.findChild<QPushButton*>("cmdApply")->isEnabled());
    }

    void cancelStoresNothing()
    {
        BackgroundDialog d;
        d.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
        d.findChild<QSlider*>("sldBottomBlue")->setValue(200);
        d.findChild<QPushButton*>("cmdCancel")->click();
        QCOMPARE(BackIndex.Get(), qint16(1));
        // Read returns an optional, so the expected scheme is wrapped in one; a scheme file that
        // could not be read would fail here too.
        QCOMPARE(colorschemes::Read(GetSchemeFile()), std::optional<ColorScheme>(ColorScheme{}));
        QCOMPARE(app::windowRequests().ShownBackground(), TableBackground::Cleared());
    }
};

QUORREL_GUI_TEST_MAIN(TestBackgroundDialog)
#include "tst_backgrounddialog.moc"
