/*
 * Helpers for code that makes, reads and removes pickup items. The property readers turn a missing
 * or unusable value into a default, so callers can read template records without handling
 * exceptions. Making and removing go through the logic module, and its refusals end in the game
 * log instead of reaching the caller, which has to check the returned item for null.
 */
#include "game/world/things/items/ItemActors.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/things/items/Item.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Logic.h>

#include <cstdlib>
#include <string>

namespace Ashgrave
{

namespace
{

/// How many names a pickup item tries before its making is given up: far
/// more carriers than ever live at once.
constexpr int kMaxNameAttempts = 64;

}

// A property that cannot be read gives the same empty text as one that is empty, so callers cannot
// tell the two apart.
std::string ItemPropertyText(Core::CPropertiesCollection& record, const char* key)
{
    try
    {
        return record.GetPropertyValue(key);
    }
    catch (const Core::CCoreException&)
    {
        return std::string();
    }
}

int ItemPropertyInt(Core::CPropertiesCollection& record, const char* key, int fallback)
{
    // The fallback is for a missing property only. One that exists but holds no number gives 0, as
    // atoi reads leading digits and ignores what follows: "12 rounds" gives 12.
    if (record.GetProperty(key) == nullptr)
        return fallback;
    return std::atoi(ItemPropertyText(record, key).c_str());
}

// A missing or empty count quietly means no items. A count that is refused also gives 0, but is
// logged under the maker's name so the bad value can be found.
int ItemBatchSize(Core::CPropertiesCollection& record, const std::string& maker)
{
    const std::string text = ItemPropertyText(record, "Nr_items");
    if (text.empty())
        return 0;
    try
    {
        return Core::ValueGuard::CountText<int>(text, kMaxItemsPerBatch, "Ashgrave::CSpawnItems::Nr_items", 0, true);
    }
    catch (const Core::CCoreException& refusal)
    {
        WriteGameLogOnce(maker + " makes no items: " + refusal.GetDescription(), Core::LMT_ERROR);
        return 0;
    }
}

CItem* MakeItemActor(TorvaneApi::ILogicInterface& logic, const std::string& name)
{
    TorvaneApi::IActor* made = nullptr;
    // Carriers live for one hand-over, but one may be made while another of
    // the same name still exists (a weapon given to a member who arms it at
    // once): a taken name gets a number.
    std::string free = name;
    // Only a name already in use leads to another try; other errors end the making at once. For
    // "Ammo" the tries are "Ammo", "Ammo_1" and so on up to "Ammo_63", the 64th and last. The
    // number is added to the original name, so suffixes do not pile up.
    for (int attempt = 1; made == nullptr; ++attempt)
    {
        try
        {
            made = logic.ActorCreate(free, "PickupItem", nullptr);
        }
        catch (const Core::CCoreException& failure)
        {
            if (failure.GetErrorCode() == Core::CCoreException::E_ALREADY_EXISTS && attempt < kMaxNameAttempts)
            {
                free = name + "_" + std::to_string(attempt);
                continue;
            }
            WriteGameLogOnce("The pickup item \"" + name + "\" is not made: " + failure.GetDescription(),
                             Core::LMT_WARNING);
            return nullptr;
        }
    }
    // The factory behind "PickupItem" may hand out an actor of another class. Such an actor is
    // removed again, since the caller only gets null and would have no pointer to remove it by.
    auto* item = dynamic_cast<CItem*>(made);
    if (item == nullptr && made != nullptr)
    {
        WriteGameLogOnce("The \"PickupItem\" actors are no pickup items: \"" + name + "\" is taken down again",
                         Core::LMT_WARNING);
        try
        {
            logic.ActorRemove(made);
        }
        catch (const Core::CCoreException&)
        {
        }
    }
    return item;
}

void RemoveItemActor(CItem* item)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (item == nullptr || logic == nullptr)
        return;
    try
    {
        logic->ActorRemove(item);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteGameLogOnce("The pickup item \"" + item->GetName() + "\" is not removed: " + failure.GetDescription(),
                         Core::LMT_WARNING);
    }
}

float SceneGroundHeight()
{
    TorvaneApi::IActor* scene = CurrentScene().GetCurrentScene();
    if (scene == nullptr)
        return 0.0f;
    try
    {
        // The height is checked to be a finite number, so a broken setting cannot spread into
        // positions calculated from it. Zero also stands for a missing scene or property.
        return Core::ValueGuard::FiniteText<float>(scene->GetPropertyValue("Ground_height"),
                                                   "Ashgrave::Scene::Ground_height");
    }
    catch (const Core::CCoreException&)
    {
        // The path grid reports the bad value when it is built.
        return 0.0f;
    }
}

}
