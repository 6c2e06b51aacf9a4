/*
 * Checks three helpers that carry file-dialog conventions over to Qt: turning a
 * "text|pattern|text|pattern" string into Qt name filters, picking a filter by an index counted
 * from 1, and adding a default extension to a chosen path. They are called directly with plain
 * strings, so no dialog opens and no file is touched. Most cases are data rows whose names say
 * which rule they pin down.
 */
#include "platform/FileDialogFilter.h"
#include "support/TestMain.h"

class TestFileDialogFilter : public QObject {
    Q_OBJECT
private slots:
    void classicFilterBecomesQtFilters_data()
    {
        QTest::addColumn<QString>("classic");
        QTest::addColumn<QStringList>("qt");
        // Fields are taken two at a time, and "*.*" becomes "*", which in Qt also matches names
        // without a dot.
        QTest::newRow("two pairs") << QStringLiteral("Quorrel Game Files (*.qv0)|*.qv0|All Files (*.*)|*.*")
                                   << QStringList{"Quorrel Game Files (*.qv0)", "All Files (*)"};
        QTest::newRow("text without patterns")
            << QStringLiteral("Finished Games|*.qv1") << QStringList{"Finished Games (*.qv1)"};
        // The list in the brackets is rebuilt from the pattern half, so *.gif appears although the
        // text did not mention it. Semicolons become single spaces and the blank before *.gif is
        // dropped.
        QTest::newRow("several patterns") << QStringLiteral("Pictures (*.bmp;*.jpg)|*.bmp;*.jpg; *.gif")
                                          << QStringList{"Pictures (*.bmp *.jpg *.gif)"};
        QTest::newRow("shown list differs from real one")
            << QStringLiteral("Games (*.qv0)|*.qv0;*.qv1") << QStringList{"Games (*.qv0 *.qv1)"};
        // With no text to show, the pattern serves as the text too.
        QTest::newRow("empty text") << QStringLiteral("|*.txt") << QStringList{"*.txt (*.txt)"};
        QTest::newRow("unpaired tail dropped") << QStringLiteral("Text (*.txt)|*.txt|Orphan")
                                               << QStringList{"Text (*.txt)"};
        // A lone ";" splits into no pattern at all. Only that pair is dropped, and the pair after
        // it is still read.
        QTest::newRow("pair without pattern dropped") << QStringLiteral("Nothing|;|Text|*.txt")
                                                      << QStringList{"Text (*.txt)"};
        QTest::newRow("empty") << QString() << QStringList();
    }
    void classicFilterBecomesQtFilters()
    {
        QFETCH(QString, classic);
        QFETCH(QStringList, qt);
        QCOMPARE(QtNameFilters(classic), qt);
    }

    void filterIndexIsOneBased()
    {
        const QStringList filters{"A (*.a)", "B (*.b)", "C (*.c)"};
        // Index 1 is the first entry, so 3 is the last of three. Both 0 and 4 lie outside and fall
        // back to the first, while an empty list gives an empty string.
        QCOMPARE(QtSelectedFilter(filters, 1), QStringLiteral("A (*.a)"));
        QCOMPARE(QtSelectedFilter(filters, 3), QStringLiteral("C (*.c)"));
        QCOMPARE(QtSelectedFilter(filters, 0), QStringLiteral("A (*.a)"));
        QCOMPARE(QtSelectedFilter(filters, 4), QStringLiteral("A (*.a)"));
        QCOMPARE(QtSelectedFilter({}, 1), QString());
    }

    void defaultExtensionAddedWhenMissing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("result");
        QTest::newRow("added") << "/home/ann/Klondike - 12" << "qv1" << "/home/ann/Klondike - 12.qv1";
        QTest::newRow("dot given") << "/home/ann/game" << ".qv0" << "/home/ann/game.qv0";
        // The extension present is kept in its own case and not doubled.
        QTest::newRow("has one") << "/home/ann/game.QV1" << "qv1" << "/home/ann/game.QV1";
        QTest::newRow("other one kept") << "/home/ann/report.txt" << "qv1" << "/home/ann/report.txt";
        // Only the file name is searched for a dot; the one in "ann.b" does not count as an
        // extension.
        QTest::newRow("dot in folder only") << "/home/ann.b/game" << "qv1" << "/home/ann.b/game.qv1";
        QTest::newRow("no default") << "/home/ann/game" << "" << "/home/ann/game";
        // An empty path stays empty; adding the extension would turn a cancelled dialog into a
        // file called ".qv1".
        QTest::newRow("cancelled") << "" << "qv1" << "";
    }
    void defaultExtensionAddedWhenMissing()
    {
        QFETCH(QString, path);
        QFETCH(QString, ext);
        QFETCH(QString, result);
        QCOMPARE(WithDefaultExtension(path, ext), result);
    }
};

QUORREL_TEST_MAIN(TestFileDialogFilter)
#include "tst_filedialogfilter.moc"
