#pragma once
// The recent lists kept in the settings store: three most-recently-used
// lists (type 0 recently played deals "Name - Number", 1 recently saved
// files, 2 recently opened files; sections "MRU0".."MRU2") and the plain
// list of the background's custom images (type 0, section "LIST0").
// Each list has ten text slots "1".."10"; an empty text is an empty slot.
// An MRU list stays packed from slot 1, the newest; a LIST may have gaps.
//
// List results are indexed from 0: [0] holds the number of entries as
// decimal text, the entries follow.
#include <QString>
#include <QStringList>

class RecentLists {
public:
    RecentLists() = default;

    // Puts the value in slot 1 and shifts the rest down (slot 10 is lost),
    // unless a slot already holds it exactly: then nothing moves.
    void AddtoMRU(int type, const QString& value);
    // [0] the number of non-empty slots, [1..10] the slots as stored.
    QStringList GetMRU(int type) const;
    int GetMRUCount(int type) const;
    static int GetMRU_Max() { return 10; }
    void ClearMRU(int type);

    // Writes the value into the first empty slot. False when a slot holds it
    // already (letter case counts) or no slot is free.
    bool AddtoLIST(int type, const QString& value);
    // [0] the number of entries, then the non-empty slots in slot order.
    QStringList GetLIST(int type) const;
    static int GetLIST_Max() { return 10; }
    // Empties the first slot equal to the value, letter case ignored.
    void RemoveListItem(int type, const QString& value);
    // True when a slot equals the value, letter case ignored.
    bool IsExists(int type, const QString& value) const;
};
