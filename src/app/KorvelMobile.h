#pragma once

#include "runtime/base/Lifetime.h"

namespace korvel {

/// The entry object: the app runs for as long as it lives. A process can have one, once.
class KorvelMobile : public Lifetime {
public:
    KorvelMobile();
    ~KorvelMobile();

private:
    void tellNotKept();

    /// The user has been told that changes are not kept, and nothing has been kept since.
    bool _toldNotKept = false;
    /// What the last write of the resume state said.
    bool _isKept = true;
};

} // namespace korvel
