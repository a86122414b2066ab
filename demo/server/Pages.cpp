/*
 * Builds the server's two HTML pages, which share the frame that `page` puts around a title and a
 * body.
 */
#include "server/Pages.h"

namespace korvel::demo {

namespace {

QByteArray page(const QString& title, const QString& body)
{
    // Both values are filled in by one `arg` call, so a "%2" within the title is not taken for a
    // place to fill. The title is escaped here; the body must already be HTML.
    return QString(R"(<!doctype html>
<meta charset="utf-8">
<title>%1</title>
<style>
  body { font-family: sans-serif; max-width: 930px; margin: 2em auto }
  img { border: 2px solid #222; margin: 2px }
</style>
<h1>%1</h1>
%2
)")
        .arg(title.toHtmlEscaped(), body)
        .toUtf8();
}

} // namespace

QByteArray comicPage(const QString& key, const Value& comic)
{
    QString panels;
    for (const Value& scene : comic["scenes"].items()) {
        const Value& record = scene["record"];
        // The version makes the address of a picture change with each save, so a browser does not
        // show an older one that it has kept.
        panels += QString(R"(<img src="/editor/loadImage/%1/%2/%3" width="%4" height="%5" alt="Panel">)")
                      .arg(key, scene["key"].toString())
                      .arg(scene["v"].toInt())
                      .arg(record["w"].toInt())
                      .arg(record["h"].toInt());
    }
    return page(comic["title"].toString(), panels);
}

QByteArray startPage()
{
    return page("Korvel demo server", "<p>To edit a comic, start the app with one of the links that the server "
                                      "printed, or with <code>./run</code>.</p>");
}

} // namespace korvel::demo
