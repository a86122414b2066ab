#pragma once

#include <QtGlobal>

/// The app's one source of randomness. Not for secrets.
namespace korvel::Random {

/// Uniform in [0, 1).
double next();

/// Uniform in [0, count); 0 when count is not positive.
int below(int count);

/// Makes everything drawn from now on repeatable.
void seed(quint32 value);

} // namespace korvel::Random
