/*
 * Holds the game's options, reads them from main.ini, writes them back into the same file and
 * passes many of them on to the engine and the current scene. A table of rows ties a section and
 * key to a function that takes a value and one that gives the current text. Loading finds the row,
 * checks the value against a second table and calls the first function. Setters store the value
 * before they update the properties, factors or engine state that follow from it; the scene, which
 * may be null, is told last. Saving walks the sections in loading order and replaces those it
 * reached.
 */
#include "game/base/settings/SettingsManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/ini/INIWriter.h"
#include "game/base/ini/ProjectFile.h"
#include "game/base/ini/SectionRange.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/settings/GameDifficulty.h"
#include "game/base/settings/ScreenSize.h"
#include "game/base/settings/SettingsScene.h"

#include <Core/CoreException.h>
#include <Core/INIReader.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Sound.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace Ashgrave
{

namespace
{

const char* const kSettingsIniFile = "main.ini";
const char* const kSettingsKeyFile = "input.ini";
const char* const kSettingsCamera = "MainCamera";
const char* const kSepiaCompositor = "OldMovie";
const char* const kSepiaMaterial = "Compositor/OldMovie";
const char* const kSepiaConstant = "sepiaPercent";
// The leading blank belongs to the text: the Resolution row appends it to "1920 x 1080", and
// ReadResolution drops one character before the "@" to take it off again. A changed form has to
// keep exactly one character between the size and the "@".
const char* const kResolutionColourDepth = " @ 32-bit colour";

typedef TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> CSettingsHeldGraphics;

/// A property of the manager's collection: name, type, initial value ("" none).
struct SSettingsProperty
{
    const char* name;
    Core::COREPROPERTY_TYPE type;
    // Must not be a null pointer: the constructor reads its first character to tell an empty value
    // from one to set.
    const char* initial;
};

// The setters, the detail tables and the getters below look these names up as text, so a spelling
// such as "Vegatation_animation" or "Environamental_sound" has to be the same in all of them. The
// keys of main.ini are spelled separately: "VegetatiomAnimation" there sets "Vegatation_animation"
// here.
const SSettingsProperty kSettingsProperties[] = {
    {"Profile", Core::CPT_STRING, ""},
    {"Use_vegetation", Core::CPT_BOOL, "True"},
    {"Use_decorative_vegetation", Core::CPT_BOOL, "True"},
    {"Vegatation_animation", Core::CPT_BOOL, "True"},
    {"Vegetation_distance", Core::CPT_FLOAT, ""},
    {"Decorative_vegetation", Core::CPT_BOOL, "True"},
    {"Shadowed_decals", Core::CPT_BOOL, "False"},
    {"MainCharacter_ragdoll_interaction", Core::CPT_BOOL, "True"},
    {"Teammate_ragdoll_interaction", Core::CPT_BOOL, "False"},
    {"Dedaro_ragdoll_interaction", Core::CPT_BOOL, "False"},
    {"Ragdolls", Core::CPT_BOOL, "True"},
    {"MainCharacter_lantern_shadow", Core::CPT_BOOL, "True"},
    {"Teammate_lantern_shadow", Core::CPT_BOOL, "True"},
    {"NPC_lantern_shadow", Core::CPT_BOOL, "True"},
    {"Other_lights_shadow", Core::CPT_BOOL, "True"},
    {"Flare_light_shadow", Core::CPT_BOOL, "True"},
    {"Lighting_light_shadow", Core::CPT_BOOL, "True"},
    {"Flamethrower_light", Core::CPT_BOOL, "True"},
    {"Fireball_light", Core::CPT_BOOL, "True"},
    {"Flamethrower_fire_prop", Core::CPT_BOOL, "True"},
    {"Ragdoll_fire_prop", Core::CPT_BOOL, "True"},
    {"Environamental_sound", Core::CPT_BOOL, "True"},
    {"Nolights_affecting_materials", Core::CPT_INT, "2"},
    {"Muzzle_flash_light", Core::CPT_BOOL, "True"},
    {"Muzzle_flash_light_shadow", Core::CPT_BOOL, "False"},
    {"Post_process_bloom", Core::CPT_BOOL, "False"},
    {"Post_process_distortion", Core::CPT_BOOL, "False"},
    {"Additional_animations", Core::CPT_BOOL, "False"}};

/// The three detail levels the option tables know, in table column order.
const char* const kDetailLevels[] = {"Low", "Medium", "High"};

/// The column of a detail level; -1 for any other text.
int DetailLevelColumn(const std::string& value)
{
    // The comparison is exact, so "high", "None" and "Custom" give -1, and a caller has to test
    // for that before it indexes a table. "High" is found at position 2 and gives column 2.
    const auto found = std::find(std::begin(kDetailLevels), std::end(kDetailLevels), value);
    return found == std::end(kDetailLevels) ? -1 : static_cast<int>(found - std::begin(kDetailLevels));
}

// Per detail level (Low, Medium, High) the values of a table's properties;
// nullptr leaves the property as it was.
const char* const kLightingProperties[] = {"Flamethrower_light", "Fireball_light", "Nolights_affecting_materials",
                                           "Muzzle_flash_light"};
// The second dimension must equal the number of names above, because SetProperties reads that many
// entries from the chosen row. The nullptr under Medium makes the result depend on the level
// before: High then Medium leaves "Fireball_light" at "True", Low then Medium leaves it at
// "False".
const char* const kLightingValues[3][4] = {{"True", "False", "3", "True"},
                                           {"True", nullptr, "3", "False"},
                                           {"True", "True", "4", "True"}};

const char* const kShadowProperties[] = {"MainCharacter_lantern_shadow", "Teammate_lantern_shadow",
                                         "NPC_lantern_shadow",           "Other_lights_shadow",
                                         "Flare_light_shadow",           "Lighting_light_shadow",
                                         "Muzzle_flash_light_shadow"};
// Low turns off the shadow of each light listed, although SetShadowingDetails still selects the
// stencil technique for it. Medium gives shadows to the first two lanterns, High to the first six
// entries; the muzzle flash stays "False" at all three levels.
const char* const kShadowValues[3][7] = {{"False", "False", "False", "False", "False", "False", "False"},
                                         {"True", "True", "False", "False", "False", "False", "False"},
                                         {"True", "True", "True", "True", "True", "True", "False"}};

const char* const kRagdollProperties[] = {"MainCharacter_ragdoll_interaction", "Teammate_ragdoll_interaction",
                                          "Dedaro_ragdoll_interaction"};
// Same layout as the tables above, with the row chosen by level and the column by name: Medium
// sets "True" for the main character alone.
const char* const kRagdollValues[3][3] = {
    {"False", "False", "False"}, {"True", "False", "False"}, {"True", "True", "True"}};

/// "True" when the switch is exactly "On".
std::string SwitchPropertyText(const std::string& value) { return Core::PropertyText::FromBool(value == "On"); }

/// The pairs of a section of the file; false when it is missing or empty,
/// which ends the walk of main.ini.
bool ReadWalkedSection(const std::string& path, const std::string& section, Core::CIniPairs& pairs)
{
    // The file is parsed afresh on each call, once for each section Save walks. When the parse is
    // refused, `pairs` keeps what it held before.
    Core::CINIReader reader;
    reader.fileName = path;
    reader.chapter = section;
    if (reader._ParseIniFile() != Core::CINIReader::PARSE_OK)
        return false;
    pairs = reader.iniPairs;
    return !pairs.empty();
}

/// The values a game option of main.ini takes: a word of a list, or a whole
/// number in a range. Options not listed take any text.
struct SOptionValues
{
    const char* key;
    // Emptiness is what marks a number option, so an option of words needs at least one word here;
    // its two bounds are then ignored.
    std::vector<const char*> words; ///< the words allowed; empty: a number
    int lowest;
    int highest;
};

// Both lists must stand before kOptionValues: they are built at start-up in the order of their
// definitions, and the table copies them into its entries.
const std::vector<const char*> kOnOff = {"On", "Off"};
const std::vector<const char*> kLowToHigh = {"Low", "Medium", "High"};

// Keys are matched without their section, so a key name can have just one set of values for the
// whole file. The number ranges stay within int, which the option rows rely on when they convert
// the same text with ToInteger<int>.
const SOptionValues kOptionValues[] = {
    {"Difficulty", {"Easy", "Normal", "Hard", "Impossible"}, 0, 0},
    {"LOD", {"Low", "Medium", "High", "Custom"}, 0, 0},
    {"Hardcore", kOnOff, 0, 0},
    {"MouseSensitivity", {}, 0, 100},
    {"IntroRunCount", {}, 0, std::numeric_limits<int>::max()},
    {"SepiaPercent", {}, 0, 100},
    {"VegetatiomAnimation", kOnOff, 0, 0},
    {"DetailedDecals", kOnOff, 0, 0},
    {"LightingDetails", kLowToHigh, 0, 0},
    {"ShadowingDetails", {"None", "Low", "Medium", "High"}, 0, 0},
    {"TextureDetails", kLowToHigh, 0, 0},
    {"Bloom", kOnOff, 0, 0},
    {"Distortion", kOnOff, 0, 0},
    {"FXDetails", kLowToHigh, 0, 0},
    {"AdditionalAnimations", kOnOff, 0, 0},
    {"PostProcessEffectsDetails", kLowToHigh, 0, 0},
    {"Ragdolls", kOnOff, 0, 0},
    {"RagdollInteraction", kLowToHigh, 0, 0},
    {"VolumeOverall", {}, 0, 100},
    {"VolumeMusic", {}, 0, 100},
    {"VolumeBackground", {}, 0, 100},
    {"VolumeFX", {}, 0, 100},
    {"VolumeDialog", {}, 0, 100}};

/// Why `value` is no value of the option `key` ("" when it is one). A
/// number must be the whole text: "75abc" or "1e308" is no number.
std::string OptionValueFault(const std::string& key, const std::string& value)
{
    for (const SOptionValues& option : kOptionValues)
    {
        if (key != option.key)
            continue;
        if (!option.words.empty())
        {
            // Words are compared with their case: "on" for "Bloom" is refused with "is not one of
            // On, Off".
            for (const char* word : option.words)
                if (value == word)
                    return std::string();
            std::string words;
            for (const char* word : option.words)
                words += std::string(words.empty() ? "" : ", ") + word;
            return "is not one of " + words;
        }
        long long number = 0;
        const char* first = value.c_str();
        const char* last = first + value.size();
        const std::from_chars_result read = std::from_chars(first, last, number);
        // std::from_chars takes no leading blank or plus sign, so " 75" and "+75" fail here, as
        // does an empty text. "75abc" stops at the "a", short of `last`. A number too large for
        // long long is still consumed to its end, so it passes this test and falls to the range
        // test that follows.
        if (read.ec == std::errc::invalid_argument || read.ptr != last)
            return "is no whole number";
        // The error code has to be looked at as well as the bounds: on overflow `number` keeps its
        // 0, which lies inside each number range of the table. "-1" is read correctly and refused
        // by the lower bound.
        if (read.ec == std::errc::result_out_of_range || number < option.lowest || number > option.highest)
            return "is not between " + std::to_string(option.lowest) + " and " + std::to_string(option.highest);
        return std::string();
    }
    return std::string();
}

/// The whole file; false when it cannot be read.
bool ReadWholeIniFile(const std::string& path, std::string& text)
{
    // Binary mode keeps each byte as it is, so offsets found in this text fit the file and the
    // pieces copied back keep their line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    std::ostringstream contents;
    // For an empty file this insertion sets the fail bit of `contents`, not of `in`, so the file
    // still counts as read and gives an empty text.
    contents << in.rdbuf();
    text = contents.str();
    return !in.bad();
}

/// What the sepia step changes: the fragment program parameters of pass 0
/// of technique 0 of "Compositor/OldMovie" and the viewport of "MainCamera".
struct SSepiaTargets
{
    TorvaneApi::IGPUProgramParameters* parameters = nullptr;
    TorvaneApi::IViewport* viewport = nullptr;
};

/// Looks the sepia step's targets up (null where one is missing); code 5
/// when the material or the camera does not exist. Looked up on every
/// change rather than kept: a project load may replace the material, and a
/// kept pointer would outlive it.
SSepiaTargets FindSepiaTargets(TorvaneApi::IGraphicsInterface& graphics)
{
    SSepiaTargets targets;
    // Each look-up tests the one before it, so a missing technique or pass ends in null parameters
    // instead of a call through a null pointer. The viewport is found separately, so either target
    // can be null while the other is not.
    TorvaneApi::IMaterial* material = graphics.MaterialGet(kSepiaMaterial);
    TorvaneApi::ITechnique* technique = material != nullptr ? material->GetTechnique(0) : nullptr;
    TorvaneApi::IPass* pass = technique != nullptr ? technique->GetPass(0) : nullptr;
    targets.parameters = pass != nullptr ? pass->GetFragmentProgramParameters() : nullptr;
    TorvaneApi::ICamera* camera = graphics.CameraGet(kSettingsCamera);
    targets.viewport = camera != nullptr ? camera->GetViewport() : nullptr;
    return targets;
}

/// A section of main.ini to put back in its place with new values.
struct SSectionRewrite
{
    SSectionRange range;
    std::string name;
    CINIWriter::Pairs values;
};

/// Replaces the file with `text`, each rewritten section in its place
/// whatever order the file lists them in, everything between them as it
/// was; false when the file cannot be written.
bool WriteRewrittenSections(const std::string& path, const std::string& text, std::vector<SSectionRewrite> rewrites)
{
    // The rewrites arrive in the order of the section walk, which need not be the file's. Without
    // the sort, a section standing earlier in the file could begin before `copied`.
    std::sort(rewrites.begin(), rewrites.end(),
              [](const SSectionRewrite& a, const SSectionRewrite& b) { return a.range.begin < b.range.begin; });
    CINIWriter writer;
    writer.Open(path);
    // The end of the part of `text` already dealt with. With sections at 40 to 90 and 120 to 160,
    // the output is bytes 0 to 40, the first new section, bytes 90 to 120, the second new section,
    // then everything from 160. The ranges must not overlap: `begin - copied` is unsigned and
    // would wrap to a huge length.
    std::size_t copied = 0;
    for (SSectionRewrite& rewrite : rewrites)
    {
        writer.WriteText(text.substr(copied, rewrite.range.begin - copied));
        writer.WriteSection(rewrite.name, std::move(rewrite.values));
        copied = rewrite.range.end;
    }
    writer.WriteText(text.substr(copied));
    return writer.Save() == CINIWriter::RESULT_OK;
}

/// One line in the game log, when there is one.
void WriteSettingsLog(const std::string& text, int type)
{
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - " + text + "\n", type);
}

}

/// One option of main.ini: how a value read applies and how the current
/// value is written back.
class CSettingsManager::COptionRow
{
public:
    const char* section;
    const char* key;
    // Values from main.ini have passed OptionValueFault before they get here. These are plain
    // function pointers, so the lambdas in the table cannot capture anything and are handed the
    // manager instead.
    void (*read)(CSettingsManager& settings, const std::string& value);
    // The text returned has to be one that OptionValueFault and `read` accept, because Save puts
    // it into main.ini and the next load reads it back.
    std::string (*write)(const CSettingsManager& settings);
};

// Section and key must both match, so "VolumeFX" under [graphics] is unknown. The row returned is
// static and stays valid; null means the table has no such option. The table stands inside a
// member function so that its lambdas have a member's access to the manager.
const CSettingsManager::COptionRow* CSettingsManager::FindOption(const std::string& section, const std::string& key)
{
    typedef CSettingsManager S;
    typedef const std::string& V;
    // What a row stores can differ from the text it read. "Fullscreen" takes any text but "0" as
    // "On" and writes "1" or "0". A resolution of "Default" that could be measured is stored as a
    // size, so the next save writes that size, such as "1920 x 1080 @ 32-bit colour", in place of
    // "Default".
    static const COptionRow rows[] = {
        {"engine", "Difficulty", [](S& s, V v) { s.SetDifficulty(v); }, [](const S& s) { return s.difficulty; }},
        // The level of detail read only stores: the profile stays as it was.
        {"engine", "LOD", [](S& s, V v) { s.lod = v; }, [](const S& s) { return s.lod; }},
        {"engine", "Hardcore", [](S& s, V v) { s.SetHardcore(v); }, [](const S& s) { return s.hardcore; }},
        {"engine", "MouseSensitivity", [](S& s, V v) { s.SetMouseSensitivity(Core::PropertyText::ToInteger<int>(v)); },
         [](const S& s) { return std::to_string(s.mouseSensitivity); }},
        {"engine", "IntroRunCount", [](S& s, V v) { s.introRunCount = Core::PropertyText::ToInteger<int>(v); },
         [](const S& s) { return std::to_string(s.introRunCount); }},
        {"engine", "SepiaPercent", [](S& s, V v) { s.SetSepiaPercent(Core::PropertyText::ToInteger<int>(v)); },
         [](const S& s) { return std::to_string(s.sepiaPercent); }},
        {"graphics", "Resolution", [](S& s, V v) { s.SetResolution(s.ReadResolution(v)); },
         // "Default" stays as it is: without a screen to measure there is
         // no size to give it, and the graphics module reads it as its own.
         [](const S& s) { return s.resolution == "Default" ? s.resolution : s.resolution + kResolutionColourDepth; }},
        {"graphics", "FSAA", [](S& s, V v) { s.SetFSAA(v); }, [](const S& s) { return s.fsaa; }},
        {"graphics", "Fullscreen", [](S& s, V v) { s.SetFullscreen(v == "0" ? "Off" : "On"); },
         [](const S& s) { return std::string(s.fullscreen == "On" ? "1" : "0"); }},
        {"graphics", "VegetatiomAnimation", [](S& s, V v) { s.SetVegetationAnimation(v); },
         [](const S& s) { return s.vegetationAnimation; }},
        {"graphics", "DetailedDecals", [](S& s, V v) { s.SetDetailedDecals(v); },
         [](const S& s) { return s.detailedDecals; }},
        {"graphics", "LightingDetails", [](S& s, V v) { s.SetLightingDetails(v); },
         [](const S& s) { return s.lightingDetails; }},
        {"graphics", "ShadowingDetails", [](S& s, V v) { s.SetShadowingDetails(v); },
         [](const S& s) { return s.shadowingDetails; }},
        {"graphics", "TextureDetails", [](S& s, V v) { s.SetTextureDetails(v); },
         [](const S& s) { return s.textureDetails; }},
        {"graphics", "Bloom", [](S& s, V v) { s.SetBloom(v); }, [](const S& s) { return s.bloom; }},
        {"graphics", "Distortion", [](S& s, V v) { s.SetDistortion(v); }, [](const S& s) { return s.distortion; }},
        {"graphics", "FXDetails", [](S& s, V v) { s.SetFXDetails(v); }, [](const S& s) { return s.fxDetails; }},
        {"graphics", "AdditionalAnimations", [](S& s, V v) { s.SetAdditionalAnimations(v); },
         [](const S& s) { return s.additionalAnimations; }},
        {"graphics", "PostProcessEffectsDetails", [](S& s, V v) { s.SetPostProcessEffectsDetails(v); },
         [](const S& s) { return s.postProcessEffectsDetails; }},
        {"physics", "Ragdolls", [](S& s, V v) { s.SetRagdolls(v); }, [](const S& s) { return s.ragdolls; }},
        {"physics", "RagdollInteraction", [](S& s, V v) { s.SetRagdollInteraction(v); },
         [](const S& s) { return s.ragdollInteraction; }},
        {"sound", "VolumeOverall", [](S& s, V v) { s.SetVolumeOverall(Core::PropertyText::ToInteger<int>(v)); },
         [](const S& s) { return std::to_string(s.volumeOverall); }},
        {"sound", "VolumeMusic", [](S& s, V v) { s.SetVolumeMusic(Core::PropertyText::ToInteger<int>(v)); },
         [](const S& s) { return std::to_string(s.volumeMusic); }},
        {"sound", "VolumeBackground", [](S& s, V v) { s.SetVolumeBackground(Core::PropertyText::ToInteger<int>(v)); },
         [](const S& s) { return std::to_string(s.volumeBackground); }},
        {"sound", "VolumeFX", [](S& s, V v) { s.SetVolumeFX(Core::PropertyText::ToInteger<int>(v)); },
         [](const S& s) { return std::to_string(s.volumeFX); }},
        {"sound", "VolumeDialog", [](S& s, V v) { s.SetVolumeDialog(Core::PropertyText::ToInteger<int>(v)); },
         [](const S& s) { return std::to_string(s.volumeDialog); }},
        {"sound", "Driver", [](S& s, V v) { s.SetSoundDriver(v); }, [](const S& s) { return s.soundDriver; }}};
    for (const COptionRow& row : rows)
    {
        if (section == row.section && key == row.key)
            return &row;
    }
    return nullptr;
}

// Declares the properties and gives them their starting values, so the getters have something to
// read before any file is loaded. main.ini is not read here; that happens in LoadSettings and
// OnGameStarted. The screen measuring function is kept as a member, which ReadResolution tests
// before it calls.
CSettingsManager::CSettingsManager() : screenSize(DefaultScreenSize)
{
    for (const SSettingsProperty& declaration : kSettingsProperties)
    {
        Core::CCoreProperty* property =
            declaration.type == Core::CPT_BOOL
                ? DeclareBoolProperty(declaration.name, false, false, "")
                : DeclareProperty(declaration.name, declaration.type, false, false, "");
        // An empty initial text sets nothing, so "Profile" and "Vegetation_distance" are declared
        // without a value being given to them. A property that could not be declared gets none
        // either.
        if (property != nullptr && *declaration.initial != '\0')
            SetPropertyValue(declaration.name, declaration.initial);
    }
}

CSettingsManager::~CSettingsManager() = default;

void CSettingsManager::LoadSettings() { ReadMainIni(); }

bool CSettingsManager::SaveSettings() { return Save(); }

// Applies each option through its row while it reads, so the engine and the scene follow key by
// key instead of once at the end. The result is true even when the file is missing or refused; the
// members then keep the values they had.
bool CSettingsManager::ReadMainIni()
{
    Core::CINIReader reader;
    reader.fileName = ProjectFilePath(kSettingsIniFile);
    std::vector<Core::CINIReader::SSection> sections;
    if (reader.ParseIniFileSections(sections) != Core::CINIReader::PARSE_OK)
    {
        // No main.ini is a project without options; anything else is named.
        if (reader.refusal != Core::Os::ESuppliedFile::Missing)
            Warn("main.ini is not read (" + reader.lastError + "): the game's options keep their values");
        return true;
    }
    for (const std::string& warning : reader.warnings)
        Warn(warning);
    // The walk follows GetNextIniSection, not the order of the file, and ends at the first section
    // that is missing or empty. A file without [logic] therefore never gets to [sound], even
    // though the option table has no row for [logic].
    for (std::string section = "engine"; !section.empty(); section = GetNextIniSection(section))
    {
        const auto found = std::find_if(sections.begin(), sections.end(),
                                        [&section](const Core::CINIReader::SSection& each) { return each.name == section; });
        if (found == sections.end() || found->pairs.empty())
            break;
        for (const Core::CIniPairs::value_type& pair : found->pairs)
        {
            const COptionRow* row = FindOption(section, pair.first);
            if (row == nullptr)
                continue;
            // The check has to come before the row's function, because the setters store a number
            // without testing its range. If 50 is held and the file says 150 for
            // "MouseSensitivity", the warning says that "150" is not between 0 and 100 and that
            // "50" is used.
            const std::string fault = OptionValueFault(pair.first, pair.second);
            if (fault.empty())
                row->read(*this, pair.second);
            else
                Warn("main.ini [" + section + "] " + pair.first + ": \"" + pair.second + "\" " + fault + "; \"" +
                     row->write(*this) + "\" is used");
        }
    }
    return true;
}

bool CSettingsManager::Save()
{
    // The result is kept rather than returned at once: a failure to save the key bindings does not
    // stop main.ini from being written, but still makes the final result false.
    const bool keysSaved = GameKeyBindings().Save(kSettingsKeyFile);

    const std::string path = ProjectFilePath(kSettingsIniFile);
    std::string text;
    if (!ReadWholeIniFile(path, text))
        return keysSaved;   // no main.ini: no key of it to rewrite, nothing added
    std::vector<SSectionRewrite> rewrites;
    Core::CIniPairs pairs;
    // `text` supplies the places and ReadWalkedSection the keys, so both must come from the same
    // state of the file; nothing is written until the loop is over. Sections after the point where
    // the walk stops are not collected and keep their text.
    for (std::string section = "engine"; !section.empty() && ReadWalkedSection(path, section, pairs);
         section = GetNextIniSection(section))
    {
        SSectionRewrite rewrite;
        if (!FindSectionRange(text, section, rewrite.range))
            break;
        rewrite.name = section;
        rewrite.values = CurrentValues(section, pairs);
        rewrites.push_back(std::move(rewrite));
    }
    // A main.ini that is empty or has no [engine] section ends here, and the file is not touched.
    if (rewrites.empty())
        return keysSaved;
    const bool mainSaved = WriteRewrittenSections(path, text, std::move(rewrites));
    return keysSaved && mainSaved;
}

CINIWriter::Pairs CSettingsManager::CurrentValues(const std::string& section, const Core::CIniPairs& pairs) const
{
    // Only the keys the file holds: a key of the table it lacks is not added.
    CINIWriter::Pairs values;
    for (const Core::CIniPairs::value_type& pair : pairs)
    {
        const COptionRow* row = FindOption(section, pair.first);
        // A key the table does not know goes back with the text just read from the file. A known
        // key gets the value in use, even where the file held one that loading refused, so a
        // refused "150" is replaced by the number actually held.
        values[pair.first] = row != nullptr ? row->write(*this) : pair.second;
    }
    return values;
}

// Brings the camera in line with the stored graphics profile. SetProfile and SetLOD change that
// profile without touching the viewport, so the new name reaches it when this runs.
void CSettingsManager::ApplyCameraSettings()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    CSettingsHeldGraphics held(graphics);
    // An engine exception ends as a warning here and in the setters below. That keeps one failing
    // call from breaking off ReadMainIni before the remaining keys are applied.
    try
    {
        TorvaneApi::ICamera* camera = graphics->CameraGet(kSettingsCamera);
        if (camera == nullptr)
            return;
        // In editor mode the camera keeps the clip distances it has; the material scheme is set in
        // both modes.
        if (!ProjectPlace().IsEditorMode())
        {
            camera->SetNearClipDistance(1.0f);
            camera->SetFarClipDistance(50.0f);
        }
        if (TorvaneApi::IViewport* viewport = camera->GetViewport())
            viewport->SetMaterialScheme(graphicsProfile);
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the camera settings are not applied to \"MainCamera\": " + error.GetDescription());
    }
}

