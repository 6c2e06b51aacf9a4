/*
 * Makes the framed labels of the studio windows and renders the current definition into pixmaps
 * for them. Nothing is cached or kept up to date, so a caller has to ask again after the
 * definition changes.
 */
#include "library/ui/StudioPreview.h"

#include "core/App.h"
#include "core/Definitions.h"
#include "platform/Pictures.h"

#include <QImage>
#include <QLabel>

QLabel* NewPreviewPicture(QWidget* parent, const QString& name, QSize size)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setFrameShape(QFrame::Panel);
    picture->setFrameShadow(QFrame::Sunken);
    picture->setLineWidth(1);
    picture->setAlignment(Qt::AlignCenter);
    // The fixed size includes the frame on both sides: with a frame 1 pixel wide, a 251 x 159
    // picture needs a label of 253 x 161.
    const int border = 2 * picture->frameWidth();
    picture->setFixedSize(size + QSize(border, border));
    return picture;
}

QPixmap DefinitionPreview()
{
    QImage image(kStudioPreviewSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so whatever Update_Pic leaves unpainted would otherwise
    // show as noise.
    image.fill(Qt::black);
    app::definitions().Update_Pic(image);
    return QPixmap::fromImage(image);
}

QPixmap FoundationPreviewOfDefinition()
{
    const Definitions& def = app::definitions();
    return QPixmap::fromImage(app::pictures().FoundationPreview(def.GBase(), def.GCards()));
}

QPixmap TableauPreviewOfDefinition()
{
    const Definitions& def = app::definitions();
    return QPixmap::fromImage(app::pictures().TableauPreview(def.HPiles(), def.Suits()));
}
