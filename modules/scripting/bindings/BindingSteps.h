#ifndef QUILLEX_BINDINGS_BINDINGSTEPS_H
#define QUILLEX_BINDINGS_BINDINGSTEPS_H

// The registration steps that the binding units implement, and the parts a
// step is split into when one unit would be too heavy to compile. Kept free
// of luabind so that the step list can name them without paying for its
// headers.

struct lua_State;

namespace Quillex
{

/// Registers the application class `Torvane` with its casts and constants,
/// then the value classes and the scripting module's own interfaces.
void BindApplicationClasses(lua_State* state);
/// Registers the value classes (vectors, matrices, angles, colours...).
void BindValueClasses(lua_State* state);
/// Registers the scripting module's interfaces (processes, interpretors...).
void BindScriptingClasses(lua_State* state);

/// Registers the core library's property, object and event classes.
void BindCoreClasses(lua_State* state);

/// Registers the graphics classes that other steps take and return, without
/// members, until the graphics bindings give them their entries.
void BindGraphicsPlaceholderClasses(lua_State* state);
/// Registers the GUI interface class without members, likewise.
void BindGuiPlaceholderClasses(lua_State* state);
/// Registers the GUI widget classes that the widget components link to,
/// without members, each one only when no GUI step has bound it.
void BindGuiWidgetPlaceholderClasses(lua_State* state);

/// Registers the physics module's interfaces, in three parts.
void BindPhysicsClasses(lua_State* state);
/// The shapes, rays and collision groups, with the physics listener.
void BindPhysicsShapeClasses(lua_State* state);
/// The joints, triggers, forces, contacts and worlds.
void BindPhysicsWorldClasses(lua_State* state);
/// The physics API object, object constructors, bone settings, ragdolls,
/// vehicles and what belongs to them.
void BindPhysicsModuleClasses(lua_State* state);

/// Registers the sound module's interfaces.
void BindSoundClasses(lua_State* state);

/// Registers the logic module's interfaces (actors, behaviors, components,
/// event handlers, graphs).
void BindLogicClasses(lua_State* state);

/// Registers the typed component interfaces, one class per kind.
void BindComponentClasses(lua_State* state);
/// The typed component classes from the quaternion kind on.
void BindLaterComponentClasses(lua_State* state);

}

#endif