// Each start reads the file again, so for the keys it holds, its values replace those changed
// since without a save.
void CSettingsManager::OnGameStarted() { ReadMainIni(); }

void CSettingsManager::OnGameEnded()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    CSettingsHeldGraphics held(graphics);
    try
    {
        // `shadowingDetails` keeps its level, so a later save still writes it, and the next
        // OnGameStarted selects the technique again when main.ini holds the key.
        graphics->ShadowsSetTechnique(TorvaneApi::SHADOWTYPE_NONE);
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the shadows are not turned off: " + error.GetDescription());
    }
}

// The name is kept twice: ApplyCameraSettings uses the member, while readers of the property
// collection find it under "Profile".
void CSettingsManager::SetProfile(const std::string& name)
{
    graphicsProfile = name;
    SetProperty("Profile", name);
}

std::string CSettingsManager::GetNextIniSection(const std::string& section)
{
    // ReadMainIni and Save both follow this list, so a section inserted here must be present and
    // filled in main.ini for the ones after it to be reached. "sound" has no successor and gives
    // "", as does an unknown name, and the empty text is what ends both loops.
    static const char* const walk[] = {"engine", "graphics", "physics", "logic", "scripting", "sound"};
    const auto found = std::find(std::begin(walk), std::end(walk), section);
    if (found == std::end(walk) || found + 1 == std::end(walk))
        return std::string();
    return *(found + 1);
}

