#ifndef ASHGRAVE_SCENETEAMMATE_H
#define ASHGRAVE_SCENETEAMMATE_H

// What the scene's finder and dialogs ask of a unit of type "TeammateUnit".
// The teammate unit carries this side; the scene finds it on the unit by
// cast, and passes over a unit without it.

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

/// A teammate unit as the scene sees it.
class ISceneTeammate
{
public:
    virtual ~ISceneTeammate() = default;

    /// The teammate's template, or null.
    virtual Core::CPropertiesCollection* GetUnitTemplate() = 0;
    /// Starts the teammate's dialog from its template.
    virtual void StartDialog() = 0;
};

}

#endif
