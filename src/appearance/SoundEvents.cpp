/*
 * Finds the sound file for an event key and plays it. Raise starts the lookup, GetSound puts the
 * stored path before the default from the table, and Play drops a path that names no file. An
 * event without a sound therefore passes quietly, and callers need not check first.
 */
#include "appearance/SoundEvents.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "platform/ISoundPlayer.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char* const kSection = "Sounds";

// An empty file means that the event has no default sound; the settings can still give it one.
struct EventDefault {
    const char* key;
    const char* file;
};

// In the order of the sounds dialog's tree.
const EventDefault kEvents[] = {
    {"Select", ""},      {"Start", "Start.wav"},  {"Move", "Sel.wav"},     {"Undo", "Undo.wav"},
    {"Redo", "Undo.wav"}, {"AutoPlay", "AutoPlay.wav"}, {"Pause", ""},   {"Close", ""},
    {"Win", "Win.wav"},  {"AddFav", ""},          {"OrgFav", ""},          {"AddPend", ""},
    {"OrgPend", ""},     {"GameStat", ""},        {"SessionStat", ""},     {"HighScore", ""},
    {"LogStat", ""},     {"Toolbar", ""},         {"Sounds", ""},          {"Animation", ""},
    {"Background", ""},  {"Deck", ""},            {"Players", ""},         {"AutoSave", ""},
    {"Hot", ""},         {"History", ""},         {"Options", ""},         {"Rules", ""},
    {"Contents", ""},    {"About", ""},
};
}  // namespace

QStringList SoundEvents::EventKeys()
{
    QStringList keys;
    for (const EventDefault& e : kEvents)
        keys << QString::fromLatin1(e.key);
    return keys;
}

QString SoundEvents::DefaultFile(const QString& key)
{
    // Letter case counts in the match. An unknown key gives an empty name, just like an event that
    // has no default sound.
    for (const EventDefault& e : kEvents)
        if (key == QLatin1String(e.key))
            return QString::fromLatin1(e.file);
    return {};
}

QString SoundEvents::GetSound(const QString& key) const
{
    const QString file = DefaultFile(key);
    // An empty name must stay empty, as filePath would turn it into the path of the program
    // folder. For "Move" the fallback is Sel.wav in that folder.
    const QString fallback = file.isEmpty()
        ? QString()
        : QDir(app::catalogue().ProgramFolder()).filePath(file);
    return Settings::GetString(kSection, key, fallback);
}

void SoundEvents::SetSound(const QString& key, const QString& path)
{
    // Stored without a check that the file exists; Play makes that check each time.
    Settings::SaveString(kSection, key, path);
}

void SoundEvents::Play(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    app::soundPlayer().PlayWave(path);
}

void SoundEvents::Raise(const char* key)
{
    if (app::soundPlayer().Silent()) return;  // nothing to look up for a run without sound
    Play(GetSound(QString::fromLatin1(key)));
}
