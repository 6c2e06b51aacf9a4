/*
 * Wraps a QSvgRenderer that exists only if the file loaded, so a null m_renderer is the single
 * mark of an invalid deck. Callers find a file with Locate, construct the deck from it, and pass
 * the ids from CardElement or BackElement to Render.
 */
#include "platform/SvgDeck.h"

#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

SvgDeck::SvgDeck(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    auto renderer = std::make_unique<QSvgRenderer>();
    if (renderer->load(file) && renderer->isValid())
        m_renderer = std::move(renderer);
}

// Defined here because the header only declares QSvgRenderer, and unique_ptr needs the complete
// type to delete it.
SvgDeck::~SvgDeck() = default;

bool SvgDeck::IsValid() const { return m_renderer != nullptr; }

QImage SvgDeck::Render(const QString& elementId, QSize size) const
{
    if (!m_renderer || size.isEmpty() || !m_renderer->elementExists(elementId))
        return {};
    const QRectF bounds = m_renderer->boundsOnElement(elementId);
    // Elements with no real extent are refused, since there would be nothing to stretch over the
    // picture.
    if (!bounds.isValid() || bounds.width() < 1 || bounds.height() < 1)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Pixels the drawing leaves alone, such as those outside rounded corners, must be transparent
    // rather than undefined.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_renderer->render(&painter, elementId, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QString SvgDeck::CardElement(int rank, int suit)
{
    static const char* const ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
    static const char* const suits[] = {"spade", "heart", "club", "diamond"};
    // Both numbers count from zero: rank 10 with suit 2 gives "jack_club". Out of range gives an
    // empty id.
    if (rank < 0 || rank > 12 || suit < 0 || suit > 3)
        return {};
    return QString::fromLatin1(ranks[rank]) + QLatin1Char('_') + QString::fromLatin1(suits[suit]);
}

QString SvgDeck::BackElement() { return QStringLiteral("back"); }

QString SvgDeck::Locate(const QString& deckFolder, const QString& fileName)
{
    const QString relative = QStringLiteral("carddecks/") + deckFolder + QLatin1Char('/') + fileName;
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
}
