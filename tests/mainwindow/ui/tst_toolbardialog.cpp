/*
 * Drives the toolbar dialog against a real MainCommands and an in-memory settings store, and
 * checks three places after a change: the list's check marks, the stored values and the visibility
 * of the toolbar buttons. Changes travel from the dialog through ToolbarButtons to the
 * window-request signal, which init connects to the commands. Each test starts from cleared
 * settings and a new window, so a stored value seen in a test was written by that test.
 */
#include "core/App.h"
#include "core/WindowRequests.h"
#include "mainwindow/ToolbarButtons.h"
#include "mainwindow/ui/MainCommands.h"
#include "mainwindow/ui/ToolbarDialog.h"
#include "support/GuiTestMain.h"
#include "support/MemorySettings.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>

// The dialog against a real toolbar: every change is written and shown at once.
class TestToolbarDialog : public QObject {
    Q_OBJECT
    MemorySettings settings;
    // Owned here and rebuilt for each test. The raw pointer beside it is set again by every init
    // and must not be used after cleanup has dropped the window.
    std::unique_ptr<QMainWindow> window;
    MainCommands* commands = nullptr;

    // Looks an entry up by the key kept under Qt::UserRole, not by its text, because the two can
    // differ: the key "Contents" is shown as "Help Contents". Gives nullptr for an unknown key.
    QListWidgetItem* row(ToolbarDialog& dialog, const QString& key) const
    {
        QListWidget* list = dialog.List();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == key)
                return list->item(i);
        return nullptr;
    }
    // Reads the visible flag of the action, not of a widget, so it is meaningful even in the tests
    // that never show the window.
    bool buttonShown(const QString& key) const
    {
        return commands->Button(key)->isVisible();
    }
    void click(ToolbarDialog& dialog, const char* name)
    {
        dialog.findChild<QPushButton*>(name)->click();
    }

private slots:
    void init()
    {
        // The settings object outlives the single tests, so old values must go before the services
        // that read it are created.
        settings.Clear();
        Services s;
        s.settings = &settings;
        app::Create(s);
        window = std::make_unique<QMainWindow>();
        commands = new MainCommands(window.get());
        // Links the toolbar code to the buttons; without it settings would still be written but no
        // button would follow. Having commands as context object ends the connection when commands
        // is destroyed.
        QObject::connect(&app::windowRequests(), &WindowRequests::ToolbarVisibilityWanted, commands,
                         [this](const QHash<QString, bool>& v) { commands->ApplyToolbarVisibility(v); });
        // Runs after the connection is made, so that a visibility request raised here already
        // reaches the commands.
        ToolbarButtons::ApplyToolbar();
    }
    void cleanup()
    {
        // The window is destroyed while the services made in init still exist.
        window.reset();
        app::Release();
    }

    void listsTheCatalogueCheckedFromTheSettings()
    {
        ToolbarButtons::SaveButton("Open", 0);
        ToolbarButtons::SaveButton("Contents", 1);
        ToolbarDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize Toolbar"));
        QCOMPARE(dialog.List()->count(), 31);
        QCOMPARE(dialog.List()->item(10)->text(), QStringLiteral("PauseGame"));
        QCOMPARE(dialog.List()->item(29)->text(), QStringLiteral("Help Contents"));
        QCOMPARE(dialog.List()->item(30)->text(), QStringLiteral("Hint"));
        // Open and Contents have stored values, 0 and 1, while UndoAll and New have none and so
        // show the defaults.
        QCOMPARE(row(dialog, "Open")->checkState(), Qt::Unchecked);
        QCOMPARE(row(dialog, "Contents")->checkState(), Qt::Checked);
        QCOMPARE(row(dialog, "UndoAll")->checkState(), Qt::Unchecked);
        QCOMPARE(row(dialog, "New")->checkState(), Qt::Checked);
        // Both writes are the two SaveButton calls above.
        QCOMPARE(settings.writeCount, 2);  // filling the list writes nothing
    }

    void uncheckingOpenAndSaveHidesThemAndTheirSeparator()
    {
        ToolbarDialog dialog;
        QVERIFY(buttonShown("Sep2"));
        row(dialog, "Open")->setCheckState(Qt::Unchecked);
        QVERIFY(!buttonShown("Open"));
        // Save alone still keeps the separator; it disappears only when both buttons are hidden,
        // and returns with either one.
        QVERIFY(buttonShown("Sep2"));
        row(dialog, "Save")->setCheckState(Qt::Unchecked);
        QVERIFY(!buttonShown("Save"));
        QVERIFY(!buttonShown("Sep2"));
        QCOMPARE(ToolbarButtons::GetButton("Open"), qint16(0));
        QCOMPARE(ToolbarButtons::GetButton("Save"), qint16(0));
        row(dialog, "Save")->setCheckState(Qt::Checked);
        QVERIFY(buttonShown("Save") && buttonShown("Sep2"));
    }

    void selectAllThenLoadDefaults()
    {
        ToolbarDialog dialog;
        // The buttons are found by object name, so renaming them in the dialog breaks these
        // clicks.
        click(dialog, "cmdSelectAll");
        for (int i = 0; i < dialog.List()->count(); ++i)
            QCOMPARE(dialog.List()->item(i)->checkState(), Qt::Checked);
        QVERIFY(buttonShown("Contents") && buttonShown("HighScore"));

        click(dialog, "cmdDefault");
        for (const ToolbarButtons::CatalogueEntry& entry : ToolbarButtons::Catalogue()) {
            // The list and the toolbar are compared with the catalogue separately, so a mark that
            // changes without its button, or the reverse, is caught.
            QCOMPARE(row(dialog, entry.key)->checkState(), entry.defaultShown ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(buttonShown(entry.key), entry.defaultShown != 0);
        }
        QVERIFY(!buttonShown("Editor") && !buttonShown("Wizard"));
    }

    void opensModallyOwnedAndCloses()
    {
        window->show();
        bool seen = false;
        // Registered before the dialog opens, since ShowToolbarDialog returns only once the dialog
        // is closed, and it is this callback that closes it. If the callback does not run, seen
        // stays false.
        WhenModal<ToolbarDialog>([&seen, this](ToolbarDialog* dialog) {
            seen = dialog->parentWidget() == window.get() && dialog->isModal();
            dialog->findChild<QPushButton*>("Command1")->click();
        });
        ShowToolbarDialog(window.get());
        QVERIFY(seen);
    }
};

QUORREL_GUI_TEST_MAIN(TestToolbarDialog)
#include "tst_toolbardialog.moc"
