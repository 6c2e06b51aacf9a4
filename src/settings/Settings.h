#pragma once
// Settings access by section and key, below the settings root
// "Software\Varlen Technologies\<ProdName>\<Version>". The root is rebuilt
// from the product profile at every access. Reads never fail and give the
// caller's default for a missing value. Writes never fail either: a value
// the settings file cannot take is kept in memory for the rest of the run,
// and the player is told once that the settings cannot be kept.
#include <QString>
#include <QtGlobal>

namespace Settings {

inline constexpr const char* Maker = "Varlen Technologies";

// The settings root as a key path, from the current product profile.
QString Root();

// Rebuilds the settings root and selects the settings hive.
void SetRoot();

void SaveString(const QString& section, const QString& key, const QString& text);
// The stored value as text (a stored number as its decimal text); default
// when missing. An existing empty text reads as empty.
QString GetString(const QString& section, const QString& key, const QString& defaultText = QString());

void SaveInteger(const QString& section, const QString& key, qint16 value);
// The stored value as a 16-bit integer; default when missing. A stored text
// that reads as a number is converted (a fraction rounds half to even); a
// text that is not a number, or a value outside the 16-bit range, reads as
// the default.
qint16 GetInteger(const QString& section, const QString& key, qint16 defaultValue);

// A settings file that could not be read is kept aside and the program
// starts with defaults; this tells the player so, once.
void ReportSetAsideStore();
QString SetAsideMessage(const QString& keptAs);

// What the player is told at the first write the settings file could not
// take; problem says why, naming the file.
QString NotKeptMessage(const QString& problem);

}  // namespace Settings
