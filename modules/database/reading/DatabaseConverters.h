#ifndef VAULTANE_DATABASECONVERTERS_H
#define VAULTANE_DATABASECONVERTERS_H

// The type texts the physics world and sound stages read back from their
// files. Matching is exact (case counts); an unknown text gives the kind's
// default, so a damaged file still loads.

#include <string>

namespace Vaultane
{

/// "Plane" 0 … "Convex" 9; default 1 (box).
int GetGeometryTypeFromString(const std::string& text);
/// "Simple" 0, "Hash" 1, "Quad" 2; default 0.
int GetSpaceTypeFromString(const std::string& text);
/// "Ball" 0 … "Slider hinge" 7; default 0.
int GetJointTypeFromString(const std::string& text);
/// "Linear" 0, "Torque" 1; default 0.
int GetForceTypeFromString(const std::string& text);
/// "Linear proportional" 0 … "Circular even" 3; default 0.
int GetForceFalloffFromString(const std::string& text);
/// "Normal" 0, "Tract object" 1, "No gravity" 2, "Handle object" 3, "Stop" 4; default 0.
int GetRayTypeFromString(const std::string& text);
/// "Wav file" 0, "Mpeg stream" 1, "Ogg file" 2, "None" 3; default 0.
int GetSoundResourceTypeFromString(const std::string& text);

}

#endif
