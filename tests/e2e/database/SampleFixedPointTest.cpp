// The sample is a fixed point of load and save: each checked-in scene, with
// and without the game, is loaded by the real host on a copy of the sample,
// saved into a fresh scene folder, and the project saved in place. Every
// checked-in file of the scene (its folder and its .scs file) and of the
// project's Common folder comes back byte for byte, except the few elements
// the running scene or the game moves at run time. Each such element is
// listed with its row and the reason, and is masked on both sides with
// TinyXML before the texts are compared; every other file is compared as
// raw bytes.

#include "tests/e2e/database/SampleScene.h"

#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace
{
namespace FixedPoint
{

using namespace HostRunner;

namespace fs = std::filesystem;

/// The scene folder the recorder saves the row's scene into: a fresh one,
/// so the comparison reads what the save wrote, not what was there.
const char* const kFreshScene = "Fresh";

/// How an exempt element is taken out of the comparison.
enum class EMask
{
    Values,       ///< every attribute of the element and below it (or only the one after '@')
    ChildOrder,   ///< the element's children sorted by their "Name"
    RunOnly,      ///< elements only the running game makes, left out of the comparison
};

/// One element the run moves, masked on both sides of the comparison.
struct SExemption
{
    const char* file;   ///< relative to the scene folder
    /// Element names from below the document's root, '/' between them; a
    /// name may pick one element by its "Name" attribute ("Node[CubeNode]")
    /// or by another attribute ("Geometry[Type=Box]"), a leading '*' in the
    /// value matching any start ("Body[*StaticGeometry]"), and "@Attr" at
    /// the end masks that attribute alone. Empty: the root.
    const char* path;
    EMask mask;
    const char* why;
};

const std::vector<SExemption> kStartScene = {
    {"Graphics/nodes.xml", "Node[CubeNode]/Orientation", EMask::Values, "the start-up script turns the cube"},
    {"Graphics/nodes.xml", "Node[CubeNode]/World_orientation", EMask::Values, "the start-up script turns the cube"},
    {"Graphics/nodes.xml", "Node[BoxNode]/Position", EMask::Values, "the box falls under physics"},
    {"Graphics/nodes.xml", "Node[BoxNode]/World_position", EMask::Values, "the box falls under physics"},
    {"Graphics/nodes.xml", "Node[BoxNode]/Orientation", EMask::Values,
     "the box's node follows its body, which tips a little when it lands"},
    {"Graphics/nodes.xml", "Node[BoxNode]/World_orientation", EMask::Values,
     "the box's node follows its body, which tips a little when it lands"},
    {"Physics/pworlds.xml", "World[StartWorld]/Bodies/Body[BoxBody]/Position", EMask::Values, "the box's body falls"},
    {"Physics/pworlds.xml", "World[StartWorld]/Bodies/Body[BoxBody]/Orientation", EMask::Values,
     "the box's body falls"},
    {"Physics/pworlds.xml", "World[StartWorld]/Bodies/Body[BoxBody]/Linear_velocity", EMask::Values,
     "the box's body falls"},
    {"Physics/pworlds.xml", "World[StartWorld]/Bodies/Body[BoxBody]/Angular_velocity", EMask::Values,
     "the box's body falls"},
    {"Physics/pworlds.xml", "World[StartWorld]/Geometries/Geometry[BoxShape]/Position", EMask::Values,
     "the box's shape rides on its falling body"},
    {"Physics/pworlds.xml", "World[StartWorld]/Geometries/Geometry[BoxShape]/Orientation", EMask::Values,
     "the box's shape rides on its falling body"},
};

const std::vector<SExemption> kGameCamera = {
    {"Graphics/cameras.xml", "Camera[MainCamera]/Position", EMask::Values,
     "the game parks the main camera away from the scene until its own camera takes over"},
    {"Graphics/cameras.xml", "Camera[MainCamera]/Near_clip_distance", EMask::Values,
     "the game's camera settings, applied outside the editor"},
    {"Graphics/cameras.xml", "Camera[MainCamera]/Far_clip_distance", EMask::Values,
     "the game's camera settings, applied outside the editor"},
};

/// A game scene's bird's-eye camera keeps its see-through ray in the first
/// physics world while the game runs; the ray itself is never saved.
const std::vector<SExemption> kGameSeeThroughRay = {
    {"Physics/physics.xml", "Statistics/Rays_number", EMask::Values,
     "the bird's-eye camera's see-through ray is counted while the game runs"},
    {"Physics/pworlds.xml", "World/Statistics/Rays_number", EMask::Values,
     "the bird's-eye camera's see-through ray is counted while the game runs"},
};

/// The story scene's units keep their physics bodies in its world "World0"
/// while the game runs (the main character's sphere, the companions' and
/// people's boxes); the units make them anew at every start, so they are
/// never saved, but the world's statistics count them.
const std::vector<SExemption> kGameUnitBodies = {
    {"Physics/physics.xml", "Statistics/Static_shapes_number", EMask::Values,
     "the game's units' physics boxes are counted while the game runs"},
    {"Physics/physics.xml", "Statistics/Dynamic_shapes_number", EMask::Values,
     "the main character's physics sphere is counted while the game runs"},
    {"Physics/pworlds.xml", "World/Statistics/Static_shapes_number", EMask::Values,
     "the game's units' physics boxes are counted while the game runs"},
    {"Physics/pworlds.xml", "World/Statistics/Dynamic_shapes_number", EMask::Values,
     "the main character's physics sphere is counted while the game runs"},
    {"Physics/pworlds.xml", "World/Spaces/Space[RootSpace]/Static_shape_count", EMask::Values,
     "the game's units' physics shapes are in the world's root space while the game runs"},
    {"Physics/pworlds.xml", "World/Bodies/Body[*StaticGeometry]", EMask::RunOnly,
     "the main character's physics sphere is the unit's, made at every start"},
    {"Physics/pworlds.xml", "World/Geometries/Geometry[Dynamic_shape_parent=*StaticGeometry]", EMask::RunOnly,
     "the main character's physics sphere is the unit's, made at every start"},
    {"Physics/pworlds.xml", "World/Geometries/Geometry[*StaticGeometry]", EMask::RunOnly,
     "the units' physics boxes are the units', made at every start"},
    {"Physics/pworlds.xml", "World/Geometries/Geometry[*StaticGeometryCollisionRagdoll]", EMask::RunOnly,
     "the units' ragdoll boxes are the units', made at every start"},
};

/// The menu's intro scene shows itself from its staged camera "Camera0".
const std::vector<SExemption> kIntroCamera = {
    {"Graphics/cameras.xml", "Camera[MainCamera]/Orientation", EMask::Values,
     "the intro scene's main camera looks the way its staged camera does"},
    {"Graphics/cameras.xml", "Camera[MainCamera]/Right", EMask::Values,
     "the intro scene's main camera looks the way its staged camera does"},
    {"Graphics/cameras.xml", "Camera[MainCamera]/Up", EMask::Values,
     "the intro scene's main camera looks the way its staged camera does"},
};

/// The story scene's house shows what stands inside only while the player is in it.
const std::vector<SExemption> kGameBuildingInterior = {
    {"Graphics/nodes.xml", "Node[House1Interior]/Visible", EMask::Values,
     "the game hides a building's interior until the player enters"},
    {"Graphics/entities.xml", "Entity[House1InteriorMesh]/Visible", EMask::Values,
     "the game hides a building's interior until the player enters"},
};

/// The story scene's player steers its unit under the bird's-eye camera.
const std::vector<SExemption> kGamePlayerCamera = {
    {"Graphics/cameras.xml", "Camera[MainCamera]/Orientation", EMask::Values,
     "the player's bird's-eye camera looks at the unit it follows"},
    {"Graphics/cameras.xml", "Camera[MainCamera]/Right", EMask::Values,
     "the player's bird's-eye camera looks at the unit it follows"},
    {"Graphics/cameras.xml", "Camera[MainCamera]/Up", EMask::Values,
     "the player's bird's-eye camera looks at the unit it follows"},
    {"AIScripting/actors.xml", "Actor[BaseUnit1]/CameraHeight", EMask::Values,
     "the game's camera mode gives the player's unit its camera distances"},
    {"AIScripting/actors.xml", "Actor[BaseUnit1]/CameraBehindDistance", EMask::Values,
     "the game's camera mode gives the player's unit its camera distances"},
    {"AIScripting/actors.xml", "Actor[BaseUnit1]/CameraHorizontalDistance", EMask::Values,
     "the game's camera mode gives the player's unit its camera distances"},
};

const std::vector<SExemption> kGameShadows = {
    {"Graphics/graphics.xml", "Shadows/Technique", EMask::Values,
     "the game applies the player's shadow option (Main.ini) to the scene"},
    // Ogre removes a child by moving the last one into its place: the
    // shadow technique's change drops the shadow camera's node the load's
    // shadow textures hung first under the root, and the root's last node
    // takes its place. Siblings' order means nothing to a load.
    {"Graphics/nodes.xml", "", EMask::ChildOrder, "the player's shadow option reorders the scene root's nodes"},
};

/// The story scene's day and night drives its sun and the ambient light by the hour.
const std::vector<SExemption> kGameDayNight = {
    {"Graphics/graphics.xml", "Ambient_light_colour", EMask::Values,
     "the day and night gives the scene the ambient light of the hour"},
    {"Graphics/lights.xml", "Light[Sun]/Direction", EMask::Values, "the day and night turns the sun along its path"},
    {"Graphics/lights.xml", "Light[Sun]/Diffuse_colour", EMask::Values, "the sun has the colour of the hour"},
    {"Graphics/lights.xml", "Light[Sun]/Specular_colour", EMask::Values, "the sun has the colour of the hour"},
    {"Graphics/lights.xml", "Light[Sun]/Power", EMask::Values, "the sun has the light power of the hour"},
};

std::vector<SExemption> Joined(std::initializer_list<const std::vector<SExemption>*> lists)
{
    std::vector<SExemption> all;
    for (const std::vector<SExemption>* list : lists)
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

/// One run: a scene, with or without the game, and what it may move.
struct SFixedPointRow
{
    const char* scene;
    bool game;
    std::vector<SExemption> exemptions;
};

void PrintTo(const SFixedPointRow& row, std::ostream* out) { *out << row.scene << (row.game ? " game" : " no game"); }

const SFixedPointRow kRows[] = {
    {"Start", false, kStartScene},
    {"Start", true, Joined({&kStartScene, &kGameCamera})},
    {"intro2", false, {}},
    {"intro2", true, Joined({&kGameCamera, &kGameShadows, &kGameSeeThroughRay, &kIntroCamera})},
    {"dovo_1", false, {}},
    {"dovo_1", true,
     Joined({&kGameCamera, &kGameShadows, &kGamePlayerCamera, &kGameSeeThroughRay, &kGameUnitBodies, &kGameBuildingInterior,
             &kGameDayNight})},
};

/// Whether the element's attribute (by default "Name") matches a path's
/// pick: "value", "*end" or "attribute=value".
bool Picked(const TiXmlElement& element, const std::string& pick)
{
    const std::string::size_type equals = pick.find('=');
    const std::string attribute = equals == std::string::npos ? "Name" : pick.substr(0, equals);
    const std::string wanted = equals == std::string::npos ? pick : pick.substr(equals + 1);
    const char* value = element.Attribute(attribute.c_str());
    if (value == nullptr)
        return false;
    const std::string have = value;
    if (!wanted.empty() && wanted[0] == '*')
    {
        const std::string end = wanted.substr(1);
        return have.size() >= end.size() && have.compare(have.size() - end.size(), end.size(), end) == 0;
    }
    return have == wanted;
}

/// The elements a path names below `root`.
std::vector<TiXmlElement*> Named(TiXmlElement* root, const std::string& path)
{
    std::vector<TiXmlElement*> found = {root};
    std::string::size_type start = 0;
    while (start < path.size())
    {
        std::string::size_type end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string step = path.substr(start, end - start);
        const std::string::size_type open = step.find('[');
        const std::string tag = step.substr(0, open);
        const std::string name = open == std::string::npos ? "" : step.substr(open + 1, step.size() - open - 2);
        std::vector<TiXmlElement*> next;
        for (TiXmlElement* parent : found)
            for (TiXmlElement* child = parent->FirstChildElement(tag); child != nullptr;
                 child = child->NextSiblingElement(tag))
                if (name.empty() || Picked(*child, name))
                    next.push_back(child);
        found = next;
        start = end + 1;
    }
    return found;
}

void MaskValues(TiXmlElement& element)
{
    for (TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr; attribute = attribute->Next())
        attribute->SetValue("(exempt)");
    for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        MaskValues(*child);
}

void SortChildren(TiXmlElement& element)
{
    std::vector<TiXmlElement> children;
    for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        children.push_back(*child);
    std::stable_sort(children.begin(), children.end(), [](const TiXmlElement& a, const TiXmlElement& b) {
        const char* one = a.Attribute("Name");
        const char* other = b.Attribute("Name");
        return std::string(one != nullptr ? one : "") < std::string(other != nullptr ? other : "");
    });
    element.Clear();
    for (const TiXmlElement& child : children)
        element.InsertEndChild(child);
}

/// The text with the exemptions masked, as TinyXML prints it; a text that
/// does not parse stays as it is (and so must match byte for byte).
std::string Masked(const std::string& text, const std::vector<const SExemption*>& exemptions)
{
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (document.Error() || document.RootElement() == nullptr)
        return text;
    for (const SExemption* exemption : exemptions)
    {
        const std::string path = exemption->path;
        const std::string::size_type at = path.find('@');
        for (TiXmlElement* element : Named(document.RootElement(), path.substr(0, at)))
        {
            if (exemption->mask == EMask::ChildOrder)
                SortChildren(*element);
            else if (exemption->mask == EMask::RunOnly)
                element->Parent()->RemoveChild(element);
            else if (at != std::string::npos)
                element->SetAttribute(path.substr(at + 1), "(exempt)");
            else
                MaskValues(*element);
        }
    }
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    document.Accept(&printer);
    return printer.Str();
}

/// The first line where the checked-in and the saved texts differ.
std::string FirstDifferingLine(const std::string& checkedIn, const std::string& saved)
{
    const std::vector<std::string> a = Lines(checkedIn), b = Lines(saved);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        const std::string one = i < a.size() ? a[i] : "(end)", other = i < b.size() ? b[i] : "(end)";
        if (one != other)
            return "line " + std::to_string(i + 1) + ":\n  checked in: " + one + "\n  saved:      " + other;
    }
    return "(no line differs: the files differ in their line ends)";
}

/// Every regular file below `top`, relative to it.
std::vector<std::string> FilesBelow(const std::string& top)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), top).string());
    std::sort(files.begin(), files.end());
    return files;
}

