/*
 * Answers the engine's questions about the game by passing each one to the game manager or to its
 * template manager. Nothing is stored here, so each answer reflects the managers' state at the
 * moment of the call. The template methods come from one macro, expanded once per template kind:
 * nine kinds with six operations each make 54 methods.
 */
#include "module/DedaroGameAPIInterface.h"

#include "GameManager.h"

namespace Ashgrave
{

CDedaroGameAPIInterface::CDedaroGameAPIInterface() = default;
CDedaroGameAPIInterface::~CDedaroGameAPIInterface() = default;

std::string CDedaroGameAPIInterface::GetCurrentSceneName() { return GetRPGGameManager().GetCurrentSceneName(); }

// Passes on the template manager's pointer unchanged, null included, so the caller has to check
// it.
TorvaneApi::IRpgGameSettings* CDedaroGameAPIInterface::GetRpgGameSettings()
{
    return GetRPGGameManager().GetTemplates().GetRpgGameSettings();
}

// One group's six operations: the same forwarding, to the list of its kind.
#define ASHGRAVE_DEFINE_TEMPLATE_GROUP(Word, kind, Iface)                                                              \
    int CDedaroGameAPIInterface::Get##Word##TemplateCount() { return GetRPGGameManager().GetTemplates().GetCount(kind); } \
    TorvaneApi::Iface* CDedaroGameAPIInterface::Find##Word##Template(std::string name)                  \
    {                                                                                                          \
        return static_cast<TorvaneApi::Iface*>(GetRPGGameManager().GetTemplates().Find(kind, name));                                            \
    }                                                                                                          \
    TorvaneApi::Iface* CDedaroGameAPIInterface::Get##Word##Template(int index)                          \
    {                                                                                                          \
        return static_cast<TorvaneApi::Iface*>(GetRPGGameManager().GetTemplates().Get(kind, index));                                            \
    }                                                                                                          \
    TorvaneApi::Iface* CDedaroGameAPIInterface::GetOrCreate##Word##Template(std::string name)           \
    {                                                                                                          \
        return static_cast<TorvaneApi::Iface*>(GetRPGGameManager().GetTemplates().GetOrCreate(kind, name));                                     \
    }                                                                                                          \
    bool CDedaroGameAPIInterface::Remove##Word##Template(std::string name)                                     \
    {                                                                                                          \
        return GetRPGGameManager().GetTemplates().Remove(kind, name);                                          \
    }                                                                                                          \
    bool CDedaroGameAPIInterface::Save##Word##Templates() { return GetRPGGameManager().GetTemplates().Save(kind); }

// The first argument is pasted into the method names, the second picks the list and the third is
// the interface returned. This row defines GetItemsTemplateCount, FindItemsTemplate,
// GetItemsTemplate, GetOrCreateItemsTemplate, RemoveItemsTemplate and SaveItemsTemplates, which
// all work on RTK_ITEMS. The template manager returns plain Core::CBase pointers and static_cast
// does not check the object's real type, so kind and interface in a row must belong together; a
// mismatch would still compile. A null result stays null through the cast.
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Items, RTK_ITEMS, IRPGItemsTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnItems, RTK_SPAWN_ITEMS, IRPGSpawnItemsTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Monsters, RTK_MONSTERS, IRPGMonstersTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnMonsters, RTK_SPAWN_MONSTERS, IRPGSpawnMonstersTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Quests, RTK_QUESTS, IRPGQuestsTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(Allies, RTK_ALLIES, IRPGAlliesTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnAllies, RTK_SPAWN_ALLIES, IRPGSpawnAlliesTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(NPC, RTK_NPC, IRPGNPCTemplate)
ASHGRAVE_DEFINE_TEMPLATE_GROUP(SpawnNPC, RTK_SPAWN_NPC, IRPGSpawnNPCTemplate)

#undef ASHGRAVE_DEFINE_TEMPLATE_GROUP

}
