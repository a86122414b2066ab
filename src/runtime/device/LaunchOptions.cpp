/*
 * Turns the program's arguments into a CommandLine. Each entry in OPTIONS pairs an option's help
 * text with a setter, and both describe() and CommandLine::parse() walk that table, so a new
 * option needs only a setter and a row. A setter stores its value first and then reports whether
 * the text was acceptable; parse() drops the half-filled options on the first refusal.
 */
#include "runtime/device/LaunchOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QSslCertificate>

#include <map>

namespace korvel {

namespace {

constexpr double MIN_DPI = 30;
constexpr double MAX_DPI = 2000;

// The whole text has to match, so a valid piece inside a longer text is not enough.
bool matches(const char* pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// Takes a name or a bracketed IPv6 address, each with or without a port, such as "localhost:8080"
// or "[::1]:443".
bool setDefaultHost(LaunchOptions& options, const QString& text)
{
    options.defaultHost = text;
    return matches(R"(([\w.-]+|\[[0-9a-fA-F:]+\])(:\d{1,5})?)", text);
}

bool setTrustedDomain(LaunchOptions& options, const QString& text)
{
    options.trustedDomain = text.toLower();
    return matches(R"([\w-]+(\.[\w-]+)*)", text);
}

bool setCaFile(LaunchOptions& options, const QString& text)
{
    // Made absolute so that a later change of the working directory does not matter. A file that
    // opens but yields no PEM certificate is refused below.
    options.caFile = QDir().absoluteFilePath(text);
    QFile file(text);
    return file.open(QIODevice::ReadOnly) && !QSslCertificate::fromDevice(&file).isEmpty();
}

bool setDataDir(LaunchOptions& options, const QString& text)
{
    options.dataDir = QDir().absoluteFilePath(text);
    // Tests the text as typed, because the resolved path is no sign that a folder was named.
    return !text.isEmpty();
}

bool setOs(LaunchOptions& options, const QString& text)
{
    options.isIOS = text == "ios";
    return options.isIOS || text == "android";
}

// Each side needs three or four digits without a leading zero, so 100 to 9999: "1080x1920" gives
// 1080 by 1920, while "99x500" is refused.
bool setScreen(LaunchOptions& options, const QString& text)
{
    options.screen = QSize(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    return matches(R"([1-9]\d{2,3}x[1-9]\d{2,3})", text);
}

bool setDpi(LaunchOptions& options, const QString& text)
{
    // Text that is no number becomes 0, which is below MIN_DPI and so refused without a check of
    // its own.
    options.dpi = text.toDouble();
    return *options.dpi >= MIN_DPI && *options.dpi <= MAX_DPI;
}

struct Option {
    const char* name;
    const char* valueName;
    const char* description;
    bool (*apply)(LaunchOptions&, const QString&);
};

constexpr Option OPTIONS[] = {
    {"default-host", "HOST[:PORT]", "The server to ask when a link names no trusted one.", setDefaultHost},
    {"trusted-domain", "DOMAIN", "The domain whose servers a link may name.", setTrustedDomain},
    {"ca-file", "FILE", "One more certificate to trust, in PEM form.", setCaFile},
    {"data-dir", "DIR", "Where settings, unsaved work and downloads are kept.", setDataDir},
    {"os", "ios|android", "The system to behave as.", setOs},
    {"screen", "WxH", "The screen size in pixels.", setScreen},
    {"dpi", "N", "The screen density in dots per inch.", setDpi},
};

void describe(QCommandLineParser& parser)
{
    // Read from a default LaunchOptions, so the help text follows the defaults in the header.
    const LaunchOptions usual;
    const std::map<QString, QString> defaults{{"default-host", usual.defaultHost},
                                              {"trusted-domain", usual.trustedDomain}};
    parser.setApplicationDescription("Edits the comics and characters of a Korvel server with the fingers.");
    parser.addPositionalArgument("link", "A link that names the comic or character to edit.", "[LINK]");
    parser.addOption({{"h", "help"}, "Show this help."});
    parser.addOption({"version", "Show the version."});
    for (const Option& option : OPTIONS) {
        QString description = option.description;
        if (const auto usualValue = defaults.find(option.name); usualValue != defaults.end())
            description += " By default " + usualValue->second + '.';
        // The value name is what makes the parser expect a value after the option.
        parser.addOption({option.name, description, option.valueName});
    }
}

CommandLine invalid(const QString& reason)
{
    return {CommandLine::Request::Invalid, {}, reason};
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        return invalid(parser.errorText());
    // Answered before any value is checked, so "--help --dpi abc" still shows the help; an unknown
    // option has already failed above.
    if (parser.isSet("help"))
        return {Request::Help, {}, parser.helpText()};
    if (parser.isSet("version"))
        return {Request::Version, {}, {}};
    if (parser.positionalArguments().size() > 1)
        return invalid("Only one link can be opened.");

    LaunchOptions options;
    options.link = parser.positionalArguments().value(0);
    for (const Option& option : OPTIONS) {
        // An option given twice counts with its last value. One that is not given keeps its
        // default, as its setter is not called.
        const QString text = parser.value(option.name);
        if (parser.isSet(option.name) && !option.apply(options, text))
            return invalid(QString("Cannot use '%1' as --%2 %3.").arg(text, option.name, option.valueName));
    }
    return {Request::Run, options, {}};
}

} // namespace korvel
