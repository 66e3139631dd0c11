#ifndef ASHGRAVE_SETTINGSMANAGER_H
#define ASHGRAVE_SETTINGSMANAGER_H

// The game's options: read from the project's main.ini at start, changed by
// the options screen, written back to main.ini. Each option is a field that
// mirrors a key of main.ini; the switches the game asks about while running
// are also properties of the manager's own collection ("Shadowed_decals",
// "Lighting_light_shadow", ...). A setter stores its value and applies it at
// once to the engine (graphics, sound), to the running scene and to the
// factors the sound and the mouse scale by (IOptionFactors).

#include "game/base/ini/INIWriter.h"
#include "game/base/settings/OptionFactors.h"

#include <Core/Base.h>
#include <Core/INIReader.h>

#include <array>
#include <functional>
#include <string>

namespace Ashgrave
{

class ISettingsScene;

/// The game's options and their effects on the running engine.
class CSettingsManager : public Core::CBase, public IOptionFactors
{
public:
    /// Reads the default screen's size; false when there is none.
    typedef std::function<bool(int& width, int& height)> ScreenSizeQuery;

    /// Every option at its initial value, the properties declared.
    CSettingsManager();
    ~CSettingsManager() override;

    /// Reads the project directory's main.ini into the settings (ReadMainIni).
    void LoadSettings();
    /// Saves the key bindings, then writes the settings back to main.ini
    /// (Save).
    bool SaveSettings();
    /// Reads the sections "engine" ... "sound" of main.ini, up to the first
    /// missing or empty one, applying every known key through its setter; true.
    /// A value the option cannot take (a word not in its list, a number not
    /// whole or out of its range), the file's damage and a file refused (a
    /// FIFO, a folder) each give one Warning; a refused value leaves the
    /// option as it was, and the line names the key, the value and the value
    /// used.
    bool ReadMainIni();
    /// Saves the key bindings to "input.ini", then rewrites the sections the
    /// reading walks with the current values; false, an Error line and the
    /// old file kept when a file cannot be written.
    bool Save();
    /// Applies the camera settings to the camera "MainCamera".
    void ApplyCameraSettings();
    /// The settings' step when a game starts: main.ini is read again.
    void OnGameStarted();
    /// The settings' step when a game ends: the scene's shadows go off.
    void OnGameEnded();
    /// Stores the current profile's name: the property "Profile" and the
    /// graphics profile that names the main viewport's material scheme.
    void SetProfile(const std::string& name);

    /// The section the walk of main.ini reads after `section`; "" at the end.
    static std::string GetNextIniSection(const std::string& section);
    /// The name of a graphics shadow technique code; "None" for other codes.
    static std::string GetShadowTechniqueName(int code);

    /// The running scene the scene steps reach (not owned; null: none). The
    /// scene clears it before it goes.
    void SetScene(ISettingsScene* scene) { currentScene = scene; }
    /// Replaces the screen-size reading of the resolution "Default".
    void SetScreenSizeQuery(ScreenSizeQuery query) { screenSize = std::move(query); }

