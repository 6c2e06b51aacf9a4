#pragma once
// Sound events: one operation per event. Each looks up the wave file
// assigned to the event's key (section "Sounds") and plays it, if the file
// exists, without interrupting a sound that is still playing.
#include <QString>
#include <QStringList>

class SoundEvents {
public:
    SoundEvents() = default;

    // The event keys, in the order the sounds dialog lists them.
    static QStringList EventKeys();
    // The default wave file of an event key ("" when it has none), relative
    // to the program folder.
    static QString DefaultFile(const QString& key);

    // The assigned file: the setting, or the default when the key is absent.
    QString GetSound(const QString& key) const;
    void SetSound(const QString& key, const QString& path);
    // Plays the file if it exists; otherwise nothing.
    void Play(const QString& path);

    void SelectDialog() { Raise("Select"); }
    void StartGame() { Raise("Start"); }
    void MoveCard() { Raise("Move"); }
    void Undo() { Raise("Undo"); }
    void Redo() { Raise("Redo"); }
    void AutoPlay() { Raise("AutoPlay"); }
    void PauseGame() { Raise("Pause"); }
    void CloseGame() { Raise("Close"); }
    void Win() { Raise("Win"); }
    void AddFav() { Raise("AddFav"); }
    void OrgFav() { Raise("OrgFav"); }
    void AddPend() { Raise("AddPend"); }
    void OrgPend() { Raise("OrgPend"); }
    void GameStat() { Raise("GameStat"); }
    void SessionStat() { Raise("SessionStat"); }
    void HighScore() { Raise("HighScore"); }
    void LogStat() { Raise("LogStat"); }
    void Toolbar() { Raise("Toolbar"); }
    void Sounds() { Raise("Sounds"); }
    void Animation() { Raise("Animation"); }
    void Background() { Raise("Background"); }
    void Deck() { Raise("Deck"); }
    void Players() { Raise("Players"); }
    void AutoSave() { Raise("AutoSave"); }
    void Hot() { Raise("Hot"); }
    void History() { Raise("History"); }
    void Options() { Raise("Options"); }
    void Rules() { Raise("Rules"); }
    void Contents() { Raise("Contents"); }
    void About() { Raise("About"); }

private:
    void Raise(const char* key);
};
