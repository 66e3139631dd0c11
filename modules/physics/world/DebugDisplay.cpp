/*
 * Draws a world's geometries, rays and contacts as line lists held in named manual objects of the
 * graphics module. Each outline registers itself in a set when created; Redraw walks that set and
 * refills the objects, and an outline that is destroyed queues its name for Flush to remove. Every
 * removal of an outline's object goes through that queue, so destroying an outline makes no
 * graphics call. Failures of the graphics module are swallowed here and do not reach the caller.
 */
#include "physics/world/DebugDisplay.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/Ray.h"

#include "physics/ode/Geometry.h"
#include "physics/ode/RayGeometry.h"
#include "physics/ode/World.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <atomic>

namespace Kinetar
{

namespace
{

/// A name no other debug object of the process has.
std::string UniqueDebugName(const char* kind)
{
    // One counter serves all kinds and all displays, and being atomic it gives distinct numbers to
    // threads: a first shape ends in shape_1, and contacts named next end in contacts_2.
    static std::atomic<unsigned long> counter{0};
    return std::string("Physics_debug_") + kind + "_" + std::to_string(++counter);
}

}

const TorvaneApi::CColourValue CDebugDisplay::kPlainColour(0.0f, 1.0f, 0.0f);
const TorvaneApi::CColourValue CDebugDisplay::kSelectedColour(1.0f, 1.0f, 0.0f);
const TorvaneApi::CColourValue CDebugDisplay::kContactColour(1.0f, 0.0f, 0.0f);
const char* const CDebugDisplay::kMaterial = "BaseWhiteNoLighting";

/// One geometry's outline: the name of its manual object once drawn.
class CDebugDisplay::COutline : public Ode::IDebugObject
{
public:
    COutline(CDebugDisplay& theDisplay, const Ode::CGeometry& theGeometry)
        : display(&theDisplay), geometry(theGeometry), name(UniqueDebugName("shape"))
    {
    }
    ~COutline() override
    {
        if (display != nullptr)
            display->Forget(*this);
    }
    COutline(const COutline&) = delete;
    COutline& operator=(const COutline&) = delete;

