#ifndef TORVANE_E2E_WHOLEPROJECT_H
#define TORVANE_E2E_WHOLEPROJECT_H

// The whole project on a copy of the sample: what the whole-project tests
// add to its start-up scene, so that every part a scene save writes has
// something to write, and the saved file trees they compare.
//
// The additions go beside what the copy's scene already holds (each element
// into its file's root, the file made when the scene has none), under names
// of their own:
//   - a scripting process "RoundTrip" ("Lua") with an interpretor "Keep"
//     ("LuaBind"), a start-up file writing a line, and an object "Keeper"
//     whose update event writes a line once per Lua state;
//   - an actor "Keeper" on that object, its update handler calling the
//     event (which turns the node "KeeperTurn" with its cube through gapi),
//     holding a node component "KeeperNode" on the node "KeeperNode";
//   - that node with a cube on it, and a physics world "Drop" with a static
//     floor plane and a dynamic body "KeeperBody" on the node, falling;
//   - a sound application (the test module TestSound serves it): a buffer,
//     a source and an effect.
// CrowdScene adds a crowd of objects of every kind on top of those.

#include "tests/e2e/database/SampleScene.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace WholeProject
{

using HostRunner::ReadFile;
using HostRunner::WriteFile;

/// A row of the files' format.
inline std::string Row(const std::string& name, const std::string& value)
{
    return "<" + name + " Custom=\"False\" Value=\"" + value + "\" />";
}

inline std::string Vector(const std::string& name, double x, double y, double z)
{
    return "<" + name + ">" + Row("X", std::to_string(x)) + Row("Y", std::to_string(y)) +
           Row("Z", std::to_string(z)) + "</" + name + ">";
}

/// Adds `elements` at the end of the root `root` of the file `path`; a
/// missing file is made holding them alone.
inline void AddToFile(const std::string& path, const std::string& root, const std::string& elements)
{
    std::string text = std::filesystem::exists(path) ? ReadFile(path) : std::string();
    const std::string empty = "<" + root + " />", end = "</" + root + ">";
    if (text.find(end) != std::string::npos)
        text.insert(text.rfind(end), elements);
    else if (text.find(empty) != std::string::npos)
        text.replace(text.find(empty), empty.size(), "<" + root + ">" + elements + end);
    else
        text = "<" + root + ">" + elements + end + "\n";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, text);
}

/// A node on the scene root at (x, y, z).
inline std::string Node(const std::string& name, double x, double y, double z)
{
    return "<Node Name=\"" + name + "\" Parent_node=\"SceneRoot\">" + Vector("Position", x, y, z) + "</Node>";
}

/// A cube on the node `node`.
inline std::string Cube(const std::string& name, const std::string& node)
{
    return "<Entity Name=\"" + name + "\" Mesh=\"Cube.mesh\" Parent_node=\"" + node +
           "\" Static_mesh_parent=\"\" />";
}

/// A dynamic body on the node `node` at (x, y, z).
inline std::string Body(const std::string& name, const std::string& node, double x, double y, double z)
{
    return "<Body Name=\"" + name + "\" Instanced=\"False\">" + Vector("Position", x, y, z) + Row("Node", node) +
           "</Body>";
}

/// The link of an actor or component to the script object `object`.
inline std::string ScriptLink(const std::string& object)
{
    return "Scripting_process=\"RoundTrip\" Scripting_interpretor=\"Keep\" Scripting_object=\"" + object + "\"";
}

/// An actor on the script object `object` (no link when empty) holding the
/// component `component`, with `handlers`.
inline std::string Actor(const std::string& name, const std::string& object, const std::string& component,
                         const std::string& handlers = "")
{
    return "<Actor Name=\"" + name + "\" Type=\"Default\" Archetype=\"\" " +
           (object.empty() ? std::string("Scripting_process=\"\"") : ScriptLink(object)) +
           " Instanced=\"False\"><Handlers>" + handlers + "</Handlers><Components><Entry Name=\"" + component +
           "\" Type=\"Any\" /></Components><Behaviors /><Actors /><Attached_behaviors /></Actor>";
}

