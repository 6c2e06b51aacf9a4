#pragma once
// The main window's dispatcher: a command key performed, and a run-time
// menu entry chosen.
#include <QString>

class QWidget;

// Performs a command: what needs no window is done by the command set;
// the others open their window modally, owned by `owner` ("Exit" closes
// it). An unknown key does nothing.
void DispatchCommand(QWidget* owner, const QString& key);

// A run-time menu entry was chosen: by its code, a recent file or deal, a
// pending game or a favourite is played; folders and "None" do nothing.
void DispatchEntryClick(int entryId);
