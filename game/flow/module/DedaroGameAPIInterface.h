#ifndef ASHGRAVE_DEDAROGAMEAPIINTERFACE_H
#define ASHGRAVE_DEDAROGAMEAPIINTERFACE_H

// The game's published API object ("Ashgrave" 1.0). It keeps nothing of its
// own: every operation reads the game singleton and its template manager.

#include <Core/Interface.h>
#include <TorvaneApi/GameAPI.h>

#include <string>

namespace Ashgrave
{

/// Declares one template group's six operations as IDedaroGameAPIInterface
/// names them (their meaning is documented there).
#define ASHGRAVE_DECLARE_TEMPLATE_GROUP(Word, Iface)                                                                 \
    int Get##Word##TemplateCount() override;                                                                   \
    TorvaneApi::Iface* Find##Word##Template(std::string name) override;                                 \
    TorvaneApi::Iface* Get##Word##Template(int index) override;                                         \
    TorvaneApi::Iface* GetOrCreate##Word##Template(std::string name) override;                          \
    bool Remove##Word##Template(std::string name) override;                                                    \
    bool Save##Word##Templates() override;

/// The game's API object.
class CDedaroGameAPIInterface : public Core::CInterface, public TorvaneApi::IDedaroGameAPIInterface
{
public:
    CDedaroGameAPIInterface();
    ~CDedaroGameAPIInterface() override;

    /// The game manager's current scene name.
    std::string GetCurrentSceneName() override;
    /// The template manager's game settings record.
    TorvaneApi::IRpgGameSettings* GetRpgGameSettings() override;

    // The nine template groups, each forwarding to the template manager's list of its kind.
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(Items, IRPGItemsTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(SpawnItems, IRPGSpawnItemsTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(Monsters, IRPGMonstersTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(SpawnMonsters, IRPGSpawnMonstersTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(Quests, IRPGQuestsTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(Allies, IRPGAlliesTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(SpawnAllies, IRPGSpawnAlliesTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(NPC, IRPGNPCTemplate)
    ASHGRAVE_DECLARE_TEMPLATE_GROUP(SpawnNPC, IRPGSpawnNPCTemplate)
};

#undef ASHGRAVE_DECLARE_TEMPLATE_GROUP

}

#endif
