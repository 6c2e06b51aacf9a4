// Prints how long the picture component takes to draw what a start and a
// deal ask for (52 faces, a back, the place markers; also at twice the
// pixels for a high-resolution screen) and each background picture: every
// texture, every landscape, the select window's backgrounds; then what each
// background mode costs on a 1600 x 1000 table, the first time (its picture
// made and the whole table drawn) and at a later repaint of the whole table.
#include "core/App.h"
#include "platform/Pictures.h"
#include "platform/TableBackground.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

void deal(Pictures& pictures, QSize size)
{
    for (int card = 1; card <= 52; ++card) pictures.CardFace(card, size);
    pictures.DeckBack(7, size);
    for (int id = 0; id <= 16; ++id) pictures.PlacePicture(id, size);
    pictures.FacesDone();
}

// Paints the whole table with a fresh painter, then once more: the first
// time (picture made, whole table drawn) and a repaint. Best of three.
void backgroundMode(const char* name, const std::function<TableBackground()>& make)
{
    const QSize table(1600, 1000);
    QPixmap screen(table);
    QPainter p(&screen);
    double first = 1e9;
    double again = 1e9;
    for (int run = 0; run < 3; ++run) {
        BackgroundPainter painter;
        first = std::min(first, milliseconds([&] {
                             painter.Set(make());
                             painter.Paint(p, QRect(QPoint(0, 0), table), table, QColor(0, 64, 0), 1.0);
                         }));
        again = std::min(again, milliseconds([&] {
                             painter.Paint(p, QRect(QPoint(0, 0), table), table, QColor(0, 64, 0), 1.0);
                         }));
    }
    std::printf("background %-28s first %6.1f ms, repaint %5.1f ms\n", name, first, again);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    app::Create(Services{});
    Pictures& pictures = app::pictures();

    std::printf("52 faces, 71 x 96: %.1f ms\n", milliseconds([&] {
                    for (int card = 1; card <= 52; ++card) pictures.CardFace(card);
                }));
    std::printf("back of deck 7: %.1f ms\n", milliseconds([&] { pictures.DeckBack(7); }));
    std::printf("17 place markers: %.1f ms\n", milliseconds([&] {
                    for (int id = 0; id <= 16; ++id) pictures.PlacePicture(id);
                }));
    pictures.FacesDone();
    std::printf("next deal (cached): %.2f ms\n", milliseconds([&] { deal(pictures, Pictures::kCardSize); }));
    std::printf("first deal, 142 x 192: %.1f ms\n", milliseconds([&] { deal(pictures, QSize(142, 192)); }));

    double slowest = 0;
    const double all = milliseconds([&] {
        for (int i = 1; i <= pictures.TextureCount(); ++i)
            slowest = std::max(slowest, milliseconds([&] { pictures.Texture(i); }));
    });
    std::printf("%d textures: %.1f ms (slowest %.1f ms)\n", pictures.TextureCount(), all, slowest);
    for (int i = 1; i <= pictures.LargePictureCount(); ++i)
        std::printf("picture %d \"%s\": %.1f ms\n", i, qPrintable(pictures.LargePictureName(i)),
                    milliseconds([&] { pictures.LargePicture(i); }));
    std::printf("select window backgrounds and fillers: %.1f ms\n", milliseconds([&] {
                    pictures.SelectFull();
                    pictures.SelectEmpty();
                    pictures.SelectBlank();
                    pictures.SelectBlankSub();
                }));

    pictures.ReleaseAppearance();
    QImage photo(2400, 1600, QImage::Format_RGB32);  // a camera picture, read from disk
    photo.fill(QColor(90, 120, 160));
    const QString photoFile = home.filePath("photo.jpg");
    photo.save(photoFile, "JPG", 90);
    backgroundMode("0 texture (tiled)", [&] {
        pictures.ReleaseAppearance();
        return TableBackground::Tiled(pictures.Texture(5));
    });
    backgroundMode("1 colour fading to black", [&] {
        return TableBackground::Gradient(pictures.ColorValue(7), Qt::black);
    });
    backgroundMode("1 plain colour", [&] {
        return TableBackground::Gradient(pictures.ColorValue(7), pictures.ColorValue(7));
    });
    backgroundMode("2 built-in picture, tiled", [&] {
        pictures.ReleaseAppearance();
        return TableBackground::Tiled(pictures.LargePicture(2));
    });
    backgroundMode("2 built-in picture, centred", [&] {
        pictures.ReleaseAppearance();
        return TableBackground::Centered(pictures.LargePicture(3));
    });
    backgroundMode("3 colour scheme", [&] { return TableBackground::Gradient(QColor(0, 128, 0), QColor(128, 0, 0)); });
    backgroundMode("4/5 2400x1600 JPEG, centred", [&] { return TableBackground::Centered(QImage(photoFile)); });
    backgroundMode("4/5 2400x1600 JPEG, tiled", [&] { return TableBackground::Tiled(QImage(photoFile)); });
    app::Release();
    return 0;
}
