/*
 * Sets up the long-lived objects around prompts, settings and a clock owned by the fixture, and
 * handles score files as raw bytes. SetUp comes first, then SetPlayers, and TearDown releases the
 * objects. The file helpers are static and agree on one path, built from the maker folder and the
 * player's name, so a test can place a file before the program reads it or check what it wrote.
 */
#include "support/ScoreFixture.h"

#include "core/App.h"
#include "stats/PlayerSettings.h"
#include "storage/ScoreFile.h"
#include "storage/ScoreRecord.h"
#include "support/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

void ScoreFixture::SetUp(IFileSystem* fileSystem)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    WipeProgramFolders();
    settings.Clear();
    prompts = FakePrompts();
    clock = FakeClock();
    Services s;
    s.prompts = &prompts;
    s.settings = &settings;
    s.clock = &clock;
    app::Create(s, fileSystem);
    SetupCatalogue();
}

void ScoreFixture::TearDown() { app::Release(); }

void ScoreFixture::SetPlayers(const QStringList& names)
{
    // Slots count from 1 while the list counts from 0. Slots past the end of the list keep what
    // they had, and an empty list leaves the current player alone.
    for (int i = 0; i < names.size(); ++i) PlayerSettings::SavePlayerSlot(i + 1, names.at(i));
    if (!names.isEmpty()) PlayerSettings::CurPlayer.Save(names.first());
}

QByteArray ScoreFixture::Line(const QString& game, const QString& gameNo, int time, int moves, int score, int won,
                              const QString& date)
{
    // The three strings go in together, then each number fills the lowest marker left. Klondike,
    // 48213, 312, 140, 346, 1 ends the line as "Klondike",48213,312,140,346,1 after the quoted
    // date.
    return QStringLiteral("\"%1\",\"%2\",%3,%4,%5,%6,%7\r\n")
        .arg(date, game, gameNo)
        .arg(time)
        .arg(moves)
        .arg(score)
        .arg(won)
        .toUtf8();
}

QString ScoreFixture::MakerFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Varlen Technologies");
}

QString ScoreFixture::FormattedLine(int won)
{
    ScoreRecord r;
    r.DateText = QStringLiteral("12/14/2005 9:05:46 PM");
    r.GameName = QStringLiteral("Klondike");
    r.GameNo = 48213;
    r.Time = 312;
    r.Moves = 140;
    r.Score = 346;
    r.Won = qint16(won);
    return FormatScoreLine(r);
}

void ScoreFixture::WriteFile(const QString& player, const QByteArray& bytes)
{
    QDir().mkpath(MakerFolder());
    QFile file(MakerFolder() + QStringLiteral("/Quorrel 6.0") + player + QStringLiteral(".sre"));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray ScoreFixture::ReadFile(const QString& player)
{
    QFile file(MakerFolder() + QStringLiteral("/Quorrel 6.0") + player + QStringLiteral(".sre"));
    // A file that cannot be opened and an empty one give the same empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