// ApplyShadowTechnique passes these texts on as the value of the "Technique" property, so they are
// looked up by spelling and are not just for display. SHADOWTYPE_NONE has no case of its own and
// shares the default with unknown codes.
std::string CSettingsManager::GetShadowTechniqueName(int code)
{
    switch (code)
    {
    case TorvaneApi::SHADOWTYPE_STENCIL_ADDITIVE:
        return "Stencil additive";
    case TorvaneApi::SHADOWTYPE_STENCIL_MODULATIVE:
        return "Stencil modulative";
    case TorvaneApi::SHADOWTYPE_TEXTURE_ADDITIVE:
        return "Texture additive";
    case TorvaneApi::SHADOWTYPE_TEXTURE_MODULATIVE:
        return "Texture modulative";
    case TorvaneApi::SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED:
        return "Texture additive integrated";
    case TorvaneApi::SHADOWTYPE_TEXTURE_MODULATIVE_INTEGRATED:
        return "Texture modulative integrated";
    default:
        return "None";
    }
}

void CSettingsManager::SetDifficulty(std::string value)
{
    difficulty = std::move(value);
    // The member is handed on, not `value`, whose text has just been moved out.
    GameDifficulty().SetDifficulty(difficulty);
}

void CSettingsManager::SetLOD(std::string value)
{
    // The LOD row of the option table stores the level by itself; this setter also moves the
    // profile to "Custom". Calling it from the row would replace the profile at each load.
    lod = std::move(value);
    graphicsProfile = "Custom";
}

