#include "lang/L.h"

#include "io/LocalFile.h"
#include "io/Net.h"
#include "runtime/data/Json.h"
#include "runtime/device/Files.h"

#include <QRegularExpression>

namespace korvel {

namespace {

int currentVersion = 0;
Value textMap;

LocalFile cacheFile(const QString& language)
{
    return LocalFile("lang/text-" + language + ".json");
}

/// The first line break of each text becomes a plain line feed.
Value normalized(const Value& map)
{
    Value result = Value::object();
    for (const auto& [key, value] : map.members()) {
        QString text = value.toString();
        if (const qsizetype position = text.indexOf("\r\n"); position >= 0)
            text.remove(position, 1);
        if (!value.isNull())
            result.set(key, text);
    }
    return result;
}

const Value& englishMap()
{
    static const Value map = normalized(Json::decode(Files::read(":/lang/english.json").value()).value()["textMap"]);
    return map;
}

void takeReply(const Value& reply, const QString& language)
{
    if (Net::detectFailure(reply)) {
        if (language == L::getCode())
            textMap = englishMap();
        return;
    }
    if (!reply["tb"].isObject())
        return;
    const Value map = normalized(reply["tb"]);
    cacheFile(language).putObject({{"textMap", map}, {"textVersion", currentVersion}});
    // A new task may have changed the language while the call was under way.
    if (language == L::getCode())
        textMap = map;
}

} // namespace

void L::init(const Value& initData)
{
    currentVersion = initData["textVersion"].toInt();
}

void L::loadText(std::function<void()> onComplete)
{
    if (textLoaded())
        return onComplete();
    Net::remote("loadText", {}, [language = getCode(), onComplete = std::move(onComplete)](const Value& reply) {
        takeReply(reply, language);
        onComplete();
    });
}

bool L::textLoaded()
{
    const Value cache = cacheFile(getCode()).getObject();
    const bool isCurrent = currentVersion == 0 || cache["textVersion"].toInt() == currentVersion;
    textMap = isCurrent ? cache["textMap"] : Value();
    return textMap.isObject();
}

QString L::lookUp(const QString& key)
{
    const QString name = key.toLower();
    // A text that the language lacks turns the whole map to English until the text is loaded again, so that the
    // texts that follow are all in one language.
    if (textMap[name].isNull())
        textMap = englishMap();
    return textMap[name].toString(QString(key).replace('-', ' '));
}

QString L::filled(const QString& text, const QStringList& arguments)
{
    if (arguments.isEmpty())
        return text;
    static const QRegularExpression placeholder(R"(\{[^{}]*\})");
    const QStringList pieces = text.split(placeholder);
    QString result = pieces.front();
    for (qsizetype index = 1; index < pieces.size(); ++index)
        result += arguments.value(index - 1) + pieces[index];
    return result;
}

} // namespace korvel
