/*
 * Turns game events into changes to the character's record, the player's inventory and the world.
 * Item pickups and doctrine events rebuild the modifiers of whichever record receives them; the
 * other events act only on the record of the player's unit. Serum is the state shared here: events
 * and blood conversion add to it, and event losses go through SpendSerum, which keeps it from
 * dropping below zero. Templates named by an event are looked up first, and a missing spawner
 * template brings a warning and no change.
 */
#include "game/rules/rpg/UnitRpgManager.h"

#include "game/base/GameLog.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <Core/Log.h>

#include <algorithm>
#include <cmath>
#include <cctype>

namespace Ashgrave
{

namespace
{

const int kEventGainMessage = 16;
const int kEventLossMessage = 17;
const char* const kEventSerumAmountBonus = "Increase blood serum amount(%)";

/// "no" in any case switches a spawner template off; every other text on.
int EventSwitchFromText(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    // The whole text is compared, so "NO" gives 0 while "false" or "no " gives 1.
    return lower == "no" ? 0 : 1;
}

/// A Warning in the game log for a template an event names that does not exist.
void WarnMissingEventTemplate(const char* kind, const std::string& name)
{
    if (Core::ILog* log = GameLog())
        log->Write(std::string("A game event names the ") + kind + " template \"" + name +
                       "\", which does not exist; the event changes nothing\n",
                   Core::LMT_WARNING);
}

/// Sets one switch property of a template found by name, or warns.
template <typename TTemplate>
bool EventSwitchTemplate(TTemplate* found, const char* kind, const CGameEvent& event, const char* property)
{
    // The result tells the caller whether the switch was really set, so that follow-up work can be
    // left out for a missing template.
    if (found == nullptr)
    {
        WarnMissingEventTemplate(kind, event.name);
        return false;
    }
    found->SetPropertyValueAsInt(property, EventSwitchFromText(event.second));
    return true;
}

}

void CUnitRpgManager::OnGameEvent(const CGameEvent& event)
{
    // Handled ahead of the player check because teammates and other owners need their modifiers
    // rebuilt too.
    if (event.type == GAME_EVENT_PICKUP_ITEM || event.type == GAME_EVENT_DOCTRINE)
    {
        RefreshModifiers();
        return;
    }
    IRpgWorld& world = RpgGame().GetRpgWorld();
    // Without this test, every record that receives the event would hand out or take the items and
    // serum again.
    if (owner == nullptr || owner != world.GetPlayerUnit())
        return;
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    const std::string count = std::to_string(event.value);
    switch (event.type)
    {
    case GAME_EVENT_REMOVE_ITEMS:
        // The text states the count the event asks for and is shown before the inventory is
        // touched.
        world.ShowEventMessage(kEventLossMessage,
                               count + " " + ItemDisplayName(event.name) + " was removed from inventory");
        owner->RemoveItemsByTemplate(event.name, event.value);
        break;
    case GAME_EVENT_ADD_ITEMS:
        world.ShowEventMessage(kEventGainMessage,
                               count + " " + ItemDisplayName(event.name) + " was added to inventory");
        owner->AddItemsByTemplate(event.name, event.value);
        break;
    case GAME_EVENT_ADD_SERUM:
        world.ShowEventMessage(kEventGainMessage, "Receive " + count + " serum");
        serum += static_cast<float>(event.value);
        break;
    case GAME_EVENT_REMOVE_SERUM:
        world.ShowEventMessage(kEventLossMessage, "Lost " + count + " serum");
        // A loss of 50 from a purse of 30 leaves 0, though the message still reads 50.
        SpendSerum(static_cast<float>(event.value));
        break;
    case GAME_EVENT_USE_ITEM_AS_LOOT:
        EventSwitchTemplate(templates.FindSpawnItemsTemplate(event.name), "item spawner", event, "Use_as_loot");
        break;
    case GAME_EVENT_USE_ENEMY_SPAWNER:
        // The switch is set before the world applies the template. This happens for switching off
        // as well, since the result reports a found template and not the switch's state.
        if (EventSwitchTemplate(templates.FindSpawnMonstersTemplate(event.name), "enemy spawner", event, "Active"))
            world.ApplyEnemySpawnerTemplate(event.name);
        break;
    case GAME_EVENT_SHOW_MINIMAP_OBJECT:
    case GAME_EVENT_HIDE_MINIMAP_OBJECT:
        // For the minimap events the value is the kind of object to show or hide, not an amount.
        world.SetMinimapKindVisible(event.value, event.type == GAME_EVENT_SHOW_MINIMAP_OBJECT);
        break;
    default:
        break;
    }
}

void CUnitRpgManager::ConvertBloodToSerum()
{
    // Each call converts one whole unit, so 2.5 becomes 1.5. With less than that, nothing follows:
    // no serum, event or experience.
    if (blood < 1.0f)
        return;
    blood -= 1.0f;
    IRpgWorld& world = RpgGame().GetRpgWorld();
    // The party's best survivor and best mind decide the yield, in steps of five points.
    const int best = world.GetPartyBestSkillLevel(RPG_SURVIVAL) + world.GetPartyBestPrimaryValue(RPG_INTELLIGENCE);
    // The division is between integers, so only full steps count: a best of 23 gives 4 steps and a
    // yield of 0.2, and anything below 5 gives none. A bonus of 50 then adds half the yield, 0.3
    // in total.
    const float yield = static_cast<float>(best / 5) * 0.05f;
    const float bonus = world.GetPartyBestBonus(kEventSerumAmountBonus);
    serum += yield + bonus * yield / 100.0f;
    // Sent after blood and serum have changed, so listeners see the new amounts. The event is a
    // local object, so a pointer to it must not be kept beyond the dispatch.
    const CGameEvent converted(GAME_EVENT_BLOOD_TO_SERUM);
    RpgGame().DispatchGameEvent(&converted);
    experienceManager.GrantSerumConversionExperience(true);
}

void CUnitRpgManager::SpendSerum(float amount)
{
    // A payment that is no number would wipe the whole purse: it is refused.
    if (!std::isfinite(amount))
        return;
    // A payment above the purse empties it and creates no debt. std::max returns its first
    // argument when the comparison fails, which is how a NaN would end as 0 here.
    serum = std::max(0.0f, serum - amount);
}

std::string CUnitRpgManager::ItemDisplayName(const std::string& templateName)
{
    // An unknown template or one without an alias falls back to the template name, so the message
    // always has something to show.
    if (CRPGItemsTemplate* item = RpgGame().GetTemplates().FindItemsTemplate(templateName))
    {
        const std::string alias = item->GetPropertyValue("Alias");
        if (!alias.empty())
            return alias;
    }
    return templateName;
}

}