void CSettingsManager::SetHardcore(std::string value) { hardcore = std::move(value); }

void CSettingsManager::SetMouseSensitivity(int value)
{
    mouseSensitivity = value;
    // 75 gives 0.75. The range of 0 to 100 is tested in ReadMainIni, not here, so a number from
    // another caller is stored as it comes.
    mouseFactor = static_cast<float>(value) / 100.0f;
}

void CSettingsManager::SetSepiaPercent(int value)
{
    sepiaPercent = value;
    // Storing comes first, so the percentage is there for Save even when there are no graphics or
    // the effect cannot be updated.
    ApplySepia(value);
}

void CSettingsManager::SetResolution(std::string value) { resolution = std::move(value); }

void CSettingsManager::SetFSAA(std::string value) { fsaa = std::move(value); }

void CSettingsManager::SetFullscreen(std::string value) { fullscreen = std::move(value); }

void CSettingsManager::SetVegetationAnimation(std::string value)
{
    vegetationAnimation = std::move(value);
    SetProperty("Vegatation_animation", SwitchPropertyText(vegetationAnimation));
}

void CSettingsManager::SetDetailedDecals(std::string value)
{
    detailedDecals = std::move(value);
    // The scene's method takes no argument, so whatever it reads has to be stored before the call.
    // The other setters that notify the scene keep this order too.
    SetProperty("Shadowed_decals", SwitchPropertyText(detailedDecals));
    if (currentScene != nullptr)
        currentScene->ApplyDecalShadowSetting();
}

