#pragma once
// The preview pictures of the studio windows: a sunken picture box of a
// fixed size, and what goes into it.
#include <QPixmap>
#include <QSize>

class QLabel;
class QWidget;

// 3775 x 2390 twips: the whole table of a preview.
inline constexpr QSize kStudioPreviewSize(251, 159);

// An empty sunken picture box of the given inner size.
QLabel* NewPreviewPicture(QWidget* parent, const QString& name, QSize size = kStudioPreviewSize);
// The whole table of the current definition.
QPixmap DefinitionPreview();
// Its foundations and its tableau alone.
QPixmap FoundationPreviewOfDefinition();
QPixmap TableauPreviewOfDefinition();
