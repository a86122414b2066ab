/*
 * Moves a lifted strip panel's ghost with the finger and, on a drop over the editor, asks first,
 * then loads the scene by the panel's key and hands the record to the host. finish() goes only by
 * what the last move() left in `_isOverEditor`. The answer and the record can arrive after this
 * object is gone, so the handlers capture what they need instead of `this`.
 */
#include "comics/CopyDrag.h"

#include "comics/Comic.h"
#include "core/Shell.h"
#include "io/Net.h"
#include "lang/L.h"
#include "ui/Popup.h"

namespace korvel {

CopyDrag::CopyDrag(StripHost& host, const Lifetime& tenure, Lift lift)
    : _host(host),
      _tenure(tenure),
      _lift(std::move(lift))
{
}

void CopyDrag::move(std::span<const Touch> fingers)
{
    const QPointF point = fingers.front().position;
    const QRectF editorRect = _host.getEditorRect();
    _isOverEditor = editorRect.contains(point);
    if (_isOverEditor) {
        _lift->ghost().cover(editorRect, shell().getViewScale());
    } else {
        // This comes first because it removes the clip rectangle set by cover(), and follow() does
        // nothing while there is one.
        _lift->ghost().takeNormalForm();
        _lift->ghost().follow(point);
    }
}

void CopyDrag::finish()
{
    if (!_isOverEditor)
        return;
    const auto paste = whileAlive(&_tenure, [&host = _host](const Value& record) { host.pastePanel(record); });
    // The ghost stays over the editor for as long as a handler holds the lift: until the answer, or the record.
    const auto onRecord = [paste, lift = _lift](const Value& record) {
        shell().hideSpinner();
        if (Net::detectFailure(record, false))
            shell().showSaveError();
        else
            paste(record);
    };
    const QString key = _lift->panel()->getKey();
    // Dropping the open panel on the editor reloads its own scene, so the question is about
    // reverting.
    const bool isRevert = key == Comic::getInstance().getPanelKey();
    Popup::ask(&_tenure,
               {.type = PopupType::Confirm,
                .text = L::text(isRevert ? "revert" : "confirm-copy-scene"),
                .okayIcon = isRevert ? "icon-revert" : "icon-dupl"},
               [key, onRecord](const PopupAnswer& answer) {
                   if (answer.isYes())
                       Comic::getInstance().loadScene(key, onRecord);
               });
}

} // namespace korvel
