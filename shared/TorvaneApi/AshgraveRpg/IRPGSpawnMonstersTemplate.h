#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSPAWNMONSTERSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSPAWNMONSTERSTEMPLATE_H

// An enemy-spawner template: the enemy templates a spawner makes enemies from.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// An enemy-spawner template: the enemy templates a spawner makes enemies from.
class IRPGSpawnMonstersTemplate : public Core::CBase
{
public:
    ~IRPGSpawnMonstersTemplate() override {}

    /// Empties the list of enemy template names.
    virtual void ClearUsedTemplates() = 0;
    /// The number of names in the list.
    virtual int GetUsedTemplatesCount() = 0;
    /// A copy of the name at the index (below the count).
    virtual std::string GetUsedTemplate(unsigned int index) = 0;
    /// Appends the name unless the list holds an equal one; true when appended.
    virtual bool AddUsedTemplate(std::string name) = 0;
    /// Removes the first equal name; false when the list holds none.
    virtual bool RemoveUsedTemplate(std::string name) = 0;
};

}

#endif
