#pragma once
// Product profile, game catalogue and data folders.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class GameCatalogue {
public:
    static constexpr const char* MakerFolder = "Varlen Technologies";

    // The profile starts with this product's values ("Quorrel", "6.0", five
    // standard games, "quorrel.chm", "qv"), so that the settings root and the
    // folders are right even before InitCD runs; InitCD sets them again.
    GameCatalogue();

    // ---- Product profile ----
    // Sets the profile, the application title (ProdName) and sizes the
    // catalogue to entries 0..cStdGames, all empty.
    void InitCD(const QString& cProdName, const QString& cVersion, qint16 cStdGames,
                const QString& cHelpFile, const QString& cExt);

    QString ProdName() const { return m_prodName; }
    void SetProdName(const QString& v) { m_prodName = v; }
    QString ProdNameX() const { return m_prodNameX; }
    void SetProdNameX(const QString& v) { m_prodNameX = v; }
    QString Version() const { return m_version; }
    void SetVersion(const QString& v) { m_version = v; }
    QString HelpFile() const { return m_helpFile; }
    void SetHelpFile(const QString& v) { m_helpFile = v; }
    QString Ext() const { return m_ext; }
    void SetExt(const QString& v) { m_ext = v; }
    QString IncExt() const { return m_incExt; }
    void SetIncExt(const QString& v) { m_incExt = v; }
    QString FinExt() const { return m_finExt; }
    void SetFinExt(const QString& v) { m_finExt = v; }
    QString SesStartTime() const { return m_sesStartTime; }
    void SetSesStartTime(const QString& v) { m_sesStartTime = v; }
    qint16 StdGames() const { return m_stdGames; }

    // ---- Catalogue: ids 1..TotalGames ----
    // Writes entry Gid (grows the catalogue when Gid lies beyond it).
    // cDeck: 0 half deck, 1 one deck, 2 two decks.
    void SetGame(qint16 Gid, const QString& gName, bool IsOriginal, qint16 cDeck);
    // Lists the created games again (ids StdGames+1 ..).
    void Refresh_NewGames();
    qint16 TotalGames() const;
    QString GetGName(qint16 Gid) const;  // empty outside 1..TotalGames
    qint16 GetGameID(const QString& name) const;  // first exact match, 0 when none
    bool GameExists(const QString& name) const;
    bool IsOriginal(const QString& name) const;  // True for a created game
    QString GetDeck(const QString& name) const;  // empty for an unknown name
    static QString DeckText(qint16 cDeck);

    // ---- Data folders, created with their parents when first asked for ----
    QString AppDir() const;          // <app data>/Varlen Technologies/Quorrel 6.0
    QString MakerDir() const;        // <app data>/Varlen Technologies
    QString FavFolder() const;       // AppDir/Favorites
    QString GamesFolder() const;     // AppDir/Custom Games
    QString SchemeFolder() const;    // AppDir/Color Schemes
    QString PendingFolder() const;   // AppDir/Pending List
    QString SavedFolder() const;     // <documents>/My Games/Quorrel 6.0
    QString AutoSaveFolder() const;  // SavedFolder/AutoSave Files
    QString ProgramFolder() const;   // the folder the program runs from
    QString DocumentsFolder() const; // the user's documents folder (not created)

    // ---- Single files ----
    QString UnFinFile() const;              // AppDir/Unfin.qv0
    QString DefaultSchemeFile() const;      // SchemeFolder/Default Color Scheme
    // Writes the default scheme (0,128,0 over 128,0,0) when the file is missing.
    // False when it is missing and cannot be written.
    bool CreateDefaultSchemeFile() const;
    // SavedFolder/CustomImage.bmp, written from the picture component first
    // when missing.
    QString DefaultCustImageFile() const;

private:
    QString folder(const QString& path) const;
    static QString appDataRoot();
    static QString documentsRoot();

    struct Entry {
        QString name;
        bool created = false;
        QString deck;
    };

    QString m_prodName, m_prodNameX, m_version, m_helpFile, m_ext, m_incExt, m_finExt;
    QString m_sesStartTime;
    qint16 m_stdGames = 5;
    QList<Entry> m_games;  // index 0 stays empty
};