void CSettingsManager::SetPostProcessEffectsDetails(std::string value)
{
    postProcessEffectsDetails = std::move(value);
    if (currentScene != nullptr)
        currentScene->ApplyPostProcessSettings();
}

void CSettingsManager::SetLightingDetails(std::string value)
{
    lightingDetails = std::move(value);
    const int column = DetailLevelColumn(lightingDetails);
    // A text that is not one of the three levels is still stored and the scene is still told, but
    // the properties stay as they were.
    if (column >= 0)
        SetProperties(kLightingProperties, kLightingValues[column], static_cast<int>(std::size(kLightingProperties)));
    if (currentScene != nullptr)
        currentScene->ApplyLightSettings();
}

void CSettingsManager::SetShadowingDetails(std::string value)
{
    shadowingDetails = std::move(value);
    const int column = DetailLevelColumn(shadowingDetails);
    // "None" has no column, so it needs its own case. It switches the technique off and leaves the
    // properties of the single lights alone: High followed by "None" keeps their "True" values.
    if (shadowingDetails == "None")
        ApplyShadowTechnique(TorvaneApi::SHADOWTYPE_NONE);
    else if (column >= 0)
    {
        ApplyShadowTechnique(TorvaneApi::SHADOWTYPE_STENCIL_ADDITIVE);
        SetProperties(kShadowProperties, kShadowValues[column], static_cast<int>(std::size(kShadowProperties)));
    }
    if (currentScene != nullptr)
        currentScene->ApplyShadowSettings();
}

