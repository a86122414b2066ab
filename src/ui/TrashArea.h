#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Quad.h"

namespace korvel {

/// The bar that a panel is dropped on to delete it: grey, and red and a little larger while it is armed.
/// Its position is the middle of its top edge.
class TrashArea final : public Container {
public:
    TrashArea();

    void setSize(double width, double height);
    bool isActive() const { return _on->isVisible(); }
    void setActive(bool active);

private:
    std::shared_ptr<Quad> _off;
    std::shared_ptr<Quad> _on;
    DisplayObjectPtr _icon;
};

} // namespace korvel
