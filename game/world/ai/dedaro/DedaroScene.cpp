#include "game/world/ai/dedaro/DedaroScene.h"

#include "game/base/SceneFace.h"
#include "game/world/units/BaseUnit.h"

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
        // Every dedaro asks on every re-plan: the note is looked up once.
        if (said)
            return;
        said = true;
        CBaseUnit::NoteAbsent("the scene's defend areas for the dedaros");
    }

private:
    bool said = false; ///< the note was written
};

}

IDedaroScene& DedaroScene()
{
    static CAbsentDedaroScene absent;
    if (auto* scene = SceneFace<IDedaroScene>())
        return *scene;
    return absent;
}

}
