/*
 * Lets the held panel's ghost follow the first finger and keeps in the preview's `isOverTrash`
 * whether it is over the trash area. finish() goes by that flag, as the last move() left it: it
 * either puts the panel back or asks for its deletion.
 */
#include "comics/TrashDrag.h"

#include "comics/Comic.h"
#include "core/Shell.h"
#include "ui/TrashArea.h"

namespace korvel {

TrashDrag::TrashDrag(PanelBoard& board, GridHost& host, Lift lift) : _board(board), _host(host), _lift(std::move(lift))
{
    _host.setHeaderState(GridHost::HeaderState::Trash);
}

void TrashDrag::move(std::span<const Touch> fingers)
{
    const QPointF point = fingers.front().position;
    TrashArea& trash = _host.getTrashArea();
    const bool isOver = trash.hitTest(trash.globalToLocal(point)) != nullptr;
    // The form, the trash area and the layout change only when the finger crosses the border, not
    // on each move.
    if (std::exchange(_board.preview().isOverTrash, isOver) != isOver) {
        trash.setActive(isOver);
        if (isOver)
            _lift->ghost().takeDeletingForm(trash.width());
        else
            _lift->ghost().takeNormalForm();
        _board.layOutInPlace();
    }
    _lift->ghost().follow(point);
}

void TrashDrag::finish()
{
    if (!_board.preview().isOverTrash) {
        abort();
        // Comes after abort() has restored the board.
        _board.saveSizes();
        return;
    }
    // The grid stays without the panel, and the trash area armed, until the question has been answered.
    _board.preview() = {};
    _board.forgetPositions();
    // Has to precede deletePanel(), which in the grid takes the panel last touched.
    Comic::getInstance().setRecentPanelKey(_lift->panel()->getKey());
    shell().deletePanel();
}

void TrashDrag::abort()
{
    _board.restore();
    _host.setHeaderState(GridHost::HeaderState::Title);
}

} // namespace korvel