void CSettingsManager::SetTextureDetails(std::string value)
{
    textureDetails = std::move(value);
    const int column = DetailLevelColumn(textureDetails);
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    // The option is already stored at this point, so an unknown level or missing graphics leaves
    // the engine's filtering unchanged without losing the text.
    if (column < 0 || graphics == nullptr)
        return;
    CSettingsHeldGraphics held(graphics);
    try
    {
        if (column == 0)
        {
            graphics->MaterialSetDefaultTextureFiltering(TorvaneApi::GTFO_TRILINIAR);
            return;
        }
        graphics->MaterialSetDefaultTextureFiltering(TorvaneApi::GTFO_ANISOTROPIC);
        // Medium uses 2 and High 16. Low has returned above with trilinear filtering and leaves
        // the default anisotropy as it was.
        graphics->MaterialSetDefaultAnisotropy(column == 1 ? 2 : 16);
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the texture filtering is not set: " + error.GetDescription());
    }
}

void CSettingsManager::SetBloom(std::string value) { bloom = std::move(value); }

void CSettingsManager::SetDistortion(std::string value) { distortion = std::move(value); }

void CSettingsManager::SetFXDetails(std::string value) { fxDetails = std::move(value); }

void CSettingsManager::SetAdditionalAnimations(std::string value)
{
    additionalAnimations = std::move(value);
    SetProperty("Additional_animations", SwitchPropertyText(additionalAnimations));
    if (currentScene != nullptr)
        currentScene->ApplyAnimationSettings();
}

