// Adds the panel pictures and the thumbnails to a content folder. The app's own classes draw them from the compiled
// art, so they show what the editor will show.

#include "Portraits.h"
#include "Scenes.h"

#include <QGuiApplication>

using namespace korvel::art;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 2)
        fail("usage: korvel-art-illustrator CONTENT_FOLDER");
    const Folder content(QString::fromLocal8Bit(argv[1]));
    const Folder files = content.subfolder("files");

    Studio studio(content);
    drawComics(studio, content);
    drawHowTo(studio, content);
    drawSetThumbnails(studio, files);
    drawCharacterThumbnails(files);
    drawSkinThumbnails(studio, files);
}