class SampleFixedPointEndToEnd : public SampleScene::CConfiguredSampleTest,
                                 public ::testing::WithParamInterface<SFixedPointRow>
{
protected:
    SampleFixedPointEndToEnd() { keepGame = GetParam().game; }

    /// The copy starts on the row's scene, which the game accepts as its
    /// start-up scene as well as the engine does.
    void StartOnTheRowsScene()
    {
        const std::string::size_type start = originalSettings.find("\nStartupScene");
        ASSERT_NE(start, std::string::npos);
        const std::string::size_type end = originalSettings.find('\n', start + 1);
        originalSettings.replace(start + 1, end - start - 1,
                                 "StartupScene = /Scenes/" + std::string(GetParam().scene) + ".scs");
    }

    /// Compares one checked-in file with its saved copy; `exemptions` are
    /// the row's, of which those of `exemptFile` apply.
    void ExpectSame(const std::string& checkedInPath, const std::string& savedPath, const std::string& exemptFile,
                    const std::vector<SExemption>& exemptions)
    {
        ASSERT_TRUE(fs::is_regular_file(savedPath)) << savedPath << " was not saved";
        std::vector<const SExemption*> own;
        for (const SExemption& exemption : exemptions)
            if (exemptFile == exemption.file)
                own.push_back(&exemption);
        std::string checkedIn = ReadFile(checkedInPath), saved = ReadFile(savedPath);
        if (!own.empty())
        {
            checkedIn = Masked(checkedIn, own);
            saved = Masked(saved, own);
        }
        EXPECT_TRUE(checkedIn == saved) << savedPath << " differs from the checked-in "
                                        << checkedInPath << ", " << FirstDifferingLine(checkedIn, saved);
    }
};