/// A node component on the node `node`.
inline std::string NodeComponent(const std::string& name, const std::string& node)
{
    return "<Component Name=\"" + name + "\" Type=\"Node\" Object=\"" + node +
           "\" Scripting_process=\"\" Instanced=\"False\"><Handlers />" + Row("Object", node) +
           "<Behaviors /></Component>";
}

/// A script object with one update event.
inline std::string ScriptObject(const std::string& name)
{
    return "<Object Name=\"" + name + "\" Type=\"Default\"><Events><Event Name=\"OnUpdate\" Type=\"LUAText\">"
           "<Parameters /></Event></Events></Object>";
}

/// The update handler of an actor (ID 0), calling its object's event.
const char* const UpdateHandler =
    "<Handler Name=\"OnUpdate\" Handler_ID=\"0\" Call_parent_event=\"False\" Call_parent_event_exclusive=\"False\" "
    "Call_script_event=\"True\" Call_script_event_exclusive=\"False\" Propagate_to_children=\"False\" "
    "Propagate_to_children_exclusive=\"False\" System_handler=\"True\" Scripting_event=\"OnUpdate\" "
    "Signal_type=\"Post\" />";

const char* const BootText = "Torvane:MessageBox(\"the start-up file ran\", \"RoundTrip\")\n";
// The handler turns its cube a little on every update, as a scripted scene
// does: the saved orientation is never a round number.
const char* const KeeperText = "if not keeperRan then\n    keeperRan = true\n"
                               "    Torvane:MessageBox(\"the update handler ran\", \"Keeper\")\nend\n"
                               "gapi:EnterContext()\ngapi:NodeGet(\"KeeperTurn\"):Yaw(Radian(0.0137))\n"
                               "gapi:LeaveContext()\n";
/// The lines the two scripts write to Main.log.
const char* const BootLine = "RoundTrip: the start-up file ran";
const char* const KeeperLine = "Keeper: the update handler ran";

/// The scene folder of the start-up scene of the project `game`.
inline std::string SceneFolder(const std::string& game) { return game + "/Scenes/Start"; }

/// The script text file of `object`'s update event.
inline std::string EventScript(const std::string& game, const std::string& object)
{
    return SceneFolder(game) + "/AIScripting/RoundTrip/Keep/" + object + "/OnUpdate.script";
}

