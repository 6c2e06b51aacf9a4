#pragma once
// The player's own background pictures: reading one safely, and the
// pictures of a folder.
#include <QImage>
#include <QString>
#include <QStringList>

namespace backgroundpicture {

// Larger files or pictures are not shown: they would hold the table up
// for seconds and take hundreds of megabytes.
inline constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
inline constexpr int kMaxSide = 10000;
inline constexpr qint64 kMaxPixels = 25'000'000;

// The file patterns of pictures in a folder.
QStringList Patterns();
// The filter of the "Add" file dialog.
QString DialogFilter();

// The picture, or a null image when the file is missing, unreadable, not a
// picture or too large.
QImage Load(const QString& path);

// The picture files of a folder, by name.
QStringList FolderPictures(const QString& folder);

}  // namespace backgroundpicture
