/*
 * Draws every number from one shared generator, securely seeded on first use, so seed() restarts
 * the sequence behind both next() and below().
 */
#include "runtime/device/Random.h"

#include <QRandomGenerator>

namespace korvel::Random {

namespace {

QRandomGenerator& generator()
{
    static QRandomGenerator instance = QRandomGenerator::securelySeeded();
    return instance;
}

} // namespace

double next()
{
    return generator().generateDouble();
}

int below(int count)
{
    return count > 0 ? generator().bounded(count) : 0;
}

void seed(quint32 value)
{
    generator().seed(value);
}

} // namespace korvel::Random
