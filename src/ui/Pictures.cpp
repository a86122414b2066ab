#include "ui/Pictures.h"

#include "ui/UI.h"

namespace korvel::Pictures {
namespace {

constexpr double SPINNER_OUTER_SIZE = 128;
constexpr double SPINNER_INNER_SIZE = 48;

QImage load(const QString& name)
{
    return QImage(":/pictures/" + name + ".png");
}

QImage loadAtScale(const QString& name, double units)
{
    return load(name).scaledToWidth(static_cast<int>(UI::pixels(units)), Qt::SmoothTransformation);
}

} // namespace

QImage largeSplash()
{
    return load("splash-large");
}

QImage smallSplash()
{
    return load("splash-small");
}

QImage banner()
{
    return load("banner");
}

QImage spinnerOuter()
{
    return loadAtScale("spinner-outer", SPINNER_OUTER_SIZE);
}

QImage spinnerInner()
{
    return loadAtScale("spinner-inner", SPINNER_INNER_SIZE);
}

} // namespace korvel::Pictures
