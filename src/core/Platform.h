#pragma once

#include <QString>

namespace korvel {

/// The platform segment of the task's link.
class Platform {
public:
    static void SET(const QString& segment) { _segment = segment; }
    static const QString& GET() { return _segment; }

private:
    static inline QString _segment;
};

} // namespace korvel
