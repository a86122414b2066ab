/*
 * Streams a command name as its bare text, with nothing added.
 */
#include "events/Dispatcher.h"

#include <ostream>

namespace korvel {

std::ostream& operator<<(std::ostream& out, CommandName name)
{
    return out << name.text;
}

} // namespace korvel
