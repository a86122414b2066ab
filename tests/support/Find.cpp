/*
 * Finds buttons and texts among the objects that are shown, and taps a button found that way.
 * Hidden ones never match, since the search passes them over.
 */
#include "support/Find.h"

#include "support/Fingers.h"

#include <gtest/gtest.h>

namespace korvel {

std::shared_ptr<Button> Find::button(const QString& nameOrLabel)
{
    auto found = all<Button>();
    std::erase_if(found,
                  [&](const auto& button) { return button->name() != nameOrLabel && button->label() != nameOrLabel; });
    // The list runs from back to front, so of several matches the last is the one on top.
    return found.empty() ? nullptr : found.back();
}

QStringList Find::texts(const Container& root)
{
    QStringList found;
    for (const auto& label : all<Label>(root)) {
        if (!label->text().isEmpty())
            found.append(label->text());
    }
    return found;
}

void Fingers::tapButton(const QString& nameOrLabel)
{
    const auto button = Find::button(nameOrLabel);
    // Returns from here on failure, so the null button is not dereferenced below.
    ASSERT_TRUE(button) << "No button \"" << qPrintable(nameOrLabel) << "\" is shown";
    tap(*button);
}

} // namespace korvel
