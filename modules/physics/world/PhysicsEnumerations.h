#ifndef KINETAR_PHYSICSENUMERATIONS_H
#define KINETAR_PHYSICSENUMERATIONS_H

// The physics enumerations as the API objects' property tables show them,
// and back. The texts are stored in scene files, so they never change. A
// text is compared whole (case counts); a text or a value nobody knows gives
// the kind's fallback, never an error, so a damaged file still loads.

#include <string>

namespace Kinetar
{

/// Shape kinds of the physics API.
enum PRIMITIVE_TYPE
{
    GPT_PLANE = 0,
    GPT_BOX = 1,
    GPT_SPHERE = 2,
    GPT_CCAPSULE = 3,
    GPT_TRIMESH = 4,
    GPT_COMPOSITE = 5,
    GPT_RAY = 6,
    GPT_CYLINDER = 7,
    GPT_TERRAIN = 8,
    GPT_CONVEX = 9
};

/// Collision space kinds.
enum SPACE_TYPES
{
    GST_SIMPLE = 0,
    GST_HASH = 1,
    GST_QUAD = 2
};

/// Force kinds.
enum FORCE_TYPE
{
    GFT_LINEAR = 0,
    GFT_TORQUE = 1
};

/// How a force fades with distance.
enum FORCE_FALLOFF
{
    GFA_LINEAR_PROPORTIONAL = 0,
    GFA_LINEAR_EVEN = 1,
    GFA_CIRCULAR_PROPORTIONAL = 2,
    GFA_CIRCULAR_EVEN = 3
};

/// Joint kinds of the joint API object (not the layer's own joint numbers).
enum JOINT_TYPE
{
    GJT_BALL = 0,
    GJT_HINGE = 1,
    GJT_SLIDER = 2,
    GJT_FIXED = 3,
    GJT_UNIVERSAL = 4,
    GJT_VEHICLE_SUSPENSION = 5,
    GJT_ANGULAR_MOTOR = 6,
    GJT_SLIDER_HINGE = 7
};

/// Ray kinds.
enum RAY_TYPE
{
    GRT_NORMAL = 0,
    GRT_TRACTOBJECT = 1,
    GRT_NOGRAVITY = 2,
    GRT_HANDLEOBJECT = 3,
    GRT_HOLD_STILL = 4
};

/// "Plane" … "Convex" ("Box" for others).
std::string GetStringFromPrimitiveType(int value);
/// "Simple", "Hash", "Quad" ("Simple" for others).
std::string GetStringFromSpaceType(int value);
/// "Linear", "Torque" ("Normal" for others).
std::string GetStringFromForceType(int value);
/// 1 for "Torque", 0 for every other text.
int GetForceTypeFromString(const std::string& text);
/// "Linear proportional" … "Circular even" ("Linear proportional" for others).
std::string GetStringFromForceFalloff(int value);
/// The falloff of its text (0 for others).
int GetForceFalloffFromString(const std::string& text);
/// "Ball" … "Slider hinge" ("Ball" for others).
std::string GetStringFromJointType(int value);
/// "Normal" … "Stop" ("Normal" for others).
std::string GetStringFromRayType(int value);
/// The ray kind of its text (0 for others).
int GetRayTypeFromString(const std::string& text);
/// The text of an Ogre render queue group ("Render_queue_main" for others).
std::string GetStringFromRenderQueueGroup(int value);
/// The Ogre render queue group of "Render_queue_..." (50, the main queue, for others).
int GetRenderQueueGroupFromString(const std::string& text);

}

#endif
