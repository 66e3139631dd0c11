/*
 * Turns the type words of physics and sound files into integer codes. Each function looks its text
 * up in its own constant table, with the fallback number as the table's second argument. Nothing
 * is kept between calls, so they may come in any order.
 */
#include "database/reading/DatabaseConverters.h"

#include <Core/TextTable.h>

namespace Vaultane
{

namespace
{

// Each number is spelled out, not taken from position: entries may be reordered, but a changed
// number changes what the same file text loads as.
constexpr Core::CTextValue kGeometryTypes[] = {{"Plane", 0},     {"Box", 1},  {"Sphere", 2},   {"Capsule", 3},
                                     {"Trimesh", 4},   {"Composite", 5}, {"Ray", 6}, {"Cylinder", 7},
                                     {"Terrain", 8},   {"Convex", 9}};
constexpr Core::CTextValue kSpaceTypes[] = {{"Simple", 0}, {"Hash", 1}, {"Quad", 2}};
constexpr Core::CTextValue kJointTypes[] = {{"Ball", 0},      {"Hinge", 1},         {"Slider", 2},
                                  {"Fixed", 3},     {"Universal", 4},     {"Vehicle suspension", 5},
                                  {"Angular motor", 6}, {"Slider hinge", 7}};
constexpr Core::CTextValue kForceTypes[] = {{"Linear", 0}, {"Torque", 1}};
constexpr Core::CTextValue kForceFalloffs[] = {{"Linear proportional", 0}, {"Linear even", 1},
                                               {"Circular proportional", 2}, {"Circular even", 3}};
constexpr Core::CTextValue kRayTypes[] = {{"Normal", 0},        {"Tract object", 1}, {"No gravity", 2},
                                          {"Handle object", 3}, {"Stop", 4}};
constexpr Core::CTextValue kSoundResourceTypes[] = {{"Wav file", 0}, {"Mpeg stream", 1}, {"Ogg file", 2}, {"None", 3}};

}

int GetGeometryTypeFromString(const std::string& text)
{
    // The fallback here is 1, not 0 as in the other lookups: "Sphere" gives 2, while "sphere"
    // matches nothing and gives 1.
    return Core::TextTable(kGeometryTypes, 1, "Box").ValueOf(text);
}

int GetSpaceTypeFromString(const std::string& text) { return Core::TextTable(kSpaceTypes, 0, "Simple").ValueOf(text); }

int GetJointTypeFromString(const std::string& text) { return Core::TextTable(kJointTypes, 0, "Ball").ValueOf(text); }

int GetForceTypeFromString(const std::string& text) { return Core::TextTable(kForceTypes, 0, "Linear").ValueOf(text); }

int GetForceFalloffFromString(const std::string& text)
{
    return Core::TextTable(kForceFalloffs, 0, "Linear proportional").ValueOf(text);
}

int GetRayTypeFromString(const std::string& text) { return Core::TextTable(kRayTypes, 0, "Normal").ValueOf(text); }

int GetSoundResourceTypeFromString(const std::string& text)
{
    // An unknown text becomes 0, a wav file, not 3: only the exact word "None" gives that.
    return Core::TextTable(kSoundResourceTypes, 0, "Wav file").ValueOf(text);
}

}