    /// Sets the difficulty, here and for the game (GameDifficulty.h).
    void SetDifficulty(std::string value);
    /// Sets the level of detail; the graphics profile becomes "Custom".
    void SetLOD(std::string value);
    /// Sets the "Hardcore" option ("On" turns hardcore play on).
    void SetHardcore(std::string value);
    /// Sets the mouse sensitivity (percent) and its factor.
    void SetMouseSensitivity(int value);
    /// Sets how many times the intro ran.
    void SetIntroRunCount(int value) { introRunCount = value; }
    /// Sets the sepia percentage of the compositor "OldMovie".
    void SetSepiaPercent(int value);
    /// Sets the resolution text ("1600 x 900").
    void SetResolution(std::string value);
    /// Sets the FSAA text.
    void SetFSAA(std::string value);
    /// Sets full screen ("On" or "Off").
    void SetFullscreen(std::string value);
    /// Sets the vegetation animation switch.
    void SetVegetationAnimation(std::string value);
    /// Sets the detailed decals switch; the scene's decals follow.
    void SetDetailedDecals(std::string value);
    /// Sets the post-process effects details; the scene follows.
    void SetPostProcessEffectsDetails(std::string value);
    /// Sets the lighting details and their light properties; the scene follows.
    void SetLightingDetails(std::string value);
    /// Sets the shadowing details, the shadow technique and the shadow
    /// properties; the scene follows.
    void SetShadowingDetails(std::string value);
    /// Sets the texture details and the default texture filtering.
    void SetTextureDetails(std::string value);
    /// Sets the bloom switch.
    void SetBloom(std::string value);
    /// Sets the distortion switch.
    void SetDistortion(std::string value);
    /// Sets the effects details.
    void SetFXDetails(std::string value);
    /// Sets the additional animations switch; the scene follows.
    void SetAdditionalAnimations(std::string value);
    /// Sets the ragdolls switch.
    void SetRagdolls(std::string value);
    /// Sets the ragdoll interaction details and their properties.
    void SetRagdollInteraction(std::string value);
    /// Sets the overall volume (percent), its factor and the sound listener's gain.
    void SetVolumeOverall(int value);
    /// Sets the music volume (percent) and its factor.
    void SetVolumeMusic(int value);
    /// Sets the background volume (percent) and its factor.
    void SetVolumeBackground(int value);
    /// Sets the effects volume (percent) and its factor.
    void SetVolumeFX(int value);
    /// Sets the dialog volume (percent) and its factor.
    void SetVolumeDialog(int value);
    /// Sets the sound driver's name.
    void SetSoundDriver(std::string value);

    /// The graphics profile: the main viewport's material scheme.
    std::string GetProfile() const { return graphicsProfile; }
    /// The difficulty ("Normal").
    std::string GetDifficulty() const { return difficulty; }
    /// The level of detail ("High").
    std::string GetLOD() const { return lod; }
    /// A copy of the "Hardcore" setting text ("On" turns hardcore play on).
    std::string GetHardcore() const;
    /// The mouse sensitivity in percent (50).
    int GetMouseSensitivity() const { return mouseSensitivity; }
    /// How many times the intro ran (1).
    int GetIntroRunCount() const { return introRunCount; }
    /// The sepia percentage (70).
    int GetSepiaPercent() const { return sepiaPercent; }
    /// The resolution text, without the colour depth ("1600 x 900").
    std::string GetResolution() const { return resolution; }
    /// The FSAA text ("Level 8").
    std::string GetFSAA() const { return fsaa; }
    /// "On" or "Off" ("On").
    std::string GetFullscreen() const { return fullscreen; }
    /// The vegetation animation switch ("On").
    std::string GetVegetationAnimation() const { return vegetationAnimation; }
    /// The detailed decals switch ("On").
    std::string GetDetailedDecals() const { return detailedDecals; }
    /// The lighting details ("High").
    std::string GetLightingDetails() const { return lightingDetails; }
    /// The shadowing details ("High").
    std::string GetShadowingDetails() const { return shadowingDetails; }
    /// The texture details ("High").
    std::string GetTextureDetails() const { return textureDetails; }
    /// The bloom switch ("On").
    std::string GetBloom() const { return bloom; }
    /// The distortion switch ("On").
    std::string GetDistortion() const { return distortion; }
    /// The effects details ("High").
    std::string GetFXDetails() const { return fxDetails; }
    /// The additional animations switch ("On").
    std::string GetAdditionalAnimations() const { return additionalAnimations; }
    /// The post-process effects details ("High").
    std::string GetPostProcessEffectsDetails() const { return postProcessEffectsDetails; }
    /// The ragdolls switch ("On").
    std::string GetRagdolls() const { return ragdolls; }
    /// The ragdoll interaction details ("High").
    std::string GetRagdollInteraction() const { return ragdollInteraction; }
    /// The overall volume in percent (80).
    int GetVolumeOverall() const { return volumeOverall; }
    /// The music volume in percent (50).
    int GetVolumeMusic() const { return volumeMusic; }
    /// The background volume in percent (50).
    int GetVolumeBackground() const { return volumeBackground; }
    /// The effects volume in percent (60).
    int GetVolumeFX() const { return volumeFX; }
    /// The dialog volume in percent (65).
    int GetVolumeDialog() const { return volumeDialog; }
    /// The sound driver's name ("Generic Software").
    std::string GetSoundDriver() const { return soundDriver; }
    /// The channel's volume / 100; 1 until its volume is set.
    float GetVolumeFactor(EVolumeChannel channel) const override
    {
        return volumeFactors[static_cast<std::size_t>(channel)];
    }
    /// The mouse sensitivity / 100 (0.5).
    float GetMouseFactor() const override { return mouseFactor; }
    /// True when the property "Lighting_light_shadow" is set.
    bool GetLightShadows();
    /// True when the property "Use_decorative_vegetation" is set.
    bool GetUseDecorativeVegetation();
    /// True when the property "Other_lights_shadow" is set.
    bool GetOtherLightsShadow();
    /// The property "Nolights_affecting_materials" as a whole number.
    int GetNolightsAffectingMaterials();
    /// True when the property "Post_process_bloom" is set.
    bool GetPostProcessBloom();
    /// True when the property "Post_process_distortion" is set.
    bool GetPostProcessDistortion();
    /// True when the settings' boolean property "Environamental_sound" is set.
    static bool GetEnvironmentalSound(Core::CPropertiesCollection& settings);
    /// True when the settings' boolean property "Vegatation_animation" is set.
    static bool GetVegetationAnimation(Core::CPropertiesCollection& settings);
    /// True when the property "Shadowed_decals" is set.
    bool GetShadowedDecals();

private:
    class COptionRow;
    friend class COptionRow;

