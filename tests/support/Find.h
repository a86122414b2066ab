#pragma once

#include "runtime/controls/Button.h"
#include "runtime/display/Stage.h"

#include <QStringList>

#include <vector>

/// Looks for what is shown: hidden objects, and their descendants, are passed over.
namespace korvel::Find {

/// Every T in the tree, from the back to the front.
template <class T = DisplayObject>
std::vector<std::shared_ptr<T>> all(const Container& root = stage())
{
    std::vector<std::shared_ptr<T>> found;
    for (const DisplayObjectPtr& child : root.children()) {
        if (!child->isVisible())
            continue;
        if (auto match = std::dynamic_pointer_cast<T>(child))
            found.push_back(match);
        if (const auto* container = dynamic_cast<const Container*>(child.get()))
            std::ranges::move(all<T>(*container), std::back_inserter(found));
    }
    return found;
}

/// The frontmost T, or null.
template <class T>
std::shared_ptr<T> one(const Container& root = stage())
{
    const auto found = all<T>(root);
    return found.empty() ? nullptr : found.back();
}

/// The frontmost T of that name, or null.
template <class T = DisplayObject>
std::shared_ptr<T> named(const QString& name, const Container& root = stage())
{
    auto found = all<T>(root);
    std::erase_if(found, [&](const auto& object) { return object->name() != name; });
    return found.empty() ? nullptr : found.back();
}

/// The frontmost button with that name or label, or null.
std::shared_ptr<Button> button(const QString& nameOrLabel);

/// The texts of all labels, those of buttons, headers and check boxes included.
QStringList texts(const Container& root = stage());

} // namespace korvel::Find

namespace korvel::Fingers {

/// Taps the button with that name or label, and fails the test when none is shown.
void tapButton(const QString& nameOrLabel);

} // namespace korvel::Fingers
