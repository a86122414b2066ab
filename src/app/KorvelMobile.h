#pragma once

#include "runtime/base/Lifetime.h"

namespace korvel {

/// The entry object: the app runs for as long as it lives. A process can have one, once.
class KorvelMobile : public Lifetime {
public:
    KorvelMobile();
    ~KorvelMobile();
};

} // namespace korvel