/// Adds the scripted logic, the falling body (from `dropHeight`) and the
/// sounds to the start-up scene of the project `game`; `scriptObjects` are
/// more script objects of the process, in its element list.
inline void AddScriptedLogicPhysicsAndSound(const std::string& game, double dropHeight,
                                            const std::string& scriptObjects = "")
{
    const std::string scene = SceneFolder(game);
    AddToFile(scene + "/Graphics/nodes.xml", "Nodes",
              Node("KeeperNode", 3, dropHeight, 2) + Node("KeeperTurn", -3, 0.5, 2));
    AddToFile(scene + "/Graphics/entities.xml", "Entities",
              Cube("KeeperCube", "KeeperNode") + Cube("KeeperTurnCube", "KeeperTurn"));

    const std::string ai = scene + "/AIScripting";
    AddToFile(ai + "/processes.xml", "Processes",
              "<Process Name=\"RoundTrip\" Type=\"Lua\" Instanced=\"False\"><Interpretors>"
              "<Interpretor Name=\"Keep\" Type=\"LuaBind\"><Files><File Name=\"Boot\" Run_at_startup=\"True\" />"
              "</Files><Objects>" + ScriptObject("Keeper") + scriptObjects +
                  "</Objects></Interpretor></Interpretors></Process>");
    AddToFile(ai + "/components.xml", "Components", NodeComponent("KeeperNode", "KeeperNode"));
    AddToFile(ai + "/actors.xml", "Actors", Actor("Keeper", "Keeper", "KeeperNode", UpdateHandler));
    std::filesystem::create_directories(ai + "/RoundTrip/Keep/Keeper");
    WriteFile(ai + "/RoundTrip/Keep/Boot.script", BootText);
    WriteFile(EventScript(game, "Keeper"), KeeperText);

    const std::string geometry =
        "<Geometry Collision_group_parent=\"DropSpace\" Mesh_template=\"\" Instanced=\"False\" ";
    AddToFile(scene + "/Physics/pworlds.xml", "Worlds",
              "<World Name=\"Drop\" Step=\"0.01\" Instanced=\"False\">" + Vector("Gravity", 0, -9.8, 0) +
                  "<Spaces><Space Name=\"DropSpace\" Type=\"Hash\" Collision_group_parent=\"\" Instanced=\"False\" />"
                  "</Spaces><Bodies>" + Body("KeeperBody", "KeeperNode", 3, dropHeight, 2) +
                  "</Bodies><Geometries>" + geometry +
                  "Name=\"KeeperBox\" Dynamic_shape_parent=\"KeeperBody\" Type=\"Box\"><Size>" + Row("Width", "1") +
                  Row("Height", "1") + Row("Depth", "1") + "</Size></Geometry>" + geometry +
                  "Name=\"DropFloor\" Dynamic_shape_parent=\"\" Type=\"Plane\">" + Vector("Direction", 0, 1, 0) +
                  "<Size>" + Row("Distance", "0") + "</Size></Geometry></Geometries><Joints /><Forces /><Triggers />"
                  "<Rays /></World>");

    std::filesystem::create_directories(scene + "/Sounds");
    WriteFile(scene + "/Sounds/sounds.xml",
              "<Application>" + Row("Doppler_factor", "1.5") + "<Listener>" + Row("Gain", "0.75") +
                  "</Listener><Buffers><Buffer Name=\"step.wav\" Instanced=\"False\" /></Buffers><Streams />"
                  "<Sources><Source Name=\"Steps\" Buffer=\"step.wav\" Instanced=\"False\">" + Row("Buffer", "step.wav") + Row("Gain", "0.25") +
                  "</Source></Sources><Effects><Effect Name=\"Hall\" Instanced=\"False\" /></Effects><Filters />"
                  "<EffectSlots /></Application>\n");
}

/// The files of the folders a whole-project save writes (the start-up
/// scene's folder and the project's Common folder) with their bytes, by
/// path below the project.
inline std::map<std::string, std::string> SavedTree(const std::string& game)
{
    std::map<std::string, std::string> files;
    for (const char* folder : {"Scenes/Start", "Common"})
    {
        const std::string top = game + "/" + folder;
        if (!std::filesystem::exists(top))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), game).string()] = ReadFile(entry.path().string());
    }
    return files;
}

/// The first line where two texts differ, for a failure message.
inline std::string FirstDifference(const std::string& first, const std::string& second)
{
    const std::vector<std::string> a = HostRunner::Lines(first), b = HostRunner::Lines(second);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    {
        const std::string one = i < a.size() ? a[i] : "(end)", other = i < b.size() ? b[i] : "(end)";
        if (one != other)
            return "line " + std::to_string(i + 1) + ":\n" + one + "\n" + other + "\n";
    }
    return "(no line differs)\n";
}

/// The value of the row `row` ("Y") in the element `vector` ("Position") of
/// the element `element` named `name` in the XML text `text`; NaN when any
/// of them is missing.
inline double SavedCoordinate(const std::string& text, const std::string& element, const std::string& name,
                              const std::string& vector, const std::string& row)
{
    TiXmlDocument document;
    document.Parse(text.c_str());
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* found = root != nullptr ? root->FirstChildElement(element.c_str()) : nullptr;
         found != nullptr; found = found->NextSiblingElement(element.c_str()))
    {
        const char* foundName = found->Attribute("Name");
        const TiXmlElement* coordinates = found->FirstChildElement(vector.c_str());
        const TiXmlElement* value = coordinates != nullptr ? coordinates->FirstChildElement(row.c_str()) : nullptr;
        if (foundName != nullptr && name == foundName && value != nullptr && value->Attribute("Value") != nullptr)
            return std::strtod(value->Attribute("Value"), nullptr);
    }
    return std::nan("");
}

}

#endif
