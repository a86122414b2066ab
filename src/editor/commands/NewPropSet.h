#pragma once

#include "assets/Asset.h"

namespace korvel {

class Editor;
class PropSet;

/// The making of a prop set out of the panel's props: they are grouped at once, the user names the set, and the server
/// saves it. If that comes to nothing, the props are put back as they were.
class NewPropSet : public std::enable_shared_from_this<NewPropSet> {
public:
    /// A background takes the unlocked props behind the rearmost character; a group takes those in front of it, if
    /// there are any. Says why, when there is nothing to make a set of.
    static void start(Editor& editor, bool saveAsBkgd);

    NewPropSet(Editor& editor, const std::vector<AssetPtr>& props, bool saveAsBkgd);

private:
    void askForName();
    void save(const QString& name);
    void onSavePropSet(const QString& name, const Value& reply);
    void cancel();

    Editor& _editor;
    /// The scene layer before the grouping.
    std::vector<AssetPtr> _stackBefore;
    std::shared_ptr<PropSet> _set;
};

} // namespace korvel
