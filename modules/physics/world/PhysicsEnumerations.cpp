/*
 * Turns the integers of the physics enumerations into their texts and, for force kinds, falloffs,
 * ray kinds and render queue groups, turns texts back into integers. Each physics kind has an
 * array of text and value rows, wrapped in a table that also carries a fallback value and a
 * fallback text. The functions only forward to TextOf or ValueOf of one table, so both directions
 * of a kind share the same rows. The tables are constants, so the calls need no order.
 */
#include "physics/world/PhysicsEnumerations.h"

#include <Core/TextTable.h>
#include <TorvaneApi/RenderQueueGroups.h>

namespace Kinetar
{

namespace
{

using Core::CTextValue;

constexpr CTextValue kPrimitiveTypes[] = {
    { "Plane", GPT_PLANE },     { "Box", GPT_BOX },           { "Sphere", GPT_SPHERE },     { "Capsule", GPT_CCAPSULE },
    { "Trimesh", GPT_TRIMESH }, { "Composite", GPT_COMPOSITE }, { "Ray", GPT_RAY },         { "Cylinder", GPT_CYLINDER },
    { "Terrain", GPT_TERRAIN }, { "Convex", GPT_CONVEX },
};
// The fallback is the box, not the row of value 0: 12 reads as "Box", while 0 still reads as
// "Plane".
constexpr Core::CTextTable kPrimitiveType = Core::TextTable(kPrimitiveTypes, GPT_BOX, "Box");

constexpr CTextValue kSpaceTypes[] = { { "Simple", GST_SIMPLE }, { "Hash", GST_HASH }, { "Quad", GST_QUAD } };
constexpr Core::CTextTable kSpaceType = Core::TextTable(kSpaceTypes, GST_SIMPLE, "Simple");

// "Normal" names no row: it is only what a value outside the two kinds reads as.
constexpr CTextValue kForceTypes[] = { { "Linear", GFT_LINEAR }, { "Torque", GFT_TORQUE } };
// The fallback value and text differ here: 7 reads as "Normal", and "Normal", matching no row,
// goes back to GFT_LINEAR, so a round trip turns 7 into 0.
constexpr Core::CTextTable kForceType = Core::TextTable(kForceTypes, GFT_LINEAR, "Normal");

constexpr CTextValue kForceFalloffs[] = {
    { "Linear proportional", GFA_LINEAR_PROPORTIONAL },
    { "Linear even", GFA_LINEAR_EVEN },
    { "Circular proportional", GFA_CIRCULAR_PROPORTIONAL },
    { "Circular even", GFA_CIRCULAR_EVEN },
};
constexpr Core::CTextTable kForceFalloff =
    Core::TextTable(kForceFalloffs, GFA_LINEAR_PROPORTIONAL, "Linear proportional");

constexpr CTextValue kJointTypes[] = {
    { "Ball", GJT_BALL },
    { "Hinge", GJT_HINGE },
    { "Slider", GJT_SLIDER },
    { "Fixed", GJT_FIXED },
    { "Universal", GJT_UNIVERSAL },
    { "Vehicle suspension", GJT_VEHICLE_SUSPENSION },
    { "Angular motor", GJT_ANGULAR_MOTOR },
    { "Slider hinge", GJT_SLIDER_HINGE },
};
constexpr Core::CTextTable kJointType = Core::TextTable(kJointTypes, GJT_BALL, "Ball");

// The texts don't all follow the constants' names: GRT_HOLD_STILL is "Stop", so 4 gives "Stop" and
// "Stop" gives 4.
constexpr CTextValue kRayTypes[] = {
    { "Normal", GRT_NORMAL },         { "Tract object", GRT_TRACTOBJECT }, { "No gravity", GRT_NOGRAVITY },
    { "Handle object", GRT_HANDLEOBJECT }, { "Stop", GRT_HOLD_STILL },
};
constexpr Core::CTextTable kRayType = Core::TextTable(kRayTypes, GRT_NORMAL, "Normal");

}

std::string GetStringFromPrimitiveType(int value) { return kPrimitiveType.TextOf(value); }

std::string GetStringFromSpaceType(int value) { return kSpaceType.TextOf(value); }

std::string GetStringFromForceType(int value) { return kForceType.TextOf(value); }

int GetForceTypeFromString(const std::string& text) { return kForceType.ValueOf(text); }

std::string GetStringFromForceFalloff(int value) { return kForceFalloff.TextOf(value); }

int GetForceFalloffFromString(const std::string& text) { return kForceFalloff.ValueOf(text); }

std::string GetStringFromJointType(int value) { return kJointType.TextOf(value); }

std::string GetStringFromRayType(int value) { return kRayType.TextOf(value); }

int GetRayTypeFromString(const std::string& text) { return kRayType.ValueOf(text); }

// Render queue groups use the table of TorvaneApi, so rows and fallback are changed there.
std::string GetStringFromRenderQueueGroup(int value) { return TorvaneApi::kRenderQueueGroupTable.TextOf(value); }

int GetRenderQueueGroupFromString(const std::string& text) { return TorvaneApi::kRenderQueueGroupTable.ValueOf(text); }

}
