/*
 * Turns the type names of geometries, spaces, joints and sounds into integer codes by scanning one
 * fixed table per kind, with a fallback code for unlisted names.
 */
#include "DatabaseConverters.h"

#include <cstddef>

namespace Vaultane
{

namespace
{

struct STextValue
{
    const char* text;
    int value;
};

/// The value of `text` in `table`, or `fallback` when no row has it.
template <std::size_t N>
int ValueOf(const STextValue (&table)[N], const std::string& text, int fallback)
{
    // The match is exact, case and spaces included: "box" does not find "Box".
    for (const STextValue& row : table)
        if (text == row.text)
            return row.value;
    return fallback;
}

const STextValue kGeometryTypes[] = {{"Plane", 0},     {"Box", 1},  {"Sphere", 2},   {"Capsule", 3},
                                     {"Trimesh", 4},   {"Composite", 5}, {"Ray", 6}, {"Cylinder", 7},
                                     {"Terrain", 8},   {"Convex", 9}};
const STextValue kSpaceTypes[] = {{"Simple", 0}, {"Hash", 1}, {"Quad", 2}};
const STextValue kJointTypes[] = {{"Ball", 0},      {"Hinge", 1},         {"Slider", 2},
                                  {"Fixed", 3},     {"Universal", 4},     {"Vehicle suspension", 5},
                                  {"Angular motor", 6}, {"Slider hinge", 7}};
const STextValue kSoundResourceTypes[] = {{"Wav file", 0}, {"Mpeg stream", 1}, {"Ogg file", 2}, {"None", 3}};

}

// An unknown or empty name gives 1, the same as "Box", so the caller can't tell the two apart.
int GetGeometryTypeFromString(const std::string& text) { return ValueOf(kGeometryTypes, text, 1); }

int GetSpaceTypeFromString(const std::string& text) { return ValueOf(kSpaceTypes, text, 0); }

int GetJointTypeFromString(const std::string& text) { return ValueOf(kJointTypes, text, 0); }

// An unknown name gives 0, as "Wav file" does; only the text "None" gives 3.
int GetSoundResourceTypeFromString(const std::string& text) { return ValueOf(kSoundResourceTypes, text, 0); }

}
