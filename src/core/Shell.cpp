/*
 * Keeps the pointer behind shell(), set and cleared by the one Shell's constructor and destructor.
 */
#include "core/Shell.h"

namespace korvel {

namespace {

Shell* current = nullptr;

} // namespace

Shell::Shell()
{
    Q_ASSERT(!current);
    current = this;
}

Shell::~Shell()
{
    current = nullptr;
}

Shell& shell()
{
    Q_ASSERT(current);
    return *current;
}

} // namespace korvel
