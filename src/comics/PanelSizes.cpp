/*
 * Collects the sizes that panels hold temporarily, sends them to the server in one request and
 * applies the sizes that come back. The shell's `backgroundBusy` flag spans the round trip: save()
 * sets it and the reply handler clears it.
 */
#include "comics/PanelSizes.h"

#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "core/Shell.h"
#include "io/Net.h"

namespace korvel::PanelSizes {
namespace {

Value temporarySizes()
{
    Value entries = Value::list();
    for (const auto& panel : Comic::getInstance().getPanels()) {
        // Both measures are sent even when only one of them is temporary.
        if (!panel->isPlaceholder() && (panel->hasTempWidth() || panel->hasTempHeight()))
            entries.append({{"key", panel->getKey()}, {"w", panel->getWidth()}, {"h", panel->getImageHeight()}});
    }
    return entries;
}

void onReply(const Value& reply)
{
    // Cleared before the reply is judged, so that a failure also makes way for the next save.
    shell().state().backgroundBusy = false;
    if (Net::detectFailure(reply, false) || reply["panels"].isNull()) {
        reset();
        return;
    }
    for (const auto& [index, size] : reply["panels"].entries()) {
        // Entries without a key or with a size of zero or less are skipped, and their panels are
        // not updated.
        if (!size["key"].toString().isEmpty() && size["w"].toInt() > 0 && size["h"].toInt() > 0)
            Comic::getInstance().updatePanelSize(size["key"].toString(), size["w"].toInt(), size["h"].toInt());
    }
}

} // namespace

void reset()
{
    for (const auto& panel : Comic::getInstance().getPanels()) {
        panel->resetTempWidth();
        panel->resetTempHeight();
    }
}

bool save(const Lifetime* owner, std::function<void()> onSettled)
{
    if (shell().state().backgroundBusy)
        return false;
    const Value entries = temporarySizes();
    // With nothing to send, the busy flag stays clear and `onSettled` is not called.
    if (entries.size() == 0)
        return true;

    Comic& comic = Comic::getInstance();
    // Set before the request goes out, because the reply handler is what clears it.
    shell().state().backgroundBusy = true;
    Net::remote("saveSceneSizes", comic.getIDData().set("panels", entries),
                whileAlive(&comic, [settle = whileAlive(owner, std::move(onSettled))](const Value& reply) {
                    // Runs before `settle`, so `onSettled` finds the flag clear and may start
                    // another save.
                    onReply(reply);
                    settle();
                }));
    return true;
}

} // namespace korvel::PanelSizes
