#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSPAWNALLIESTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSPAWNALLIESTEMPLATE_H

// An ally-spawner template: the ally templates a spawner makes allies from.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// An ally-spawner template: the ally templates a spawner makes allies from.
class IRPGSpawnAlliesTemplate : public Core::CBase
{
public:
    ~IRPGSpawnAlliesTemplate() override {}

    /// Empties the list of ally template names.
    virtual void ClearUsedTemplates() = 0;
    /// The number of names in the list.
    virtual int GetUsedTemplateCount() = 0;
    /// A copy of the name at the index (below the count).
    virtual std::string GetUsedTemplate(unsigned int index) = 0;
    /// Appends the name unless the list holds an equal one; true when appended.
    virtual bool AddUsedTemplate(std::string name) = 0;
    /// Removes the first equal name; false when the list holds none.
    virtual bool RemoveUsedTemplate(std::string name) = 0;
};

}

#endif