TEST_P(SampleFixedPointEndToEnd, TheSavedSceneAndProjectAreTheCheckedInFiles)
{
    const SFixedPointRow& row = GetParam();
    StartOnTheRowsScene();
    Configure("TestRecorder\n", std::string("[recorder]\nSceneSavesAs = 20=/Scenes/") + kFreshScene +
                                    ".scs\nProjectSaveAfterUpdates = 25\nQuitAfterUpdates = 40\n");
    const HostRun run = Run();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
    const std::vector<std::string> lines = Observations();
    const std::string loaded = "Post load 0x42 " + game + "/Scenes/" + row.scene + ".scs";
    ASSERT_EQ(1, std::count(lines.begin(), lines.end(), loaded)) << Diagnostics();
    for (const char* save : {"Post save 0x42", "Post save 0x41"})
        ASSERT_EQ(1, std::count_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) { return StartsWith(line, save); }))
            << save << Diagnostics();
    // Without the game its actors' types are absent: the load warns once
    // per type and keeps their records, which fails nothing.
    ExpectNoLoadErrors();

    const std::string sample = TestSupport::SampleFolder();
    const std::string scene = sample + "/Scenes/" + row.scene;
    const std::string fresh = game + "/Scenes/" + kFreshScene;
    for (const std::string& file : FilesBelow(scene))
        ExpectSame(scene + "/" + file, fresh + "/" + file, file, row.exemptions);
    // The root file names no folder: the fresh one is the same text.
    ExpectSame(scene + ".scs", fresh + ".scs", "", row.exemptions);
    // The project save wrote its files in place, over the copy's.
    for (const std::string& file : FilesBelow(sample + "/Common"))
        ExpectSame(sample + "/Common/" + file, game + "/Common/" + file, "", {});
}

INSTANTIATE_TEST_SUITE_P(Scenes, SampleFixedPointEndToEnd, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<SFixedPointRow>& row) {
                             return std::string(row.param.scene) + (row.param.game ? "_WithTheGame" : "_WithoutTheGame");
                         });

}
}
