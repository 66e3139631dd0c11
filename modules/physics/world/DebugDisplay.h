#ifndef KINETAR_DEBUGDISPLAY_H
#define KINETAR_DEBUGDISPLAY_H

// The debug display of one physics world: every geometry that has an
// outline is drawn as lines through the graphics module's manual objects,
// in world coordinates and anew at every synchronise, so outlines follow
// their bodies; the accepted contacts of the last step are short lines
// along their normals.
//
// Threads: every call that reaches the graphics module runs under its render
// section, which callers take before the world's lock. An outline going away
// with its geometry (which may happen under the world's lock only) only
// notes its manual object; the next redraw or flush removes it.
//
// Lifetimes: outlines are owned by their geometries and tell the display
// when they go; the display going first detaches them. Without a graphics
// module (none yet, or unloaded first) nothing is drawn and nothing of the
// old module is touched again.

#include "physics/ode/DebugObject.h"

#include <TorvaneApi/ColourValue.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IGraphicsInterface;
class IManualObject;
}

namespace Kinetar
{
class CPhysicsApplication;

class CDebugDisplay : public Ode::IDebugDrawer
{
public:
    /// The colour of an unselected outline.
    static const TorvaneApi::CColourValue kPlainColour;
    /// The colour of a selected outline.
    static const TorvaneApi::CColourValue kSelectedColour;
    /// The colour of contact lines.
    static const TorvaneApi::CColourValue kContactColour;
    /// The length of a contact's line along its normal.
    static constexpr float kContactLength = 0.5f;
    /// The material every debug line is drawn with (vertex colours, no lighting).
    static const char* const kMaterial;

    /// The display of `application`'s world, drawing nothing until given a graphics module.
    explicit CDebugDisplay(CPhysicsApplication& theApplication);
    /// Detaches the outlines left and removes what was drawn.
    ~CDebugDisplay() override;
    CDebugDisplay(const CDebugDisplay&) = delete;
    CDebugDisplay& operator=(const CDebugDisplay&) = delete;

    /// Draws through `graphics` from now on (null: nowhere). What the old
    /// module drew is forgotten, not removed: it is gone or going.
    void SetGraphics(TorvaneApi::IGraphicsInterface* theGraphics);
    /// Removes the manual objects of outlines gone and of hidden contacts.
    void Flush();
    /// Removes everything drawn, the contact lines too (the world is cleared).
    void Clear();

    /// A new outline of `geometry`; drawn from the next redraw.
    std::unique_ptr<Ode::IDebugObject> CreateObject(const Ode::CGeometry& geometry) override;
    /// Shown: every geometry of the world gets an outline and all are drawn.
    /// Hidden: every outline is removed.
    void ShowGeometriesChanged(bool show) override;
    /// Draws every outline and the contacts of the last step.
    void Redraw() override;

private:
    class COutline;

    /// Gives every geometry and ray of the world an outline.
    void OutlineAll();
    /// Draws one outline; a failure of the graphics module leaves it undrawn.
    void Draw(COutline& outline);
    /// Draws or removes the contact lines.
    void DrawContacts();
    /// The manual object of that name, made and attached to the scene's root when missing.
    TorvaneApi::IManualObject* ObjectNamed(const std::string& name);
    /// Fills `object` with line segments in one colour.
    static void Fill(TorvaneApi::IManualObject& object, const std::vector<Ogre::Vector3>& lines,
                     const TorvaneApi::CColourValue& colour);
    /// Removes the manual object of that name, if the graphics module has one.
    void Remove(const std::string& name);
    /// An outline's geometry went: its manual object is removed at the next flush.
    void Forget(COutline& outline);

    CPhysicsApplication& application;
    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    std::set<COutline*> outlines;
    std::vector<std::string> removals;
    std::string contactsName;
    bool contactsDrawn = false;
};

}

#endif
