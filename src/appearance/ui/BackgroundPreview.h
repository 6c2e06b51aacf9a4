#pragma once
// A preview box of the background dialog: a background drawn at the box's
// size, or a picture stretched to it.
#include "platform/TableBackground.h"

#include <QLabel>

#include <optional>

class BackgroundPreview : public QLabel {
    Q_OBJECT
public:
    static constexpr QSize kSize{260, 180};

    BackgroundPreview(const char* objectName, QWidget* parent);

    // Nothing: the box says the picture cannot be shown.
    void ShowBackground(const std::optional<TableBackground>& background);
    void ShowStretched(const QImage& picture);
};
