/*
 * Sends calls to the server over one connection that is opened on first use, and works out the
 * addresses the app talks to. `remote` adds the common fields to the data and turns each outcome
 * into a reply value, which `detectError` or `detectFailure` can then judge. The connection keeps
 * the address and user name it was opened with, so `forgetConnection` has to follow a change of
 * either. The download bases come from `init`, and are empty before it and after `restart`.
 */
#include "io/Net.h"

#include "core/Debug.h"
#include "core/Product.h"
#include "core/Shell.h"
#include "io/Auth.h"
#include "io/Language.h"
#include "runtime/device/Device.h"
#include "runtime/net/RemotingConnection.h"
#include "utils/Utils.h"

#include <QUrl>

namespace korvel {

namespace {

constexpr QLatin1StringView SERVICE{"Editor."};
constexpr QLatin1StringView GATEWAY{"editor/amfphp/gateway?tablet&u="};
constexpr QLatin1StringView VERSION_PLACEHOLDER{"{APP_VERSION}"};

struct DownloadBases {
    QString staticFiles;
    QString dynamicFiles;
    QString streaming;
    QString generatedImages;
};

DownloadBases bases;
QString startPath = "util/mobile/has-app?version={APP_VERSION}";
std::optional<RemotingConnection> openConnection;

/// The gateway's own kind of percent-escaping, which goes by UTF-16 units and not by UTF-8 bytes.
QString escaped(const QString& text)
{
    QString result;
    for (const QChar character : text) {
        const int unit = character.unicode();
        // The ASCII test is needed because `isLetterOrNumber` also accepts letters such as "é".
        // That one becomes "%E9", and "€" becomes "%u20AC".
        if ((unit < 0x80 && character.isLetterOrNumber()) || QStringView(u"@*_+-./").contains(character))
            result += character;
        else
            result += QString::asprintf(unit < 0x100 ? "%%%02X" : "%%u%04X", unit);
    }
    return result;
}

RemotingConnection& connection()
{
    if (!openConnection)
        openConnection.emplace(Net::getServer() + GATEWAY + escaped(shell().getRemembered(TASK_USERNAME)));
    return *openConnection;
}

Value transportFailure(const QString& text)
{
    // `errorText` looks at this field first, and the missing `responseComplete` makes
    // `detectError` take the value for an error.
    return Value{{"netError", text}};
}

Value replyOf(const RemotingOutcome& outcome)
{
    using Kind = RemotingOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Result: return outcome.value;
    // An empty fault must not pass for the null reply, which is no error.
    case Kind::Fault: return outcome.value.isNull() ? Value::object() : outcome.value;
    case Kind::SecurityError: return transportFailure("Security Error");
    case Kind::BadStatus: return transportFailure("Call Failed");
    case Kind::BadEnvelope: return transportFailure("Async Error");
    // Both end in the same text below; only the `CallEnd` given to the handler tells them apart.
    case Kind::IoError:
    case Kind::Stalled: break;
    }
    return transportFailure("IO Error");
}

QString describe(Net::CallEnd end)
{
    using Kind = RemotingOutcome::Kind;
    switch (end) {
    case Kind::Result: return "answered";
    case Kind::Fault: return "refused by the server";
    case Kind::IoError: return "the connection failed";
    case Kind::Stalled: return "the server stopped making progress";
    case Kind::SecurityError: return "the address or the certificate was refused";
    case Kind::BadStatus: return "the server answered with an error page";
    case Kind::BadEnvelope: return "the server's answer was no reply";
    }
    return {};
}

void reportFailure(const Value& response, bool showAlert)
{
    Debug::echo("Remote call failed: " + Net::errorText(response));
    if (showAlert)
        shell().showError();
}

} // namespace

void Net::remote(const QString& method, Value data, Handler handler)
{
    if (method != METHOD_INIT)
        Utils::mergeObjects(data, Auth::getObj());
    // Set after the merge, so that it replaces an `os` field from the caller or the auth block.
    data.set("os", shell().isIOS() ? "ios" : "android");
    connection().call(SERVICE + method, data, [method, handler = std::move(handler)](const RemotingOutcome& outcome) {
        const Value reply = replyOf(outcome);
        // A failure is only logged here. Whether the user sees it is up to the handler, which can
        // pass the reply to `detectError`.
        if (outcome.kind != CallEnd::Result)
            Debug::echo("Remote call " + method + " failed, " + describe(outcome.kind) + ": " + Net::errorText(reply));
        if (handler)
            handler(reply, outcome.kind);
    });
}

bool Net::detectError(const Value& response, bool showAlert)
{
    if (response.isNull() || response["_cached"].toBool())
        return false;
    // Success has to be stated: a reply without `responseComplete` is an error even when it names
    // none, as with the empty object that `replyOf` makes of an empty fault.
    if (response["responseComplete"] == true && response["error"].isNull() && response["fatal_error"].isNull())
        return false;
    reportFailure(response, showAlert);
    return true;
}

bool Net::detectFailure(const Value& response, bool showAlert)
{
    if (response.isNull())
        reportFailure(response, showAlert);
    // The null reply was reported above and stops the evaluation here; `detectError` reports the
    // others itself, so no failure is reported twice.
    return response.isNull() || detectError(response, showAlert);
}

QString Net::errorText(const Value& response)
{
    // The order is the precedence: a reply with both `fatal_error` and `error` gives the text of
    // `fatal_error`, unless that is empty.
    for (const char* field : {"netError", "fatal_error", "error"}) {
        if (QString text = response[field].toString(); !text.isEmpty())
            return text;
    }
    return {};
}

void Net::init(const Value& platformData)
{
    // The values go by position into `DownloadBases`. Mind that `sass` fills the dynamic base,
    // while `sdyn` fills that of the generated images.
    bases = {platformData["ssta"].toString(), platformData["sass"].toString(), platformData["sstr"].toString(),
             platformData["sdyn"].toString()};
}

void Net::restart()
{
    bases = {};
}

void Net::forgetConnection()
{
    openConnection.reset();
}

QString Net::getServer()
{
    const QString base = shell().getRemembered(TASK_BASE_URL);
    // The language segment goes only with the default host; a task's base URL is used as it
    // stands.
    return validURL(base) ? base : "https://" + Device::options().defaultHost + '/' + Language::path();
}

bool Net::validURL(const QString& url)
{
    const QUrl parsed(url);
    const QString host = parsed.host();
    const qsizetype firstPoint = host.indexOf('.');
    const bool isWeb = parsed.scheme() == "http" || parsed.scheme() == "https";
    const bool isTrusted = firstPoint > 0 && host.mid(firstPoint + 1) == Device::options().trustedDomain;
    // Neither credentials before the host nor a port after it.
    return isWeb && isTrusted && url.startsWith(parsed.scheme() + "://" + host + '/', Qt::CaseInsensitive);
}

QString Net::getStartURL()
{
    // A copy is filled in, so `startPath` keeps its placeholder for the next call. Only the first
    // placeholder is replaced.
    QString path = startPath;
    if (const qsizetype position = path.indexOf(VERSION_PLACEHOLDER); position >= 0)
        path.replace(position, VERSION_PLACEHOLDER.size(), shell().getVersion());
    return getServer() + Product::getURL() + path;
}

void Net::setStartURL(const QString& path)
{
    startPath = path;
}

const QString& Net::serverStatic()
{
    return bases.staticFiles;
}

const QString& Net::serverDynamic()
{
    return bases.dynamicFiles;
}

const QString& Net::serverStreaming()
{
    return bases.streaming;
}

const QString& Net::serverDynamicBase()
{
    return bases.generatedImages;
}

} // namespace korvel
