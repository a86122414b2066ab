/*
 * Takes HTTPS requests and answers them either as remote calls, when the path is the gateway's, or
 * as downloads. `handleRequest` splits off the language and hands a decoded call or a path to
 * `spoil`, which records it and may use up a planned fault; only an unspoiled request goes on to
 * `reply` or `download`. `calls`, `downloads` and the forgetting methods all work on that one
 * record. `start` must come before `host` and `link` are used, because the address holds the port
 * that was bound.
 */
#include "server/DemoServer.h"

#include "runtime/net/RemotingEnvelope.h"
#include "server/Certificate.h"
#include "server/Pages.h"

#include <QHttpServerRequest>
#include <QRegularExpression>
#include <QTcpSocket>

namespace korvel::demo {

namespace {

constexpr QLatin1StringView GATEWAY{"editor/amfphp/gateway"};
constexpr QLatin1StringView SERVICE{"Editor."};
constexpr auto HTML = "text/html; charset=utf-8";

struct Address {
    QString language;
    QString path;
};

/// Every path may begin with a language.
Address addressOf(const QUrl& url)
{
    // "/fr/files/a.png" gives "fr" and "files/a.png". "/files/a.png" has no two-letter first
    // segment, so it gives "en" and the whole path without its slash.
    static const QRegularExpression form("^/(?:([a-z]{2})/)?(.*)$");
    const auto match = form.match(url.path());
    return {match.hasCaptured(1) ? match.captured(1) : "en", match.captured(2)};
}

} // namespace

DemoServer::DemoServer(const QString& contentFolder, const QString& dataFolder, Site site)
    : _dataFolder(dataFolder),
      _site(std::move(site)),
      _store(contentFolder, dataFolder)
{
}

bool DemoServer::start(quint16 port)
{
    const auto certificate = Certificate::obtain(_dataFolder);
    // Writing the work at once shows whether the data folder can be written. It also keeps work
    // that the store has just made up, so that the next start finds the same `authCode`.
    if (!certificate || !_store.commit(_store.work()))
        return false;
    _certificatePath = certificate->path;
    // This applies to the next `listen`, so it has to come first.
    sslSetup(certificate->certificate, certificate->key);

    const quint16 bound = listen(QHostAddress::LocalHost, port);
    _site.baseURL = QString("https://127.0.0.1:%1/").arg(bound);
    return bound != 0;
}

QString DemoServer::host() const
{
    return QUrl(_site.baseURL).authority();
}

QString DemoServer::link(const QString& comicKey, const QString& language) const
{
    return taskLink(_site, _store, comicKey, language);
}

Value DemoServer::savedPanel(int index, const QString& comicKey) const
{
    return _store.work()["comics"][comicKey]["scenes"][index]["record"];
}

std::vector<Value> DemoServer::calls(const QString& method) const
{
    std::vector<Value> arguments;
    for (const auto& [name, argument] : _requests) {
        if (name == method)
            arguments.push_back(argument);
    }
    return arguments;
}

QStringList DemoServer::downloads() const
{
    QStringList paths;
    for (const auto& [name, argument] : _requests) {
        if (argument.isMissing())
            paths.append(name);
    }
    return paths;
}

void DemoServer::forgetCalls(const QString& method)
{
    // The whole name must match here, while `failNext` is content with a part of it.
    std::erase_if(_requests, [&](const Request& request) { return request.name == method; });
}

void DemoServer::failNext(const QString& name, Fault fault, int skip)
{
    _faults.push_back({name, fault, skip});
}

void DemoServer::answerNext(const QString& method, Value reply)
{
    _cannedReplies[method] = std::move(reply);
}

void DemoServer::amendReplies(const QString& method, std::function<void(Value&)> amend)
{
    _amendments[method] = std::move(amend);
}

bool DemoServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const auto [language, path] = addressOf(request.url());
    if (path != GATEWAY) {
        // A path alone leaves the argument missing, which is how `downloads` tells downloads from
        // calls.
        if (spoil({path}, *socket))
            return true;
        const auto response = download(path);
        if (response)
            send(*socket, *response);
        return response.has_value();
    }

