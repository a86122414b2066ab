/*
 * Tests the undo stack by itself with small records whose x tells the states apart. The stack is
 * filled by stackUpTo, stepped through with undo and redo, and written to and read from a Value as
 * when the app resumes.
 */
#include "editor/panel/UndoStack.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

/// The states 0 to `last`.
UndoStack stackUpTo(int last)
{
    UndoStack stack;
    for (int i = 0; i <= last; ++i)
        stack.push({Value{{"x", i}}, true});
    return stack;
}

int current(const UndoStack& stack)
{
    return stack.current().data["x"].toInt();
}

TEST(UndoStack, ForgetsTheOldestOfTooManyStates)
{
    // Pushing 0 to 25 makes 26 states. The stack keeps 25, so 24 steps lead back to state 1.
    UndoStack stack = stackUpTo(25);

    int steps = 0;
    while (stack.undo())
        ++steps;

    EXPECT_EQ(steps, 24);
    EXPECT_EQ(current(stack), 1);
}

TEST(UndoStack, AChangeAfterUndoCutsOffRedo)
{
    UndoStack stack = stackUpTo(3);
    stack.undo();
    stack.undo();
    EXPECT_TRUE(stack.redo());

    // Two undos and a redo stand at 2, so the new state replaces 3 and one undo returns to 2.
    stack.push({Value{{"x", 9}}, true});

    EXPECT_FALSE(stack.redo());
    stack.undo();
    EXPECT_EQ(current(stack), 2);
}

TEST(UndoStack, ResumesWhereItWasUnlessTheStateIsDamaged)
{
    UndoStack stack = stackUpTo(2);
    stack.undo();
    Value state;
    stack.write(state);

    const UndoStack resumed = UndoStack::read(state);
    EXPECT_EQ(current(resumed), 1);
    EXPECT_TRUE(resumed.canUndo() && resumed.canRedo());

    // With three states the index runs from 0 to 2. An index outside that or given as text, and
    // states that are no records or no list, give an empty stack rather than a guess.
    const Value::Member damages[] = {{"currentState", 3},
                                     {"currentState", -2},
                                     {"currentState", "first"},
                                     {"undoStack", Value::list({1, 2, 3})},
                                     {"undoStack", "none"}};
    for (const auto& [key, value] : damages) {
        const UndoStack damaged = UndoStack::read(Value(state).set(key, value));
        EXPECT_TRUE(damaged.isEmpty() && !damaged.canUndo() && !damaged.canRedo()) << key.toStdString();
    }
}

} // namespace
} // namespace korvel
