// "TestActorProbe": a module library for the end-to-end tests of the game's
// actors. Its module "ActorProbe" asks the logic module's API object
// ("Axilane", version 1.0) at every update what actors and actor factories
// it holds, and appends a line to ActorProbe.txt in the working directory
// whenever either changed:
//   actors <name> <type> <component types, sorted, by commas>; ...
//   factories <type> <type> ...
//   positions <name> <x> <z> <heading>; ...
// actors sorted by name, factory types sorted, fields apart by tabs. The
// positions line is written only when ActorProbe.watch in the working
// directory names actor types, one a line: it places the actors of those
// types on the ground, to the half metre, and gives the way each faces as
// a heading in whole degrees (0 towards -Z, the story's north, 90 towards
// +X), to five degrees. Only the logic module's context is taken, the game
// is not touched.

#include <Core/ChildModule.h>
#include <Core/InterfaceCollection.h>
#include <Core/ModuleCreationStruct.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace
{

const char* const kProbeFile = "ActorProbe.txt";
const char* const kWatchFile = "ActorProbe.watch";

/// The actor types ActorProbe.watch names; none without the file.
std::set<std::string> ReadWatchedTypes()
{
    std::set<std::string> types;
    std::ifstream file(kWatchFile);
    std::string line;
    while (std::getline(file, line))
        if (!line.empty())
            types.insert(line);
    return types;
}

/// A coordinate to the half metre, as text.
std::string HalfMetres(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 2.0f) / 2.0f);
    return text;
}

std::string Joined(std::vector<std::string> parts, const char* separator)
{
    std::sort(parts.begin(), parts.end());
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

/// One actor as "<name>\t<type>\t<component types>".
std::string DescribeActor(TorvaneApi::IActor& actor)
{
    std::vector<std::string> components;
    for (TorvaneApi::IComponent* component : actor.ComponentGetAll())
        components.push_back(component->GetTypeName());
    return actor.GetName() + '\t' + actor.GetTypeName() + '\t' + Joined(components, ",");
}

std::string DescribeActors(TorvaneApi::ILogicInterface& logic)
{
    std::vector<std::string> actors;
    for (TorvaneApi::IActor* actor : logic.ActorGetAll())
        actors.push_back(DescribeActor(*actor));
    return "actors\t" + Joined(actors, "; ");
}

/// The heading of a facing on the ground, in degrees from -Z towards +X
/// (0 .. 359), to five degrees.
std::string Heading(const TorvaneMath::CVector3& facing)
{
    const double degrees = std::atan2(facing.x, -facing.z) * 180.0 / 3.14159265358979;
    const int rounded = static_cast<int>(std::lround(degrees / 5.0)) * 5;
    return std::to_string((rounded % 360 + 360) % 360);
}

/// "positions" and each watched actor as "<name> <x> <z> <heading>"; empty when nothing is watched.
std::string DescribePositions(TorvaneApi::ILogicInterface& logic, const std::set<std::string>& watched)
{
    if (watched.empty())
        return "";
    std::vector<std::string> placed;
    for (TorvaneApi::IActor* actor : logic.ActorGetAll())
        if (watched.count(actor->GetTypeName()) != 0)
        {
            const TorvaneMath::CVector3 at = actor->GetPosition();
            const TorvaneMath::CVector3 facing = actor->GetDirection();
            placed.push_back(actor->GetName() + ' ' + HalfMetres(at.x) + ' ' + HalfMetres(at.z) + ' ' +
                             Heading(facing));
        }
    return "positions\t" + Joined(placed, "; ");
}

std::string DescribeFactories(TorvaneApi::ILogicInterface& logic)
{
    std::vector<std::string> types;
    for (TorvaneApi::IActorFactory* factory : logic.ActorFactoryGetAll())
        types.push_back(factory->GetTypeName());
    return "factories\t" + Joined(types, "\t");
}

void Append(const std::string& line)
{
    if (std::FILE* file = std::fopen(kProbeFile, "a"))
    {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

class CActorProbeModule : public Core::CChildModule
{
public:
    CActorProbeModule() { SetModuleName("ActorProbe"); }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        watched = ReadWatchedTypes();
        logic = interfaces != nullptr
                    ? Core::FindPublished<TorvaneApi::ILogicInterface>(interfaces->GetInstance("Axilane"), 1.0f)
                    : nullptr;
        return 0;
    }

    int UpdateModule(int64_t) override
    {
        if (logic == nullptr)
            return 0;
        std::string actors, factories, positions;
        {
            const TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
            actors = DescribeActors(*logic);
            factories = DescribeFactories(*logic);
            positions = DescribePositions(*logic, watched);
        }
        Note(factories, lastFactories);
        Note(actors, lastActors);
        if (!positions.empty())
            Note(positions, lastPositions);
        return 0;
    }

private:
    static void Note(const std::string& now, std::string& last)
    {
        if (now == last)
            return;
        last = now;
        Append(now);
    }

    TorvaneApi::ILogicInterface* logic = nullptr;
    std::set<std::string> watched;
    std::string lastActors, lastFactories, lastPositions;
};

Core::CModule_Creation_Struct probeRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CActorProbeModule>(probeRecord);
}
