#pragma once
// Shows the program's bundled HTML help.
#include <QString>

class IHelpViewer {
public:
    virtual ~IHelpViewer() = default;
    // Opens the help at a topic ("" for the contents page).
    virtual void ShowTopic(const QString& topic) = 0;
    // Closes every help window the program opened.
    virtual void CloseAll() = 0;
};
