/*
 * Reads test files from the Qt resources built into the binary, and prints values readably when a
 * googletest expectation fails.
 */
#include "support/TestData.h"

#include <QFile>

#include <gtest/gtest.h>

namespace korvel {

QByteArray testData(const QString& name)
{
    QFile file(":/test-data/" + name);
    // A missing file fails the test without ending it, and the caller goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no test data named " << name.toStdString();
    return file.readAll();
}

void PrintTo(const Value& value, std::ostream* out)
{
    if (value.isString()) {
        ::PrintTo(value.toString(), out);
    } else if (value.isList() || value.isObject()) {
        *out << (value.isList() ? "[" : "{");
        for (const auto& [key, member] : value.entries()) {
            *out << ' ' << key.toStdString() << ':';
            // Recurses, so nested lists and objects print in full.
            PrintTo(member, out);
        }
        *out << (value.isList() ? " ]" : " }");
    } else {
        *out << value.toString(value.isMissing() ? "missing" : "null").toStdString();
    }
}

} // namespace korvel

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
