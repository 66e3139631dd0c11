#ifndef ASHGRAVE_SETTINGSSCENE_H
#define ASHGRAVE_SETTINGSSCENE_H

// What the options change in the running scene. The scene actor, its decal
// manager, its music manager and its game mode implement these steps; until
// a scene is current the settings reach none of them.

namespace Ashgrave
{

/// The running scene as the settings re-apply options to it.
class ISettingsScene
{
public:
    virtual ~ISettingsScene() = default;
    /// The decal manager switches the shadows of its render queue group
    /// on or off ("Shadowed_decals").
    virtual void ApplyDecalShadowSetting() = 0;
    /// The scene re-applies the post-process effects details.
    virtual void ApplyPostProcessSettings() = 0;
    /// The scene re-applies the lighting details.
    virtual void ApplyLightSettings() = 0;
    /// The scene re-applies the shadowing details.
    virtual void ApplyShadowSettings() = 0;
    /// The scene re-applies the additional animations.
    virtual void ApplyAnimationSettings() = 0;
    /// The music and ambience manager re-applies its volumes.
    virtual void ApplyMusicVolumes() = 0;
    /// The current game mode, when there is one, re-applies its own volumes.
    virtual void ApplyGameModeVolumes() = 0;
};

}

#endif
