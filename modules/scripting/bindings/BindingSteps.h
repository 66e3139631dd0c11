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

/// Registers the particle, camera, light, node and mesh-instance classes.
void BindGraphicsSceneClasses(lua_State* state);
/// Registers the material tree, overlay, viewport, GPU parameter, manual
/// object and projector classes.
void BindGraphicsMaterialClasses(lua_State* state);
/// Registers the graphics API class and the path, animation, texture, GPU
/// program, sub-mesh and movable-text classes.
void BindGraphicsInterfaceClasses(lua_State* state);
/// Registers the font, mesh, skeleton, compositor, static and paged
/// geometry, shadow-camera, render-system and render-queue classes.
void BindGraphicsResourceClasses(lua_State* state);
/// Registers the billboard, trail, chain, animation-state, Fresnel-surface
/// and line classes.
void BindGraphicsBillboardClasses(lua_State* state);

/// Registers the GUI API class, the GUI resources, the window class and
/// the button, check-box, combo-box, list-box and header-segment classes.
void BindGuiBaseClasses(lua_State* state);
/// Registers the edit-box, frame-window, sheet, item, list-header, menu-item
/// and multi-column-list classes.
void BindGuiEditClasses(lua_State* state);
/// Registers the multi-line edit box, pop-up menu, progress bar, push and
/// radio button, pane, scroll bar, slider, spinner and tab classes.
void BindGuiControlClasses(lua_State* state);
/// Registers the thumb, title bar, tooltip, drop list, drag container, item
/// list box, list box item and menu classes.
void BindGuiListClasses(lua_State* state);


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
/// The typed component classes of the graphics module's scene and resource kinds.
void BindGraphicsComponentClasses(lua_State* state);
/// The typed component classes of the value kinds.
void BindValueComponentClasses(lua_State* state);
/// The typed component classes of the physics module's kinds.
void BindPhysicsComponentClasses(lua_State* state);
/// The typed component classes of the sound module's kinds.
void BindSoundComponentClasses(lua_State* state);
/// The typed component classes of the GUI widget kinds.
void BindGuiComponentClasses(lua_State* state);

}

#endif