void CSettingsManager::SetRagdolls(std::string value)
{
    ragdolls = std::move(value);
    SetProperty("Ragdolls", SwitchPropertyText(ragdolls));
}

void CSettingsManager::SetRagdollInteraction(std::string value)
{
    ragdollInteraction = std::move(value);
    const int column = DetailLevelColumn(ragdollInteraction);
    if (column >= 0)
        SetProperties(kRagdollProperties, kRagdollValues[column], static_cast<int>(std::size(kRagdollProperties)));
}

void CSettingsManager::SetVolumeOverall(int value)
{
    volumeOverall = value;
    // This has to run before the listener is touched, because the gain below is read back from the
    // factor stored here: 80 becomes 0.8 and then the listener's gain. Without a sound interface
    // the factor is still set.
    ApplyVolume(EVolumeChannel::Overall, value);
    TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
    if (sound == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::ISoundInterface> held(sound);
    try
    {
        if (TorvaneApi::ISoundListener* listener = sound->ListenerGet())
            listener->SetGain(Core::ValueGuard::CheckFinite(GetVolumeFactor(EVolumeChannel::Overall),
                                                            "Ashgrave::CSettingsManager::SetVolumeOverall",
                                                            Core::ValueGuard::NotNegative()));
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the sound listener's gain is not set: " + error.GetDescription());
    }
}

void CSettingsManager::SetVolumeMusic(int value)
{
    volumeMusic = value;
    ApplyVolume(EVolumeChannel::Music, value);
}

void CSettingsManager::SetVolumeBackground(int value)
{
    volumeBackground = value;
    ApplyVolume(EVolumeChannel::Background, value);
}

void CSettingsManager::SetVolumeFX(int value)
{
    volumeFX = value;
    ApplyVolume(EVolumeChannel::Effects, value);
}

void CSettingsManager::SetVolumeDialog(int value)
{
    volumeDialog = value;
    ApplyVolume(EVolumeChannel::Dialog, value);
}

void CSettingsManager::SetSoundDriver(std::string value) { soundDriver = std::move(value); }

std::string CSettingsManager::GetHardcore() const { return hardcore; }

bool CSettingsManager::GetLightShadows() { return GetPropertyValueAsBool("Lighting_light_shadow"); }

bool CSettingsManager::GetUseDecorativeVegetation() { return GetPropertyValueAsBool("Use_decorative_vegetation"); }

bool CSettingsManager::GetOtherLightsShadow() { return GetPropertyValueAsBool("Other_lights_shadow"); }

int CSettingsManager::GetNolightsAffectingMaterials() { return GetPropertyValueAsInt("Nolights_affecting_materials"); }

bool CSettingsManager::GetPostProcessBloom() { return GetPropertyValueAsBool("Post_process_bloom"); }

bool CSettingsManager::GetPostProcessDistortion() { return GetPropertyValueAsBool("Post_process_distortion"); }

// Reads from the collection it is given instead of the manager's own properties, so the caller
// needs no more than a collection that has this property.
bool CSettingsManager::GetEnvironmentalSound(Core::CPropertiesCollection& settings)
{
    return settings.GetPropertyValueAsBool("Environamental_sound");
}

bool CSettingsManager::GetVegetationAnimation(Core::CPropertiesCollection& settings)
{
    return settings.GetPropertyValueAsBool("Vegatation_animation");
}

bool CSettingsManager::GetShadowedDecals() { return GetPropertyValueAsBool("Shadowed_decals"); }

std::string CSettingsManager::ReadResolution(const std::string& value) const
{
    // "Default" on a screen of 1920 by 1080 first becomes "1920 x 1080 @ 32-bit colour" and then
    // goes through the same cut as a text from the file.
    std::string text = value;
    int width = 0;
    int height = 0;
    // Without a screen to measure the text stays "Default".
    if (text == "Default" && screenSize && screenSize(width, height))
        text = std::to_string(width) + " x " + std::to_string(height) + kResolutionColourDepth;
    // "1920 x 1080 @ 32-bit colour" keeps "1920 x 1080": the blank before
    // the "@" goes with the colour depth.
    const std::size_t at = text.find('@');
    // A text without "@" is kept whole: "1280 x 720" stays as it is here and gains the colour
    // depth when it is written.
    if (at == std::string::npos)
        return text;
    // In "1920 x 1080 @ 32-bit colour" the "@" is at position 12, so 11 characters are kept. An
    // "@" at position 0 gives an empty text; without that case `at - 1` would wrap and keep the
    // whole text.
    return text.substr(0, at == 0 ? 0 : at - 1);
}

// `names` and `values` run side by side and must each have at least `count` entries; the callers
// take `count` from the size of the name array.
void CSettingsManager::SetProperties(const char* const* names, const char* const* values, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // The test also protects the call: SetProperty takes a std::string, which must not be
        // built from a null pointer.
        if (values[i] != nullptr)
            SetProperty(names[i], values[i]);
    }
}

