/*
 * Keeps one map from setting numbers to titles and cuts setting strings into number and scene by
 * fixed positions. init() must have filled the map before a name can be found.
 */
#include "editor/template/Setting.h"

#include "assets/props/PropSet.h"

#include <map>

namespace korvel {
namespace {

constexpr int NUM_LENGTH = 3;
constexpr int SCENE_START = NUM_LENGTH + 1;
constexpr int SCENE_LENGTH = 2;

std::map<QString, Setting> catalogue;

} // namespace

void Setting::init(const Value& data)
{
    // A number that comes again replaces the title in place, so pointers from getFromKey() stay
    // valid.
    for (const Value& entry : data["settings"].items())
        catalogue.insert_or_assign(entry["num"].toString(), Setting(entry["name"].toString()));
}

const Setting* Setting::getFromKey(const QString& key)
{
    const auto found = catalogue.find(key);
    return found == catalogue.end() ? nullptr : &found->second;
}

QString Setting::extractNum(const QString& setting)
{
    return setting.size() < NUM_LENGTH ? QString() : setting.left(NUM_LENGTH);
}

QString Setting::extractScene(const QString& setting)
{
    // The character between number and scene is skipped, whatever it is: in "123.04" the scene is
    // the two characters from index 4, "04".
    return setting.size() < SCENE_START + SCENE_LENGTH ? QString() : setting.mid(SCENE_START, SCENE_LENGTH);
}

QString Setting::extract(int propSetID)
{
    const PropSetRecord* record = PropSet::getData(propSetID);
    return record ? extractNum(record->setting) : QString();
}

QString Setting::getNameFromNum(const QString& num)
{
    const Setting* setting = getFromKey(num);
    return setting ? setting->getTitle() : QString();
}

QString Setting::getName(const QString& setting)
{
    return getNameFromNum(extractNum(setting));
}

} // namespace korvel
