#pragma once
// Registration of the two game-file types with the desktop, the
// freedesktop way, so that opening a game file from a file manager starts
// the program with it: a shared-mime-info package that names the types of
// ".qv0" and ".qv1", and a desktop entry of the program that opens both,
// with the program's and the types' icons. Everything is written under the
// user's data folder ($XDG_DATA_HOME) and nowhere else; nothing is ever
// removed. The desktop's databases are refreshed when their tools exist.
// The program also becomes the default application of both types in the
// user's "mimeapps.list" ($XDG_CONFIG_HOME), so that a desktop opens the
// files even where the databases cannot be refreshed; a default the user
// chose for a type is left alone.
#include <QString>
#include <QStringList>

namespace FileTypes {

inline constexpr const char* FinishedType = "application/x-quorrel-finished-game";
inline constexpr const char* IncompleteType = "application/x-quorrel-incomplete-game";
inline constexpr const char* PackageName = "quorrel.xml";
inline constexpr const char* DesktopEntryName = "quorrel.desktop";
inline constexpr const char* MimeAppsName = "mimeapps.list";

// The MIME type a MIME package of the data folders gives to files with the
// extension (".qv0"), letter case ignored; empty when none does.
QString AssociationOf(const QString& extension);
// Writes the MIME package, the desktop entry and the icons into the user's
// data folder (replacing earlier copies of the program's own files), then
// refreshes the databases and makes the program the types' default
// application where none is set. False when a file could not be written.
bool RegisterFileTypes();

// Adds the desktop entry as the default application of each type that has
// none in the [Default Applications] section of the "mimeapps.list" text;
// every other line stays as it was. Gives the text back unchanged when
// every type has a default.
QByteArray WithDefaultApplications(const QByteArray& mimeApps, const QStringList& types,
                                   const QString& desktopEntry);
// The same on the user's "mimeapps.list" in the config folder (made when
// missing; left untouched when nothing is added). False when it could not
// be written.
bool MakeDefaultApplication();

// The files RegisterFileTypes writes, below the data folder.
QStringList WrittenFiles();
// The desktop entry for a program path: its Exec line runs that program
// with the file as its only argument.
QString DesktopEntry(const QString& programPath);
// A program path as one argument of an Exec line.
QString ExecArgument(const QString& programPath);

}  // namespace FileTypes
