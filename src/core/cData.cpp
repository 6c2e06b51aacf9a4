/*
 * Keeps the product profile and a list of games indexed by id, and works out each path from the
 * profile when asked. The product name ends the application and saved-game folders, the extension
 * ends the unfinished-game file, and the number of standard games marks where created ones begin.
 * Changing the profile therefore moves the paths returned later. InitCD empties the catalogue, so
 * SetGame and Refresh_NewGames have to come after it. The folder getters are const but may create
 * folders on disk.
 */
#include "core/cData.h"

#include "core/App.h"
#include "core/TextForms.h"
#include "engine/cCustom.h"
#include "library/RulesWindow.h"
#include "mainwindow/cSound.h"
#include "platform/IFileSystem.h"
#include "platform/IHelpViewer.h"
#include "platform/cPictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

// Unlike InitCD, this leaves the application name alone.
cData::cData()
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

void cData::InitCD(const QString& cProdName, const QString& cVersion, qint16 cStdGames,
                   const QString& cHelpFile, const QString& cExt)
{
    m_prodNameX = cProdName;
    m_version = cVersion;
    m_prodName = cProdName + QLatin1Char(' ') + cVersion;
    m_helpFile = cHelpFile;
    m_ext = cExt;
    m_incExt = QLatin1Char('.') + cExt + QLatin1Char('0');
    m_finExt = QLatin1Char('.') + cExt + QLatin1Char('1');
    // A negative count becomes 0, so the list keeps at least its unused entry 0, which TotalGames
    // subtracts.
    m_stdGames = qMax<qint16>(0, cStdGames);
    // Resizing alone would keep the entries of the previous profile.
    m_games.clear();
    m_games.resize(m_stdGames + 1);
    QGuiApplication::setApplicationName(m_prodName);  // also the title of windows without one
}

// ---- Catalogue ----

QString cData::DeckText(qint16 cDeck)
{
    switch (cDeck) {
    case 0: return QStringLiteral("Half (26 Cards)");
    case 1: return QStringLiteral("One (52 Cards)");
    case 2: return QStringLiteral("Two (104 Cards)");
    default: return QString();
    }
}

void cData::SetGame(qint16 Gid, const QString& gName, bool isOriginal, qint16 cDeck)
{
    // Id 0 means "not found" in GetGameID, so it can't hold a game.
    if (Gid < 1) return;
    // Growing can leave blank entries in between: writing id 8 to a catalogue of five adds 6, 7
    // and 8, with 6 and 7 empty.
    if (Gid >= m_games.size()) m_games.resize(Gid + 1);
    m_games[Gid] = Entry{gName, isOriginal, DeckText(cDeck)};
}

// The first text of the list is read as the number of created games, and the names follow from
// index 1, so name i gets id m_stdGames + i.
void cData::Refresh_NewGames()
{
    const QStringList created = app::Custom().GetStudioGames();
    const int n = created.isEmpty() ? 0 : created.first().toInt();
    // Cutting back to the standard games first drops the old created entries; the second resize
    // then adds blank ones.
    m_games.resize(m_stdGames + 1);
    m_games.resize(m_stdGames + 1 + n);
    // Stops at the shorter of the count and the list. Each created game is entered as a one-deck
    // game.
    for (int i = 1; i <= n && i < created.size(); ++i)
        SetGame(qint16(m_stdGames + i), created.at(i), true, 1);
}

qint16 cData::TotalGames() const { return qint16(m_games.size() - 1); }

QString cData::GetGName(qint16 Gid) const
{
    if (Gid < 1 || Gid >= m_games.size()) return QString();
    return m_games.at(Gid).name;
}

// With duplicate names the lowest id wins, so a created game named like a standard one is reported
// by IsOriginal and GetDeck with the standard game's values.
qint16 cData::GetGameID(const QString& name) const
{
    for (qsizetype i = 1; i < m_games.size(); ++i)
        if (m_games.at(i).name == name) return qint16(i);
    return 0;
}

bool cData::GameExists(const QString& name) const { return GetGameID(name) != 0; }

bool cData::IsOriginal(const QString& name) const
{
    const qint16 id = GetGameID(name);
    return id != 0 && m_games.at(id).created;
}

QString cData::GetDeck(const QString& name) const
{
    const qint16 id = GetGameID(name);
    return id != 0 ? m_games.at(id).deck : QString();
}

// ---- Folders ----

QString cData::appDataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString cData::documentsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Checks the disk on every call, so a folder removed while the program runs is asked for again.
// The path is returned in either case.
QString cData::folder(const QString& path) const
{
    IFileSystem& fs = app::FileSys();
    if (!fs.FolderExists(path)) fs.CreateFolder(path);
    return path;
}

QString cData::MakerDir() const
{
    return folder(JoinPath(appDataRoot(), QLatin1String(MakerFolder)));
}

QString cData::AppDir() const
{
    return folder(JoinPath(JoinPath(appDataRoot(), QLatin1String(MakerFolder)), m_prodName));
}

// Each of these goes through AppDir(), so the parent folder is checked before the subfolder.
QString cData::FavFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Favorites"))); }
QString cData::GamesFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Custom Games"))); }
QString cData::SchemeFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Color Schemes"))); }
QString cData::PendingFolder() const { return folder(JoinPath(AppDir(), QStringLiteral("Pending List"))); }

QString cData::SavedFolder() const
{
    return folder(JoinPath(JoinPath(documentsRoot(), QStringLiteral("My Games")), m_prodName));
}

QString cData::AutoSaveFolder() const
{
    return folder(JoinPath(SavedFolder(), QStringLiteral("AutoSave Files")));
}

QString cData::ProgramFolder() const { return QCoreApplication::applicationDirPath(); }

QString cData::DocumentsFolder() const { return documentsRoot(); }

// ---- Single files ----

QString cData::UnFinFile() const { return JoinPath(AppDir(), QStringLiteral("Unfin") + m_incExt); }

QString cData::DefaultSchemeFile() const
{
    return JoinPath(SchemeFolder(), QStringLiteral("Default Color Scheme"));
}

bool cData::CreateDefaultSchemeFile() const
{
    const QString path = DefaultSchemeFile();
    if (app::FileSys().FileExists(path)) return true;
    // QSaveFile writes to a temporary file that takes the final name only in commit(), so a
    // failure leaves no half-written scheme behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(PrintZoneLine({0, 128, 0, 128, 0, 0}).toLatin1());
    // commit() also fails after an earlier write error, which is why the result of write() isn't
    // tested.
    return file.commit();
}

QString cData::DefaultCustImageFile() const
{
    const QString path = JoinPath(SavedFolder(), QStringLiteral("CustomImage.bmp"));
    if (!app::FileSys().FileExists(path)) {
        QSaveFile file(path);
        // Without commit() the temporary file is discarded, so a failed save leaves the picture
        // missing and the next call tries again. The path is returned even then.
        if (file.open(QIODevice::WriteOnly) && app::Pictures().DefaultCustomImage().save(&file, "BMP"))
            file.commit();
    }
    return path;
}

// ---- Rules window and help ----

void cData::ShowRules(const QString& gName, qint16 iModal)
{
    // An open rules window is closed before Init changes the current definition. Only an iModal of
    // exactly 1 opens the new one as modal.
    CloseRulesWindow();
    app::Custom().Init(gName);
    OpenRulesWindow(gName, iModal == 1);
    app::Sound().Rules();
}

void cData::ShowContents()
{
    app::Help().ShowTopic(QString());
    app::Sound().Contents();
}
