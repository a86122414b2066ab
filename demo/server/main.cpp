/*
 * Reads the options, starts the server and prints what is needed to reach it, then handles
 * requests until the event loop ends.
 */
#include "server/DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace korvel::demo;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    // Its own values serve as the defaults of the user and password options.
    const Site usual;

    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the Korvel server, with sample art, on this machine only.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port to listen on; 0 takes any free one.", "N", "0"},
        // The same folder as ./run's, so that both find the same saved work.
        {"data-dir", "Where saved work and the certificate are kept.", "DIR",
         QDir::cleanPath(here + "/../demo-data/server")},
        {"user", "The screen name that may log in.", "NAME", usual.username},
        {"password", "That user's password.", "PASSWORD", usual.password},
    });
    // This ends the program by itself after --help or an option that it does not know.
    parser.process(application);

    // A relative data folder is taken from the current directory, while the content is looked for
    // beside the program.
    DemoServer server(here + "/demo-content", QDir(parser.value("data-dir")).absolutePath(),
                      {parser.value("user"), parser.value("password")});
    bool isPort = false;
    const quint16 port = parser.value("port").toUShort(&isPort);
    // "abc" and 70000 are both refused before the start, as neither fits a 16-bit port. `start`
    // gives only true or false, so the message names the port and the folder alike.
    if (!isPort || !server.start(port)) {
        QTextStream(stderr) << "Cannot listen on port " << parser.value("port") << " with the data folder "
                            << parser.value("data-dir") << ".\n";
        return EXIT_FAILURE;
    }

    // The links hold the bound port, so they can be printed only after the start. The stream is
    // flushed at the end of this statement, before `exec` blocks, and "ready" comes last.
    QTextStream(stdout) << "host: " << server.host() << "\ncertificate: " << server.certificatePath()
                        << "\ncomic: " << server.link(SAMPLE_COMIC) << "\ntemplate: " << server.link(TEMPLATE_COMIC)
                        << "\ncharacter: " << server.link(CHARACTER_TASK) << "\nready\n";
    return QCoreApplication::exec();
}
