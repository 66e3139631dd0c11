/*
 * Looks up the current scene's dedaro side at each call, so a scene change is noticed, and falls
 * back to one shared object so that callers need no null check.
 */
#include "game/ai/dedaro/DedaroScene.h"

#include "game/CurrentScene.h"
#include "game/units/BaseUnit.h"

#include <TorvaneApi/Actor.h>

namespace Ashgrave
{

namespace
{

/// A scene without the dedaros' side: no defend areas, said once.
class CAbsentDedaroScene : public IDedaroScene
{
public:
    void FindActiveDefendAreas(std::vector<SDedaroArea>&) override
    {
        // The caller's vector is left as it was, not cleared.
        CBaseUnit::NoteAbsent("the scene's defend areas for the dedaros");
    }
};

}

IDedaroScene& DedaroScene()
{
    static CAbsentDedaroScene absent;
    if (auto* scene = dynamic_cast<IDedaroScene*>(CurrentScene().GetCurrentScene()))
        return *scene;
    return absent;
}

}
