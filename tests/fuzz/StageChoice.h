#pragma once

// The stage programs share one compiled StageFuzz.cpp; each names the stage
// it fuzzes in a one-line source of its own, which the build writes.

namespace FuzzSupport
{

/// The stage family this program fuzzes: a name of StageFuzz.cpp's table
/// ("Nodes", "Entities", "Lights", "Cameras", "Graphics", "PhysicsMaterials",
/// "EffectTemplates", "Effects", "PhysicsWorlds", "Resources", "Logic").
extern const char* const kStageName;

}
