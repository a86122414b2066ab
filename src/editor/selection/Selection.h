#pragma once

#include "assets/Asset.h"
#include "core/Singleton.h"
#include "editor/Command.h"
#include "runtime/display/Container.h"

#include <QStringList>

namespace korvel {

class BubbleHandles;
class PartTargets;
class TouchRouter;

/// The overlay on the selected asset, and the router of every touch on the editing surface. It holds the selection,
/// the selected body part and the colour being edited, and tells the editor what the fingers have done.
///
/// It lies over the asset in the asset's own frame, so part targets and bubble handles stand at the asset's
/// coordinates. The editor makes it while it is itself being constructed, so the constructor must not ask for the
/// editor.
class Selection final : public Container, public Singleton<Selection> {
public:
    /// Stands for the overlay's own mode.
    static constexpr int CURRENT_MODE = -1;

    ~Selection() override;

    Signal<Command> changed;

    /// Forgets the selection and its part without any notice. Does nothing while there is no overlay.
    static void reset();

    static bool isExprMode(int mode = CURRENT_MODE);
    static bool isLooksMode(int mode = CURRENT_MODE);
    static bool isColorsMode(int mode = CURRENT_MODE);
    /// Any of the three: a mode in which the fingers work on a character's parts.
    static bool isPartMode(int mode = CURRENT_MODE);

    /// Starts listening to the stage, once however often it is called, and goes to the main mode.
    void init();
    /// Stops listening.
    void unsetTarget();

    /// Places the overlay over the selection again.
    void update();
    void updateScale();

    // The selected asset

    /// Null when nothing is selected.
    const AssetPtr& getActive() const { return _active; }
    /// The selection if it is a T, else null.
    template <class T>
    T* getActiveAs() const
    {
        return dynamic_cast<T*>(getActive().get());
    }
    /// Null deselects, except in the character task.
    void setActive(AssetPtr asset);
    /// Takes the selected asset out of the panel into the pool.
    void remove();
    /// Asks for the selected bubble's text to be edited.
    void editText();
    /// Notes the selection before the panel is rebuilt, for `recall` to find it again afterwards.
    void remember();
    void recall();

    int getMode() const { return _mode; }
    void setMode(int mode, bool force = false);

    // Body parts

    /// Empty when no part is selected.
    QString getSelectedPart() const { return _selectedPart; }
    /// An empty name clears the part.
    void selectPart(const QString& partName, bool force = false);
    /// The mode to enter in place of `mode`, so that a selected part's looks or colours are shown. When that is `mode`
    /// itself, the part is cleared.
    int autoSelectPart(int mode, bool skipAutoSelect);
    /// Lays the touch targets over the character's parts anew.
    void reloadPartRects(bool skipRedraw = false);
    void resetParts();
    /// What the part picker lists in that mode.
    QStringList getPartNames(int mode) const;

    // What is being coloured or stretched

    /// The index of the fill.
    int getColorNum() const { return _colorNum; }
    void setColorNum(int colorNum) { _colorNum = colorNum; }
    /// A bubble's fill, text or line.
    int getColorType() const { return _colorType; }
    void setColorType(int colorType) { _colorType = colorType; }
    /// The colour whose shades are listed; 0 for none.
    int getBaseID() const { return _baseID; }
    void setBaseID(int baseID) { _baseID = baseID; }
    /// The designer's field; empty for none.
    QString getField() const { return _field; }
    void setField(const QString& field) { _field = field; }
    /// How many fills can be coloured: of the selected character's part, by default the selected one, or of the asset.
    int getNumColors(const QString& partName = {}, int mode = CURRENT_MODE) const;
    /// The selected part's fill number for an index among its colourable fills, or -1.
    int getFillNum(int colorNum) const;
    bool allowTransparent() const;

private:
    /// Where a selection stood in a panel that is being rebuilt.
    struct Remembered {
        QString typeName;
        int zIndex = 0;
        int id = 0;
        QString part;
    };

    friend Singleton;
    Selection();

    /// Drops all that belongs to the present selection, but for the asset itself.
    void letGo();
    void showTargets();
    void announcePart();

    std::unique_ptr<PartTargets> _targets;
    std::unique_ptr<BubbleHandles> _handles;
    std::unique_ptr<TouchRouter> _router;

    AssetPtr _active;
    int _mode = 0;
    QString _selectedPart;
    std::optional<Remembered> _remembered;

    int _colorNum = 0;
    int _colorType = 0;
    int _baseID = 0;
    QString _field;
};

} // namespace korvel
