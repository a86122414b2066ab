// Turns the art sources into the movies, meta files, atlases and catalogues that a server offers the app.

#include "Atlases.h"
#include "Props.h"
#include "Staging.h"

using namespace korvel::art;

int main(int argc, char* argv[])
{
    if (argc != 3)
        fail("usage: korvel-art-compiler SOURCE_FOLDER CONTENT_FOLDER");
    Project project(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));

    compilePalette(project);
    compileProps(project);
    compilePhotos(project);
    const Cast cast(project);
    const Staging staging(project, cast);
    staging.writeSettings();
    staging.writeComics();
    staging.writeHowTo();
    for (const QString& language : project.sources.find("text", "*.json"))
        project.content.writeJson(language, project.sources.readJson(language));

    project.content.writeJson("init.json", project.initData);
    project.content.writeJson("platform.json", project.platformData);
    project.content.writeJson("comic.json", project.comicData);
}
