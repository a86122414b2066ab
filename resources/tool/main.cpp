/*
 * A command-line tool that draws the app's packaged pictures from their SVG sources. `Drawings`
 * renders one source folder at a time, and the result goes either into an atlas or into single PNG
 * files. The steps are chained, so the first failure skips the rest and sets the exit code.
 */
#include "Atlas.h"
#include "Drawings.h"

#include <QDebug>
#include <QGuiApplication>

#include <algorithm>

using namespace korvel;

namespace {

bool makeAtlas(const Drawings& drawings, const QString& name, const QDir& output)
{
    const auto pictures = drawings.draw(name);
    // `name` is both the source folder and the base name of the two files. mkpath(".") creates the
    // output folder itself and also succeeds when it exists.
    return pictures && output.mkpath(".") && writeAtlas(*pictures, output.filePath(name));
}

bool makeSingleFiles(const Drawings& drawings, const QString& folder, const QDir& output)
{
    const auto pictures = drawings.draw(folder);
    return pictures && output.mkpath(".") && std::ranges::all_of(*pictures, [&](const Drawing& picture) {
               // Only the first name gets a file; further names of a derived picture matter only
               // in an atlas.
               return picture.image.save(output.filePath(picture.names.first() + ".png"));
           });
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the four.
    if (arguments.size() != 4) {
        qCritical("Usage: korvel-pictures SOURCES BOOTSTRAP_ICONS OUTPUT");
        return EXIT_FAILURE;
    }
    const Drawings drawings{QDir(arguments[1]), QDir(arguments[2])};
    const QDir output(arguments[3]);
    // The first two atlases share a folder and differ in file name: icons/icons.png and
    // icons/icons-gradient.png.
    const bool done = makeAtlas(drawings, "icons", output.filePath("icons")) &&
                      makeAtlas(drawings, "icons-gradient", output.filePath("icons")) &&
                      makeAtlas(drawings, "help", output.filePath("help")) &&
                      makeSingleFiles(drawings, "pictures", output.filePath("pictures"));
    if (!done)
        qCritical() << "The packaged pictures could not be made in" << output.path();
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
