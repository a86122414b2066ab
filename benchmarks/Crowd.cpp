#include "Crowd.h"

#include "assets/props/PropSimple.h"
#include "ui/Popup.h"

#include <QFile>

#include <unistd.h>

namespace korvel {

Crowd& Crowd::get()
{
    // It lives as long as the process: taken down after the QGuiApplication, it would find Qt gone.
    static Crowd* const crowd = new Crowd;
    return *crowd;
}

Crowd::Crowd()
{
    device = {.screen = QSize(2048, 1536), .dpi = 264};
    launch();
    _sizes.push_back(40);
    // Once opened, every file that the panel needs is in the cache.
    openCrowdedPanel();
    closePanel();
}

void Crowd::openCrowdedPanel(int props)
{
    Value::Items people, things, bubbles;
    const int characterIDs[] = {MIA, THEO, DOG, MIA, THEO, DOG};
    for (int index = 0; index < 6; ++index)
        people.push_back(charAt(-125 + index * 50, index, characterIDs[index]));
    const auto library = PropSimple::getAll();
    if (library.empty())
        qFatal("The demo content beside the program has no props");
    for (int index = 0; index < props; ++index) {
        Value prop = propAt(-130 + (index * 37) % 260, 6 + index, index % static_cast<int>(library.size()));
        prop.set("y", -120 + (index * 53) % 240).set("sz", 0.25);
        things.push_back(prop);
    }
    for (int index = 0; index < 6; ++index)
        bubbles.push_back(bubbleOn(index, QString("Bubble number %1 has a few words to say.").arg(index + 1)));
    server().amendReplies("loadScene", [=](Value& reply) {
        reply.set("c", Value::list(people)).set("p", Value::list(things)).set("d", Value::list(bubbles));
        reply.set("k", 103).set("bs", 2);
    });
    // Each size has a panel of its own, since the comic keeps the records that it has loaded.
    const auto panel = std::ranges::find(_sizes, props);
    if (panel == _sizes.end())
        _sizes.push_back(props);
    tapPanel(static_cast<int>(std::ranges::find(_sizes, props) - _sizes.begin()));
    pause();
    _openProps = props;
}

void Crowd::inEditor(int props)
{
    if (screen() == SCREEN_EDIT && _openProps == props)
        return;
    if (screen() == SCREEN_EDIT)
        closePanel();
    openCrowdedPanel(props);
}

void Crowd::closePanel()
{
    send(Dispatcher::CLOSE);
    // A changed panel asks before its changes are dropped.
    if (Popup::isVisible())
        tap("okay");
    pause();
    _openProps = 0;
}

qint64 residentBytes()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace korvel
