// The scene actor's side of its day and night.

#include "game/world/things/DayNightScene.h"

#include "game/base/EngineApis.h"
#include "game/world/things/GraphicsWeatherStage.h"

#include <Core/PropertiesCollection.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// The scene actor as its day and night sees it.
class CSceneDayNight : public IDayNightScene
{
public:
    // Both members are built from the same host, which is held by reference and not owned, so the
    // host must outlive this object.
    explicit CSceneDayNight(IDayNightHost& theScene) : scene(theScene), stage(theScene) {}

    CLoadSaveManager* GetSaveManager() override { return scene.GetSaveManager(); }
    int GetGameModeNumber() override { return scene.GetGameModeType(); }
    void SetDayNightPreset(const std::string& name) override
    {
        scene.GetSceneProperties().SetPropertyValue("DayNightPreset", name);
    }
    TorvaneApi::CColourValue GetAmbientLight(bool& known) override
    {
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        // The caller has to look at this flag: without graphics the colour returned is just a
        // default one, not a measured light.
        known = graphics != nullptr;
        if (!known)
            return TorvaneApi::CColourValue();
        // Lives until the function returns, so the light is read while the graphics context is
        // still held.
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        return graphics->AmbientLightGet();
    }
    void SetAmbientLight(const TorvaneApi::CColourValue& colour) override
    {
        if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
        {
            const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            // The call gets a local copy, so the caller's constant colour cannot be changed by it.
            TorvaneApi::CColourValue ambient = colour;
            graphics->AmbientLightSet(ambient);
        }
    }
    // Never null, but the stage is a member, so the pointer is good only as long as this object
    // lives.
    IWeatherStage* GetWeatherStage() override { return &stage; }

private:
    IDayNightHost& scene;
    CGraphicsWeatherStage stage;
};

}

std::unique_ptr<IDayNightScene> MakeSceneDayNight(IDayNightHost& scene)
{
    // The caller owns the returned object and must drop it before the scene goes.
    return std::make_unique<CSceneDayNight>(scene);
}

}