    const auto call = RemotingEnvelope::decodeCall(request.body());
    // Returning false makes the base class call `missingHandler`, which sends the 404. Such a
    // gateway request is not recorded and uses up no fault.
    if (!call || !call->target.startsWith(SERVICE))
        return false;
    const Request named{call->target.mid(SERVICE.size()), call->argument};
    if (!spoil(named, *socket)) {
        const auto result = reply(named, language);
        const RemoteReply outcome{call->responseId, !result, result.value_or(Value{{"faultString", "No such method"}})};
        send(*socket, {.contentType = RemotingEnvelope::CONTENT_TYPE, .body = RemotingEnvelope::encodeReply(outcome)});
    }
    return true;
}

void DemoServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket)
{
    send(*socket, {404, "text/plain", "Not found\n"});
}

bool DemoServer::spoil(const Request& request, QTcpSocket& socket)
{
    if (_isRecording)
        _requests.push_back(request);
    // Faults are tried in the order in which they were planned, so of two that match the same
    // request the later one waits until the first is spent.
    const auto planned = std::ranges::find_if(_faults, [&](const auto& it) { return request.name.contains(it.name); });
    // With a skip of 1 the first match finds 1, passes and leaves 0; the second finds 0 and is
    // spoiled.
    if (planned == _faults.end() || planned->skip-- > 0)
        return false;

    const Response rubbish{200, "application/octet-stream", QByteArray("\x0a\xff<?{rubbish").repeated(20)};
    switch (planned->fault) {
    // A client asks again by itself when a connection closes without a single byte.
    case Fault::Refuse:
        socket.write("HTTP/9 no\r\n\r\n");
        socket.disconnectFromHost();
        break;
    case Fault::ServerError: send(socket, {500, "text/plain", "Out of order\n"}); break;
    case Fault::CutShort: send(socket, rubbish, rubbish.body.size() / 2); break;
    case Fault::Nonsense: send(socket, rubbish); break;
    // Nothing is written, yet the request counts as handled, so no 404 goes out either.
    case Fault::Stall: break;
    }
    // The fault is erased only after the switch, which still reads it. Each one spoils a single
    // request.
    _faults.erase(planned);
    return true;
}

std::optional<Value> DemoServer::reply(const Request& request, const QString& language)
{
    // Extracting removes the canned reply, so it serves one call. It returns before the
    // amendments, which therefore do not touch it.
    if (auto canned = _cannedReplies.extract(request.name))
        return canned.mapped();
    auto result = answer(request.name, {request.argument, language, _site, _store});
    // An amendment stays in place for later calls. A method without a result is not amended; the
    // caller turns it into the "No such method" fault.
    if (const auto amendment = _amendments.find(request.name); result && amendment != _amendments.end())
        amendment->second(*result);
    return result;
}

std::optional<DemoServer::Response> DemoServer::download(const QString& path) const
{
    const QStringList segments = path.split('/');
    if (path.endsWith("util/mobile/has-app"))
        return Response{.contentType = HTML, .body = startPage()};
    // `value(1)` gives an empty key when the path has a single segment, where `[1]` would be out
    // of range.
    if (const Value& comic = _store.work()["comics"][segments.value(1)]; segments[0] == "comic" && comic.isObject())
        return Response{.contentType = HTML, .body = comicPage(segments[1], comic)};

    std::optional<QByteArray> bytes;
    // In "editor/loadImage/sample01/s1000/3" the comic is segment 2 and the scene segment 3. The
    // version at the end is not read: the newest picture is sent whatever it says.
    if (path.startsWith("editor/loadImage/"))
        bytes = _store.panelImage(segments.value(2), segments.value(3));
    else if (segments[0] == "files")
        bytes = _store.file(segments.mid(1).join('/'));
    if (!bytes)
        return std::nullopt;
    return Response{.contentType = bytes->startsWith("\x89PNG") ? "image/png" : "application/octet-stream",
                    .body = *bytes};
}

void DemoServer::send(QTcpSocket& socket, const Response& response, qsizetype withheld)
{
    // The length is that of the whole body even when part is withheld: with 120 of 240 bytes
    // withheld, the header promises 240 and 120 follow. The connection is then closed, or the
    // client would go on waiting for the rest.
    socket.write("HTTP/1.1 " + QByteArray::number(response.status) + " \r\nContent-Type: " + response.contentType +
                 "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n" +
                 response.body.chopped(withheld));
    if (withheld > 0)
        socket.disconnectFromHost();
}

} // namespace korvel::demo