void CSettingsManager::SetProperty(const std::string& name, const std::string& value)
{
    SetPropertyValue(name, value);
}

void CSettingsManager::ApplyVolume(EVolumeChannel channel, int value)
{
    // The enumerator serves as the index, so the array needs a place for each channel in the order
    // of EVolumeChannel. The factor is stored before the scene is tested, so a volume loaded while
    // there is no scene still counts for later sounds. 75 gives 0.75.
    volumeFactors[static_cast<std::size_t>(channel)] = static_cast<float>(value) * 0.01f;
    if (currentScene == nullptr)
        return;
    currentScene->ApplyMusicVolumes();
    currentScene->ApplyGameModeVolumes();
}

void CSettingsManager::ApplySepia(int value)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    CSettingsHeldGraphics held(graphics);
    SSepiaTargets targets;
    try
    {
        // A look-up that throws returns before the compositor is touched, so the picture stays as
        // it was.
        targets = FindSepiaTargets(*graphics);
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the sepia percentage is kept but not shown: " + error.GetDescription());
        return;
    }
    TorvaneApi::IGPUProgramParameters* parameters = targets.parameters;
    TorvaneApi::IViewport* viewport = targets.viewport;
    if (parameters == nullptr || viewport == nullptr)
    {
        Warn("the sepia percentage is kept but not shown: \"Compositor/OldMovie\" has no fragment program "
             "parameters or \"MainCamera\" no viewport");
        return;
    }
    // 40 gives 0.4, and anything above 100 is held at 1, so 250 gives 1 as well.
    const float factor = std::min(static_cast<float>(value) * 0.01f, 1.0f);
    try
    {
        // The constant is changed while the compositor is off. If switching it off fails, the
        // method ends before the constant is changed.
        graphics->CompositorEnable(viewport, kSepiaCompositor, false);
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the sepia percentage is kept but not shown: " + error.GetDescription());
        return;
    }
    try
    {
        // A failure here is caught separately and does not return; otherwise the compositor
        // switched off above would stay off.
        parameters->SetNamedConstant(kSepiaConstant,
                                     Core::ValueGuard::CheckFinite(factor, "Ashgrave::CSettingsManager::SetSepiaPercent"));
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the sepia percentage is not set: " + error.GetDescription());
    }
    // The compositor comes back on whatever the constant did.
    try
    {
        // This applies to 0 percent too: the compositor is enabled with a constant of 0, not left
        // off.
        graphics->CompositorEnable(viewport, kSepiaCompositor, true);
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the compositor \"OldMovie\" is not enabled again: " + error.GetDescription());
    }
}

void CSettingsManager::ApplyShadowTechnique(int code)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    CSettingsHeldGraphics held(graphics);
    try
    {
        // The technique goes in by name as a property of the "Shadows" collection, while
        // OnGameEnded passes the code itself to ShadowsSetTechnique.
        graphics->SetPropertyValue("Technique", GetShadowTechniqueName(code), graphics->GetCollection("Shadows"));
    }
    catch (const Core::CCoreException& error)
    {
        Warn("the shadow technique is not set: " + error.GetDescription());
    }
}

void CSettingsManager::Warn(const std::string& text) { WriteSettingsLog(text, Core::LMT_WARNING); }

}
