/*
 * Runs QtPrompts against real Qt dialogs and compares what the caller gets back with what the
 * dialog showed. A prompt call blocks until its dialog closes, so a test first arms WhenModal with
 * a lambda that inspects and closes the dialog, then makes the call, and then checks the result
 * and the captured values. The tests share one QtPrompts and one owner widget, and the app is
 * created before the first test and released after the last.
 */
#include "core/App.h"
#include "platform/qt/QtPrompts.h"
#include "support/GuiTestMain.h"
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

// Types the name as the player would and presses the default button, with
// no event in between (the dialog fills its list in the background).
void typeNameAndAccept(QFileDialog* dialog, const QString& name)
{
    // This child belongs to Qt's own file dialog. A native one has no such line edit, so these
    // tests depend on QtPrompts showing the Qt version.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
    // QFileDialog makes accept protected, so the call goes through QDialog. It is virtual, so the
    // file dialog's own handling of the typed name still runs.
    static_cast<QDialog*>(dialog)->accept();
}

}  // namespace

// QTest columns and QFETCH need these types to be known to the meta-type system.
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgAnswer)
Q_DECLARE_METATYPE(MsgIcon)

class TestQtPrompts : public QObject {
    Q_OBJECT

    QtPrompts prompts;
    QWidget owner;

private slots:
    void initTestCase()
    {
        app::Create(Services());
        prompts.SetOwner(&owner);
    }
    void cleanupTestCase() { app::Release(); }

    void messageBoxAnswers_data()
    {
        QTest::addColumn<MsgIcon>("icon");
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<int>("press");  // a QMessageBox::StandardButton, or 0 for Escape
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<int>("shownIcon");
        QTest::newRow("ok") << MsgIcon::Information << MsgButtons::Ok << int(QMessageBox::Ok) << MsgAnswer::Ok
                            << int(QMessageBox::Information);
        QTest::newRow("yes") << MsgIcon::Question << MsgButtons::YesNo << int(QMessageBox::Yes) << MsgAnswer::Yes
                             << int(QMessageBox::Question);
        QTest::newRow("no") << MsgIcon::Error << MsgButtons::YesNo << int(QMessageBox::No) << MsgAnswer::No
                            << int(QMessageBox::Critical);
        // A Yes/No box has no Cancel button, and Escape must still come back as No.
        QTest::newRow("escape on yes/no") << MsgIcon::Question << MsgButtons::YesNo << 0 << MsgAnswer::No
                                          << int(QMessageBox::Question);
        QTest::newRow("cancel") << MsgIcon::Warning << MsgButtons::YesNoCancel << int(QMessageBox::Cancel)
                                << MsgAnswer::Cancel << int(QMessageBox::Warning);
        QTest::newRow("escape on ok/cancel") << MsgIcon::None << MsgButtons::OkCancel << 0 << MsgAnswer::Cancel
                                             << int(QMessageBox::NoIcon);
    }
    void messageBoxAnswers()
    {
        QFETCH(MsgIcon, icon);
        QFETCH(MsgButtons, buttons);
        QFETCH(int, press);
        QFETCH(MsgAnswer, answer);
        QFETCH(int, shownIcon);

        QString title, text;
        // NoIcon has the value 0, so -1 cannot be mistaken for it if the lambda did not run.
        int iconSeen = -1;
        QWidget* parent = nullptr;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            iconSeen = int(box->icon());
            parent = box->parentWidget();
            if (press)
                box->button(QMessageBox::StandardButton(press))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(prompts.Message(QStringLiteral("Delete it?"), icon, buttons), answer);
        QCOMPARE(title, QStringLiteral("Quorrel 6.0"));
        QCOMPARE(text, QStringLiteral("Delete it?"));
        QCOMPARE(iconSeen, shownIcon);
        QCOMPARE(parent, &owner);
    }

