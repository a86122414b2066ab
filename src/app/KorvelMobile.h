#pragma once

#include "runtime/base/Lifetime.h"

namespace korvel {

/// The entry object: the app runs for as long as it lives. A process can have one, once.
class KorvelMobile : public Lifetime {
public:
    KorvelMobile();
    ~KorvelMobile();

private:
    /// The user has been told that changes are not kept, and nothing has been kept since.
    bool _toldNotKept = false;
};

} // namespace korvel
