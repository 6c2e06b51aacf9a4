/*
 * Reads a picture file under limits on file size, side length and pixel count, all checked before
 * the pixels are decoded, and lists the picture files of a folder.
 */
#include "appearance/BackgroundPicture.h"

#include "core/App.h"
#include "platform/IFileSystem.h"

#include <QFileInfo>
#include <QImageReader>

namespace backgroundpicture {

QStringList Patterns()
{
    return {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.png")};
}

QString DialogFilter()
{
    return QStringLiteral("Pictures (*.bmp;*.jpg;*.gif;*.png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png");
}

QImage Load(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxFileSize)
        return {};
    QImageReader reader(path);
    // Rotation noted in the file is applied by read(). The size below is still the unrotated one,
    // which makes no difference as the limits treat both sides alike.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A picture of 8000 x 8000 passes the side limit but is refused for its 64 million pixels. A
    // reader that cannot tell the size beforehand is refused too.
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide
        || qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QStringList FolderPictures(const QString& folder)
{
    return app::fileSystem().ListFiles(folder, Patterns());
}

}  // namespace backgroundpicture
