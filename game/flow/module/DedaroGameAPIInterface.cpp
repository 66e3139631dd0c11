/*
 * Answers calls on the game's published API by passing each one to the game singleton or the
 * template manager it holds. The singleton is fetched anew on every call, so the object caches no
 * pointer that could go stale between project loads. The scene name and settings calls are written
 * out by hand, while one macro generates the bodies for the template groups. Those bodies must
 * match the declarations that the header's twin macro makes, so a new group needs a line in both
 * files.
 */
#include "game/flow/module/DedaroGameAPIInterface.h"

#include "game/flow/GameManager.h"

#include <utility>

namespace Ashgrave
{

// A new object is not ready to publish: CreateInterfaces gives it its version and owning module
// through Initialize before adding it to the interface collection.
CDedaroGameAPIInterface::CDedaroGameAPIInterface() = default;
// DestroyInterfaces calls Destroy and lets the base class finish before it frees the object, so
// withdrawal does not depend on this destructor.
CDedaroGameAPIInterface::~CDedaroGameAPIInterface() = default;

std::string CDedaroGameAPIInterface::GetCurrentSceneName() { return GetRPGGameManager().GetCurrentSceneName(); }

// The caller gets a pointer to the manager's record, not a copy, and must not delete it.
TorvaneApi::IRpgGameSettings* CDedaroGameAPIInterface::GetRpgGameSettings()
{
    // GetGameSettings yields a reference, so the address taken here is not null and callers have
    // no "no settings" case to handle.
    return &GetRPGGameManager().GetTemplates().GetGameSettings();
}

// One group's six operations: the template manager's operations of the
// kind, under the API's names. A negative index is past every list's end.
#define ASHGRAVE_DEFINE_TEMPLATE_GROUP(Word, Iface)                                                            \
    int CDedaroGameAPIInterface::Get##Word##TemplateCount()                                                  \
    {                                                                                                        \
        return GetRPGGameManager().GetTemplates().Get##Word##TemplateCount();                                \
    }                                                                                                        \
    TorvaneApi::Iface* CDedaroGameAPIInterface::Find##Word##Template(std::string name)                       \
    {                                                                                                        \
        return GetRPGGameManager().GetTemplates().Find##Word##Template(std::move(name));                     \
    }                                                                                                        \
    TorvaneApi::Iface* CDedaroGameAPIInterface::Get##Word##Template(int index)                               \
    {                                                                                                        \
        return GetRPGGameManager().GetTemplates().Get##Word##Template(static_cast<unsigned int>(index));     \
    }                                                                                                        \
    TorvaneApi::Iface* CDedaroGameAPIInterface::GetOrCreate##Word##Template(std::string name)                \
    {                                                                                                        \
        return GetRPGGameManager().GetTemplates().GetOrCreate##Word##Template(std::move(name));              \
    }                                                                                                        \
    bool CDedaroGameAPIInterface::Remove##Word##Template(std::string name)                                   \
    {                                                                                                        \
        return GetRPGGameManager().GetTemplates().Remove##Word##Template(std::move(name));                   \
    }                                                                                                        \
    bool CDedaroGameAPIInterface::Save##Word##Templates() { return GetRPGGameManager().GetTemplates().Save##Word##Templates(); }

// The first argument is pasted into the names: Items yields GetItemsTemplateCount,
// FindItemsTemplate, SaveItemsTemplates and so on, each calling the template manager's method of
// the same name. A word the manager has no methods for does not compile. With a 32-bit unsigned
// int, GetItemsTemplate(-1) asks the manager for index 4294967295.
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Items, IRPGItemsTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnItems, IRPGSpawnItemsTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Monsters, IRPGMonstersTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnMonsters, IRPGSpawnMonstersTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Quests, IRPGQuestsTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Allies, IRPGAlliesTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnAllies, IRPGSpawnAlliesTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(NPC, IRPGNPCTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnNPC, IRPGSpawnNPCTemplate)

#undef ASHGRAVE_DEFINE_TEMPLATE_GROUP

}
