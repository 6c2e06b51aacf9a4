// Prints how long the picture component takes to draw what a start and a
// deal ask for (52 faces, a back, the place markers; also at twice the
// pixels for a high-resolution screen) and each background picture: every
// texture, every landscape, the select window's backgrounds.
#include "core/App.h"
#include "platform/Pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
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
    app::Release();
    return 0;
}
