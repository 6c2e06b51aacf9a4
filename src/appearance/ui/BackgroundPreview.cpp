/*
 * Draws a background, or a picture stretched to the box, into a fixed-size framed label, and shows
 * a sentence instead when there is nothing to draw.
 */
#include "appearance/ui/BackgroundPreview.h"

namespace {
const QColor kWindowColor(0, 64, 0);
}

BackgroundPreview::BackgroundPreview(const char* objectName, QWidget* parent) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setFixedSize(kSize);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

void BackgroundPreview::ShowBackground(const std::optional<TableBackground>& background)
{
    if (!background) {
        setPixmap(QPixmap());
        setText(QStringLiteral("This picture cannot be shown."));
        return;
    }
    // The frame takes part of kSize, so the drawing is sized to contentsRect(). Setting a pixmap
    // also removes the sentence an earlier failure left in the label.
    setPixmap(QPixmap::fromImage(RenderBackground(*background, contentsRect().size(), kWindowColor)));
}

void BackgroundPreview::ShowStretched(const QImage& picture)
{
    if (picture.isNull()) {
        ShowBackground(std::nullopt);
        return;
    }
    setPixmap(QPixmap::fromImage(
        picture.scaled(contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