    void inputBoxGivesTextOrCancel()
    {
        WhenModal<QInputDialog>([](QInputDialog* box) {
            QCOMPARE(box->labelText(), QStringLiteral("Enter a name"));
            QCOMPARE(box->textValue(), QStringLiteral("New Game 01"));
            box->setTextValue(QStringLiteral("Zeta"));
            box->accept();
        });
        QString value;
        QVERIFY(prompts.Input(QStringLiteral("Enter a name"), QString(), QStringLiteral("New Game 01"), value));
        QCOMPARE(value, QStringLiteral("Zeta"));

        WhenModal<QInputDialog>([](QInputDialog* box) { box->reject(); });
        // A cancelled input returns false and must leave the caller's string as it was.
        value = QStringLiteral("unchanged");
        QVERIFY(!prompts.Input(QStringLiteral("Enter a name"), QString(), QString(), value));
        QCOMPARE(value, QStringLiteral("unchanged"));
    }

    void openDialogUsesFiltersAndFolder()
    {
        QTemporaryDir dir;
        // Creates an empty file to pick; the temporary QFile closes it at the end of the
        // statement.
        QFile(dir.filePath("Klondike - 5.qv1")).open(QIODevice::WriteOnly);
        FileDialogRequest request;
        // The request holds pairs of label and patterns split by |, with the patterns split by
        // semicolons. The Qt filters expected below have one entry per pair, with the patterns in
        // brackets split by blanks and *.* turned into *, which also matches names without a dot.
        // filterIndex counts from 1, so 2 selects "All Files (*)".
        request.filter = QStringLiteral("Quorrel Game Files (*.qv0;*.qv1)|*.qv0;*.qv1|All Files (*.*)|*.*");
        request.filterIndex = 2;
        request.initialDir = dir.path();

        QStringList filters;
        QString selected, folder, title;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            selected = dialog->selectedNameFilter();
            folder = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            typeNameAndAccept(dialog, QStringLiteral("Klondike - 5.qv1"));
        });
        QCOMPARE(prompts.OpenFile(request), dir.filePath("Klondike - 5.qv1"));
        QCOMPARE(filters, (QStringList{"Quorrel Game Files (*.qv0 *.qv1)", "All Files (*)"}));
        QCOMPARE(selected, QStringLiteral("All Files (*)"));
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        // The request sets no title, so the dialog falls back to the same title as the message
        // boxes.
        QCOMPARE(title, QStringLiteral("Quorrel 6.0"));

        // Cancelling is reported as an empty path.
        WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(prompts.OpenFile(request), QString());
    }

    void saveDialogAddsExtensionAndAsksBeforeOverwriting()
    {
        QTemporaryDir dir;
        FileDialogRequest request;
        request.title = QStringLiteral("Save Game");
        request.filter = QStringLiteral("Finished Games (*.qv1)|*.qv1");
        request.defaultExt = QStringLiteral("qv1");
        request.initialDir = dir.path();

        // The folder is still empty, so no overwrite question comes up, and the typed "Lawn - 12"
        // gets defaultExt added.
        WhenModal<QFileDialog>([](QFileDialog* dialog) {
            typeNameAndAccept(dialog, QStringLiteral("Lawn - 12"));
        });
        QCOMPARE(prompts.SaveFile(request), dir.filePath("Lawn - 12.qv1"));

        // An existing file: the player is asked, says No, and cancels.
        QFile(dir.filePath("Lawn - 12.qv1")).open(QIODevice::WriteOnly);
        bool asked = false;
        WhenModal<QFileDialog>([&asked](QFileDialog* dialog) {
            // This has to be armed before the name is accepted, because accepting opens the
            // overwrite question and does not return until it is answered.
            WhenModal<QMessageBox>([&asked, dialog](QMessageBox* box) {
                asked = true;
                box->button(QMessageBox::No)->click();
                // After No the file dialog stays open, so it has to be closed as well or SaveFile
                // would not return. The zero timer puts that off until the event loop runs again,
                // so the click is handled first.
                QTimer::singleShot(0, dialog, &QFileDialog::reject);
            });
            typeNameAndAccept(dialog, QStringLiteral("Lawn - 12"));
        });
        QCOMPARE(prompts.SaveFile(request), QString());
        QVERIFY(asked);

        // Without the overwrite prompt the same name is taken at once.
        request.overwritePrompt = false;
        // The file still exists and no handler for a message box is armed, so a question here
        // would find nobody to answer it.
        WhenModal<QFileDialog>([](QFileDialog* dialog) {
            typeNameAndAccept(dialog, QStringLiteral("Lawn - 12"));
        });
        QCOMPARE(prompts.SaveFile(request), dir.filePath("Lawn - 12.qv1"));
    }
};

QUORREL_GUI_TEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