    // Null once the display has gone first; the destructor then has nobody to tell.
    CDebugDisplay* display;
    const Ode::CGeometry& geometry;
    const std::string name;
    // Whether the current graphics module holds an object for this outline, and so whether its
    // name must be queued when it goes.
    bool drawn = false;
};

CDebugDisplay::CDebugDisplay(CPhysicsApplication& theApplication) : application(theApplication) {}

CDebugDisplay::~CDebugDisplay()
{
    for (COutline* outline : outlines)
    {
        // The outline outlives the display inside its geometry, so it must lose this pointer or
        // its destructor would call into a destroyed object.
        outline->display = nullptr;
        if (outline->drawn)
            removals.push_back(outline->name);
    }
    outlines.clear();
    Clear();
}

void CDebugDisplay::SetGraphics(TorvaneApi::IGraphicsInterface* theGraphics)
{
    graphics = theGraphics;
    for (COutline* outline : outlines)
        outline->drawn = false;
    // Names queued for the old module must not be looked up in the new one. With the drawn flags
    // reset too, the next redraw makes the objects afresh.
    removals.clear();
    contactsDrawn = false;
}

void CDebugDisplay::Flush()
{
    std::vector<std::string> names;
    // The queue is emptied before the work starts, so each name is tried once: a removal that
    // fails, or finds no graphics module, is not repeated.
    names.swap(removals);
    for (const std::string& name : names)
        Remove(name);
}

void CDebugDisplay::Clear()
{
    if (contactsDrawn)
        removals.push_back(contactsName);
    contactsDrawn = false;
    Flush();
}

std::unique_ptr<Ode::IDebugObject> CDebugDisplay::CreateObject(const Ode::CGeometry& geometry)
{
    auto outline = std::make_unique<COutline>(*this, geometry);
    // The set only borrows the pointer; the caller owns the outline, and its destructor takes it
    // out again through Forget.
    outlines.insert(outline.get());
    return outline;
}

void CDebugDisplay::ShowGeometriesChanged(bool show)
{
    if (show)
    {
        // Done here as well as in Redraw, which adds outlines only if the world's own flag is
        // already set.
        OutlineAll();
        Redraw();
        return;
    }
    for (auto& entry : application.GetNamesOfGeometries())
        entry.first->DestroyDebugObject();
    for (CRay_* ray : application.GetRaysManager().GetAll())
        ray->GetGeometry().DestroyDebugObject();
    // Has to follow both loops, since the outlines destroyed there have only queued their names.
    Flush();
}

void CDebugDisplay::Redraw()
{
    Flush();
    const Ode::CWorld* world = application.GetWorld();
    // Repeated at each redraw so that geometries and rays added since the last one get an outline
    // too.
    if (world != nullptr && world->GetShowDebugGeometries())
        OutlineAll();
    for (COutline* outline : outlines)
        Draw(*outline);
    DrawContacts();
}

void CDebugDisplay::OutlineAll()
{
    for (auto& entry : application.GetNamesOfGeometries())
        entry.first->CreateDebugObject(*this);
    for (CRay_* ray : application.GetRaysManager().GetAll())
        ray->GetGeometry().CreateDebugObject(*this);
}

void CDebugDisplay::Draw(COutline& outline)
{
    if (graphics == nullptr)
        return;
    try
    {
        TorvaneApi::IManualObject* object = ObjectNamed(outline.name);
        // Set before filling, so the object is still removed later if reading the outline or
        // filling fails.
        outline.drawn = true;
        std::vector<Ogre::Vector3> lines;
        outline.geometry.AppendOutline(lines);
        Fill(*object, lines, outline.geometry.IsSelected() ? kSelectedColour : kPlainColour);
    }
    catch (...)
    {
        // Debug drawing never stops synchronising: the outline stays as it was.
    }
}

void CDebugDisplay::DrawContacts()
{
    const Ode::CWorld* world = application.GetWorld();
    const bool show = world != nullptr && world->GetShowDebugContacts();
    // Hidden contacts still go on when lines remain from an earlier redraw, because those have to
    // be removed once.
    if (graphics == nullptr || (!show && !contactsDrawn))
        return;
    try
    {
        if (!show)
        {
            contactsDrawn = false;
            Remove(contactsName);
            return;
        }
        if (contactsName.empty())
            contactsName = UniqueDebugName("contacts");
        TorvaneApi::IManualObject* object = ObjectNamed(contactsName);
        contactsDrawn = true;
        std::vector<Ogre::Vector3> lines;
        for (const auto& contact : world->GetDebugContacts())
        {
            // Two points make one line: a contact at (0, 0, 0) with normal (0, 1, 0) runs to (0,
            // 0.5, 0).
            lines.push_back(contact.first);
            lines.push_back(contact.first + contact.second * kContactLength);
        }
        Fill(*object, lines, kContactColour);
    }
    catch (...)
    {
        // As for outlines: the contacts stay as they were.
    }
}

TorvaneApi::IManualObject* CDebugDisplay::ObjectNamed(const std::string& name)
{
    // An existing object is reused, so it is attached to the scene only once. Callers have checked
    // that graphics is not null.
    if (graphics->HasManualObject(name))
        return graphics->ManualObjectGet(name);
    TorvaneApi::IManualObject* object = graphics->ManualObjectAdd(name);
    object->SetDynamic(true);
    graphics->NodeGet("SceneRoot")->AttachManualObject(object);
    return object;
}

void CDebugDisplay::Fill(TorvaneApi::IManualObject& object, const std::vector<Ogre::Vector3>& lines,
                         const TorvaneApi::CColourValue& colour)
{
    // Cleared before the empty check, so a list without points wipes the previous lines instead of
    // leaving them.
    object.Clear();
    if (lines.empty())
        return;
    // Points are taken in pairs, so four points give two separate segments.
    object.Begin(kMaterial, TorvaneApi::GOT_LINE_LIST);
    for (const Ogre::Vector3& point : lines)
    {
        object.Position(point.x, point.y, point.z);
        object.Colour(colour);
    }
    object.End();
}

void CDebugDisplay::Remove(const std::string& name)
{
    if (graphics == nullptr)
        return;
    try
    {
        if (graphics->HasManualObject(name))
            graphics->ManualObjectRemove(name);
    }
    catch (...)
    {
        // Gone already: nothing left to remove.
    }
}

void CDebugDisplay::Forget(COutline& outline)
{
    outlines.erase(&outline);
    // An outline that was never drawn has no object, so nothing is queued for it.
    if (outline.drawn)
        removals.push_back(outline.name);
}

}
