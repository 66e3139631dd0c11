/*
 * Builds one table of option rows on first use and hands out pointers into it in two fixed orders,
 * one for filling the sheet and one for storing it. Each row pairs a widget name with pointers to
 * the settings' getter and setter, so the screen needs no code of its own per option. Slider
 * events find their row by widget identifier through the fill order. Two text functions convert
 * between what a setting stores and what its combo box shows, and are meant to be used as a pair
 * around one row's translation.
 */
#include "game/flow/states/screens/OptionsControls.h"

#include <utility>

namespace Ashgrave
{

namespace
{

typedef CSettingsManager OptSettings;
typedef EOptionsControlKind OptKind;
typedef EOptionsTranslation OptText;

// For rows translated as Same, an item must be spelled exactly as the setting's text, because the
// selection is made by comparing texts. The position matters too: it becomes the item's
// identifier, and the first item is the one shown when nothing matches.
const std::vector<const char*> kOptionsOnOff = {"On", "Off"};
const std::vector<const char*> kOptionsLowToHigh = {"Low", "Medium", "High"};
const std::vector<const char*> kOptionsNoneToHigh = {"None", "Low", "Medium", "High"};

SOptionsControl OptionsCombo(const char* widget, const std::vector<const char*>& items, std::string (OptSettings::*get)() const,
                      void (OptSettings::*set)(std::string), OptText translation = OptText::Same)
{
    // The values follow the member order of SOptionsControl, so a field inserted there must be
    // inserted in all three helpers. The percent accessors are null here: check the row's kind
    // before calling through them.
    return SOptionsControl{OptKind::Combo, widget, items, get, set, nullptr, nullptr, translation, 0, false, nullptr};
}

SOptionsControl OptionsSlider(const char* widget, const char* value, int id, bool live, int (OptSettings::*get)() const,
                              void (OptSettings::*set)(int))
{
    // The mirror case of a combo row: both text accessors are null and only the percent pair may
    // be called. A row with live set to false still needs its id, since its percent text follows
    // the moves as well.
    return SOptionsControl{OptKind::Slider, widget, {}, nullptr, nullptr, get, set, OptText::Same, id, live, value};
}

// Takes the kind from the caller and always leaves the text untranslated. The setter may be null,
// which is how a row is kept from being stored.
SOptionsControl OptionsPlain(OptKind kind, const char* widget, const std::vector<const char*>& items,
                             std::string (OptSettings::*get)() const, void (OptSettings::*set)(std::string))
{
    return SOptionsControl{kind, widget, items, get, set, nullptr, nullptr, OptText::Same, 0, false, nullptr};
}

/// Every control, by the names the two orders use.
struct SOptionsControls
{
    SOptionsControl difficulty = OptionsCombo("OptDifficultyCombo", {"Easy", "Normal", "Hard", "Impossible"},
                                       &OptSettings::GetDifficulty, &OptSettings::SetDifficulty);
    SOptionsControl hardcore = OptionsCombo("OptHardcoreCombo", kOptionsOnOff, &OptSettings::GetHardcore, &OptSettings::SetHardcore);
    // "Custom" is offered by this preset alone; it is the text the preset takes when a single
    // level of detail is changed.
    SOptionsControl lod = OptionsCombo("OptLODCombo", {"Low", "Medium", "High", "Custom"}, &OptSettings::GetLOD, &OptSettings::SetLOD);
    // The mouse sensitivity waits for apply: its moves only update its percent.
    SOptionsControl mouse = OptionsSlider("OptMouseSensSlider", "OptMouseSensValue", 1054, false, &OptSettings::GetMouseSensitivity,
                                          &OptSettings::SetMouseSensitivity);
    // The slider of this name sets the old-film sepia, not the dialog volume.
    SOptionsControl sepia = OptionsSlider("OptVolumeDialogSlider", "OptVolumeDialogValue", 1053, true, &OptSettings::GetSepiaPercent,
                                          &OptSettings::SetSepiaPercent);
    // The items stay empty because the screen collects them from the render systems at run time.
    SOptionsControl resolution =
        OptionsPlain(OptKind::Resolution, "OptResolutionCombo", {}, &OptSettings::GetResolution, &OptSettings::SetResolution);
    // The shown words differ from the stored ones: a setting of "Level 4" selects "Medium" here.
    SOptionsControl fsaa = OptionsCombo("OptFSSACombo", kOptionsNoneToHigh, &OptSettings::GetFSAA, &OptSettings::SetFSAA, OptText::Antialiasing);
    SOptionsControl fullscreen = OptionsCombo("OptFullScreenCombo", kOptionsOnOff, &OptSettings::GetFullscreen, &OptSettings::SetFullscreen);
    SOptionsControl vegetation =
        OptionsCombo("OptVegetationCombo", kOptionsOnOff, &OptSettings::GetVegetationAnimation, &OptSettings::SetVegetationAnimation);
    SOptionsControl detailed = OptionsCombo("OptDetailedCombo", kOptionsLowToHigh, &OptSettings::GetPostProcessEffectsDetails,
                                     &OptSettings::SetPostProcessEffectsDetails);
    SOptionsControl lighting =
        OptionsCombo("OptLightingCombo", kOptionsLowToHigh, &OptSettings::GetLightingDetails, &OptSettings::SetLightingDetails);
    SOptionsControl shadowing =
        OptionsCombo("OptShadowingCombo", kOptionsNoneToHigh, &OptSettings::GetShadowingDetails, &OptSettings::SetShadowingDetails);
    SOptionsControl texture = OptionsCombo("OptTextureCombo", kOptionsLowToHigh, &OptSettings::GetTextureDetails, &OptSettings::SetTextureDetails);
    // Shown as main.ini holds them, never stored from the screen.
    SOptionsControl bloom = OptionsPlain(OptKind::ReadOnly, "OptBloomCombo", kOptionsOnOff, &OptSettings::GetBloom, nullptr);
    SOptionsControl distortion =
        OptionsPlain(OptKind::ReadOnly, "OptDistortionCombo", kOptionsOnOff, &OptSettings::GetDistortion, nullptr);
    SOptionsControl fx = OptionsCombo("OptFXDetailsCombo", kOptionsLowToHigh, &OptSettings::GetFXDetails, &OptSettings::SetFXDetails);
    SOptionsControl animations =
        OptionsCombo("OptAddAnimationsCombo", kOptionsOnOff, &OptSettings::GetAdditionalAnimations, &OptSettings::SetAdditionalAnimations);
    SOptionsControl ragdolls = OptionsCombo("OptRagdollCombo", kOptionsOnOff, &OptSettings::GetRagdolls, &OptSettings::SetRagdolls);
    SOptionsControl ragdollInteraction =
        OptionsCombo("OptRagdollIntCombo", kOptionsLowToHigh, &OptSettings::GetRagdollInteraction, &OptSettings::SetRagdollInteraction);
    SOptionsControl overall = OptionsSlider("OptVolumeOveralSlider", "OptVolumeOveralValue", 1049, true,
                                            &OptSettings::GetVolumeOverall, &OptSettings::SetVolumeOverall);
    SOptionsControl music = OptionsSlider("OptVolumeMusicSlider", "OptVolumeMusicValue", 1050, true, &OptSettings::GetVolumeMusic,
                                          &OptSettings::SetVolumeMusic);
    SOptionsControl background = OptionsSlider("OptVolumeBkgSlider", "OptVolumeBkgValue", 1051, true,
                                               &OptSettings::GetVolumeBackground, &OptSettings::SetVolumeBackground);
    SOptionsControl effects = OptionsSlider("OptVolumeFxSlider", "OptVolumeFxValue", 1052, true, &OptSettings::GetVolumeFX,
                                            &OptSettings::SetVolumeFX);
    SOptionsControl driver =
        OptionsCombo("OptSoundCompCombo", kOptionsOnOff, &OptSettings::GetSoundDriver, &OptSettings::SetSoundDriver, OptText::SoundDriver);
};

const SOptionsControls& OptionsControlRows()
{
    // Built on the first call and kept until the program ends, so the row pointers in both orders
    // stay valid. The rows copy the item lists defined above, so the first call must not come from
    // another file's static initialisation, when those lists may still be empty.
    static const SOptionsControls controls;
    return controls;
}

/// The antialiasing levels: the item shown, the setting stored.
const std::pair<const char*, const char*> kAntialiasingLevels[] = {
    {"None", "None"}, {"Low", "Level 2"}, {"Medium", "Level 4"}, {"High", "Level 8"}};

// Compared as whole texts, case included; these are also the exact texts written back to the
// setting.
const char* const kHardwareDriver = "Generic Hardware";
const char* const kSoftwareDriver = "Generic Software";

}

// A new row has to be entered here and in the apply order. A row missing here is never filled, and
// apply would then take whatever its widget shows for a change.
const std::vector<const SOptionsControl*>& OptionsFillOrder()
{
    const SOptionsControls& c = OptionsControlRows();
    // The sepia slider is filled twice, the second time among the volumes.
    static const std::vector<const SOptionsControl*> order = {
        &c.difficulty, &c.hardcore,  &c.lod,      &c.mouse,      &c.sepia,    &c.resolution,
        &c.fsaa,       &c.fullscreen, &c.vegetation, &c.detailed, &c.lighting, &c.shadowing,
        &c.texture,    &c.fx,        &c.animations, &c.ragdolls, &c.ragdollInteraction, &c.overall,
        &c.music,      &c.background, &c.effects,  &c.sepia,      &c.driver,   &c.bloom,
        &c.distortion};
    return order;
}

// Differs from the fill order in more than the read-only boxes: the preset comes before hardcore
// here. It also comes before the single levels of detail, so a level changed in the same apply is
// stored after the preset and not before it.
const std::vector<const SOptionsControl*>& OptionsApplyOrder()
{
    const SOptionsControls& c = OptionsControlRows();
    // The sepia slider is stored twice as well, the second time after the volumes.
    static const std::vector<const SOptionsControl*> order = {
        &c.difficulty, &c.lod,      &c.hardcore, &c.mouse,    &c.sepia,      &c.resolution, &c.fsaa,
        &c.fullscreen, &c.vegetation, &c.detailed, &c.lighting, &c.shadowing, &c.texture,    &c.bloom,
        &c.distortion, &c.fx,       &c.animations, &c.ragdolls, &c.ragdollInteraction,      &c.overall,
        &c.music,      &c.background, &c.effects, &c.sepia,    &c.driver};
    return order;
}

const SOptionsControl* FindOptionsSlider(int widgetId)
{
    for (const SOptionsControl* control : OptionsFillOrder())
    {
        // Zero marks a row that sends no events, so it is refused even when widgetId is 0. For
        // example, 1054 yields the mouse row and 1048 yields null. The sepia row is listed twice,
        // but both entries are the same object.
        if (control->kind == OptKind::Slider && control->sliderId != 0 && control->sliderId == widgetId)
            return control;
    }
    return nullptr;
}

// "Level 8" becomes "High". An unknown text such as "Level 16" comes back unchanged, and the
// caller then selects the first item, "None".
std::string ShownOptionText(EOptionsTranslation translation, const std::string& stored)
{
    switch (translation)
    {
    case OptText::Antialiasing:
        for (const auto& level : kAntialiasingLevels)
        {
            if (stored == level.second)
                return level.first;
        }
        return stored;   // matches no item: the first item shows
    case OptText::SoundDriver:
        // Even an empty or unfamiliar driver name shows as "Off".
        return stored == kHardwareDriver ? "On" : "Off";
    case OptText::Same:
        break;
    }
    return stored;
}

// The inverse of ShownOptionText for listed values only. A driver of another name shows "Off" and
// would come back as "Generic Software", so the caller must not store a box the player left alone.
std::string StoredOptionText(EOptionsTranslation translation, const std::string& shown)
{
    switch (translation)
    {
    case OptText::Antialiasing:
        for (const auto& level : kAntialiasingLevels)
        {
            if (shown == level.first)
                return level.second;
        }
        return shown;
    case OptText::SoundDriver:
        return shown == "On" ? kHardwareDriver : kSoftwareDriver;
    case OptText::Same:
        break;
    }
    return shown;
}

// The number is printed as given, without limiting it to 0 to 100.
std::string OptionsPercentText(int percent) { return std::to_string(percent) + "%"; }

}
