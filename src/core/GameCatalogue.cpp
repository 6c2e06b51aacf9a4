/*
 * Keeps the list of games and works out the program's folders and files. In m_games the index is
 * the game's id: slot 0 stands for no game, the standard games come next and the created ones
 * after them, rebuilt by Refresh_NewGames from the names Definitions finds in the games folder.
 * The path getters build on the product name, so InitCD must settle it before they are used; those
 * that go through folder() also create the folder on disk.
 */
#include "core/GameCatalogue.h"

#include "core/App.h"
#include "text/TextForms.h"
#include "core/Definitions.h"
#include "platform/IFileSystem.h"
#include "platform/Pictures.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>

GameCatalogue::GameCatalogue()
{
    m_prodNameX = QStringLiteral("Quorrel");
    m_version = QStringLiteral("6.0");
    m_prodName = m_prodNameX + QLatin1Char(' ') + m_version;
    m_helpFile = QStringLiteral("quorrel.chm");
    m_ext = QStringLiteral("qv");
    m_incExt = QStringLiteral(".qv0");
    m_finExt = QStringLiteral(".qv1");
    m_stdGames = 5;
    m_games.resize(m_stdGames + 1);
}

void GameCatalogue::InitCD(const QString& cProdName, const QString& cVersion, qint16 cStdGames,
                   const QString& cHelpFile, const QString& cExt)
{
    m_prodNameX = cProdName;
    m_version = cVersion;
    m_prodName = cProdName + QLatin1Char(' ') + cVersion;
    m_helpFile = cHelpFile;
    m_ext = cExt;
    m_incExt = QLatin1Char('.') + cExt + QLatin1Char('0');
    m_finExt = QLatin1Char('.') + cExt + QLatin1Char('1');
    m_stdGames = qMax<qint16>(0, cStdGames);
    // The list starts blank again: standard names must be set anew with SetGame, and created games
    // return with Refresh_NewGames.
    m_games.clear();
    m_games.resize(m_stdGames + 1);
    QGuiApplication::setApplicationName(m_prodName);  // also the title of windows without one
}

// ---- Catalogue ----

QString GameCatalogue::DeckText(qint16 cDeck)
{
    switch (cDeck) {
    case 0: return QStringLiteral("Half (26 Cards)");
    case 1: return QStringLiteral("One (52 Cards)");
    case 2: return QStringLiteral("Two (104 Cards)");
    default: return QString();
    }
}

void GameCatalogue::SetGame(qint16 Gid, const QString& gName, bool isOriginal, qint16 cDeck)
{
    // Id 0 is GetGameID's answer for an unknown name, so no game may take it. An id beyond the end
    // grows the list, leaving blank entries between.
    if (Gid < 1) return;
    if (Gid >= m_games.size()) m_games.resize(Gid + 1);
    m_games[Gid] = Entry{gName, isOriginal, DeckText(cDeck)};
}

void GameCatalogue::Refresh_NewGames()
{
    const QStringList created = app::definitions().GetStudioGames();
    const int n = created.isEmpty() ? 0 : created.first().toInt();
    // The first resize drops the old created games, the second makes room for the new: with 5
    // standard and 2 created games the size goes to 6, then 8, and the new ids are 6 and 7.
    m_games.resize(m_stdGames + 1);
    m_games.resize(m_stdGames + 1 + n);
    for (int i = 1; i <= n && i < created.size(); ++i)
        SetGame(qint16(m_stdGames + i), created.at(i), true, 1);
}

qint16 GameCatalogue::TotalGames() const { return qint16(m_games.size() - 1); }

QString GameCatalogue::GetGName(qint16 Gid) const
{
    if (Gid < 1 || Gid >= m_games.size()) return QString();
    return m_games.at(Gid).name;
}

qint16 GameCatalogue::GetGameID(const QString& name) const
{
    // The first match wins: where a standard game and a created one share a name, the standard one
    // has the lower id and is found, so Init uses its built-in rules.
    for (qsizetype i = 1; i < m_games.size(); ++i)
        if (m_games.at(i).name == name) return qint16(i);
    return 0;
}

bool GameCatalogue::GameExists(const QString& name) const { return GetGameID(name) != 0; }

// True for a created game, false for a standard or unknown one.
bool GameCatalogue::IsOriginal(const QString& name) const
{
    const qint16 id = GetGameID(name);
    return id != 0 && m_games.at(id).created;
}

QString GameCatalogue::GetDeck(const QString& name) const
{
    const qint16 id = GetGameID(name);
    return id != 0 ? m_games.at(id).deck : QString();
}

// ---- Folders ----

QString GameCatalogue::appDataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString GameCatalogue::documentsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The path comes back whether or not the folder could be made, so a failure shows when a file in
// it is used.
QString GameCatalogue::folder(const QString& path) const
{
    IFileSystem& fs = app::fileSystem();
    if (!fs.FolderExists(path)) fs.CreateFolder(path);
    return path;
}

QString GameCatalogue::MakerDir() const
{
    return folder(JoinPath(appDataRoot(), QLatin1String(MakerFolder)));
}

QString GameCatalogue::AppDir() const
{
    return folder(JoinPath(JoinPath(appDataRoot(), QLatin1String(MakerFolder)), m_prodName));
}

// AppDir runs first and creates the parent folder, here and in the three getters below.
QString GameCatalogue::FavFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Favorites"))); }
QString GameCatalogue::GamesFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Custom Games"))); }
QString GameCatalogue::SchemeFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Color Schemes"))); }
QString GameCatalogue::PendingFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Pending List"))); }

QString GameCatalogue::SavedFolder() const
{
    return folder(JoinPath(JoinPath(documentsRoot(), QStringLiteral("My Games")), m_prodName));
}

QString GameCatalogue::AutoSaveFolder() const
{
    return folder(JoinPath(SavedFolder(), QStringLiteral("AutoSave Files")));
}

QString GameCatalogue::ProgramFolder() const { return QCoreApplication::applicationDirPath(); }

QString GameCatalogue::DocumentsFolder() const { return documentsRoot(); }

// ---- Single files ----

QString GameCatalogue::UnFinFile() const { return JoinPath(AppDir(), QStringLiteral("Unfin") + m_incExt); }

QString GameCatalogue::DefaultSchemeFile() const
{
    return JoinPath(SchemeFolder(), QStringLiteral("Default Color Scheme"));
}

bool GameCatalogue::CreateDefaultSchemeFile() const
{
    const QString path = DefaultSchemeFile();
    // A file that is there counts as success and is not rewritten, so its contents are kept.
    if (app::fileSystem().FileExists(path)) return true;
    return WriteWholeFile(path, PrintZoneLine({0, 128, 0, 128, 0, 0}).toLatin1());
}

QString GameCatalogue::DefaultCustImageFile() const
{
    const QString path = JoinPath(SavedFolder(), QStringLiteral("CustomImage.bmp"));
    if (!app::fileSystem().FileExists(path)) {
        // Written whole or not at all; a missing picture is drawn plain.
        QByteArray bytes;
        // The BMP is encoded in memory first, so a failed save() writes no file. The path is
        // returned even then.
        QBuffer buffer(&bytes);
        if (buffer.open(QIODevice::WriteOnly) && app::pictures().DefaultCustomImage().save(&buffer, "BMP"))
            WriteWholeFile(path, bytes);
    }
    return path;
}