    /// The options of main.ini, by section and key.
    static const COptionRow* FindOption(const std::string& section, const std::string& key);
    /// The new pairs of a walked section: the file's keys, those of the
    /// table with their current values.
    CINIWriter::Pairs CurrentValues(const std::string& section, const Core::CIniPairs& pairs) const;
    /// The resolution "Default" as the screen's size, then without the colour depth.
    std::string ReadResolution(const std::string& value) const;
    /// Sets the properties of one row of an option's table.
    void SetProperties(const char* const* names, const char* const* values, int count);
    /// Sets a property of the manager's own collection.
    void SetProperty(const std::string& name, const std::string& value);
    /// The volume step: the channel's factor, then the scene's music and game mode.
    void ApplyVolume(EVolumeChannel channel, int value);
    /// The sepia step on the material "Compositor/OldMovie".
    void ApplySepia(int value);
    /// Sets the graphics interface's shadow technique property.
    void ApplyShadowTechnique(int code);
    /// One Warning line in the game log.
    static void Warn(const std::string& text);

    std::string graphicsProfile = "High";
    std::string difficulty = "Normal";
    std::string lod = "High";
    std::string hardcore = "Off";
    int mouseSensitivity = 50;
    int introRunCount = 1;
    int sepiaPercent = 70;
    std::string resolution = "1600 x 900";
    std::string fsaa = "Level 8";
    std::string fullscreen = "On";
    std::string vegetationAnimation = "On";
    std::string detailedDecals = "On";
    std::string lightingDetails = "High";
    std::string shadowingDetails = "High";
    std::string textureDetails = "High";
    std::string bloom = "On";
    std::string distortion = "On";
    std::string fxDetails = "High";
    std::string additionalAnimations = "On";
    std::string postProcessEffectsDetails = "High";
    std::string ragdolls = "On";
    std::string ragdollInteraction = "High";
    int volumeOverall = 80;
    int volumeMusic = 50;
    int volumeBackground = 50;
    int volumeFX = 60;
    int volumeDialog = 65;
    std::string soundDriver = "Generic Software";
    /// The volume factors by channel: 1 until a volume is set, whatever its
    /// initial percent.
    std::array<float, kVolumeChannelCount> volumeFactors{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};
    float mouseFactor = 0.5f;   ///< the mouse sensitivity / 100

    ISettingsScene* currentScene = nullptr;  ///< not owned; null between scenes
    ScreenSizeQuery screenSize;              ///< reads the screen for "Default"
};

}

#endif
