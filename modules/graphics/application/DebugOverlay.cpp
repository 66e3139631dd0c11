// The application manager's utilities that stand apart from the render loop:
// the debug-information overlay, the configuration's colour names, the
// message box the configuration can silence, and the removal of everything
// under a scene node.
#include "graphics/application/GraphicApplicationManager.h"

#include <Core/DebugInformation.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace Prismane
{

namespace
{

// The build only looks this overlay up and never creates it, so it must already be defined when
// the build runs.
const char* const debugOverlayName = "Torvane/DebugInformationOverlay";
const char* const debugFontName = "TrebuchetMSBold";
// The pitch of one text row in pixels. Row positions below are multiples of it, so row 3 starts at
// 42.
const Ogre::Real lineHeight = 14;

/// Numbers every text element and sub-panel the overlay creates. Shared by
/// the whole module and never reset, so that names stay unique across
/// repeated builds (Ogre refuses a second element of one name).
std::uint16_t overlayElementCounter = 0;

// Joins prefix and number with nothing between them, so "Module" and 2 give "Module2".
std::string Numbered(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

// Makes one text element, placed in pixels. The name must be free, because Ogre throws on a second
// element of the same name. The element is attached to nothing yet: the caller adds it to a
// container.
Ogre::TextAreaOverlayElement* CreateText(const std::string& name, const std::string& caption, Ogre::Real left,
                                         Ogre::Real top, const Ogre::ColourValue& colour, Ogre::Real charHeight)
{
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("TextArea", name));
    // Comes before the position and sizes, which Ogre reads in the mode then in force: 14 would
    // otherwise mean fourteen screen heights.
    text->setMetricsMode(Ogre::GMM_PIXELS);
    text->setPosition(left, top);
    text->setCaption(caption);
    text->setColour(colour);
    text->setFontName(debugFontName);
    text->setCharHeight(charHeight);
    text->setHeight(lineHeight);
    return text;
}

// Gives the text "name = value". The build and UpdateDebugData both use it, so a refreshed row
// keeps the form it was created with.
std::string PropertyLine(Core::CCoreProperty* property)
{
    return property->GetName() + " = " + property->GetValue();
}

}

// The match is exact and case sensitive: "Red" is found, "red" is not. An unknown or empty name
// gives opaque black, the same answer as "Black", so a caller cannot tell a misspelt name from a
// real one.
Ogre::ColourValue CGraphicApplicationManager::GetColourFromString(const std::string& text)
{
    struct SNamedColour
    {
        const char* name;
        float red, green, blue;
    };
    static const SNamedColour colours[] = {
        {"Red", 1.0f, 0.0f, 0.0f},
        {"Green", 0.0f, 1.0f, 0.0f},
        {"Blue", 0.0f, 0.0f, 1.0f},
        {"White", 1.0f, 1.0f, 1.0f},
        {"Black", 0.0f, 0.0f, 0.0f},
        {"Gray", 0.5f, 0.5f, 0.5f},
        {"DarkGray", 0.2f, 0.2f, 0.2f},
        {"Yellow", 1.0f, 1.0f, 0.0f},
        {"Cyan", 0.0f, 1.0f, 1.0f},
        {"Pink", 1.0f, 181.0f / 255.0f, 197.0f / 255.0f},
        {"Magenta", 1.0f, 0.0f, 1.0f},
        {"DarkRed", 139.0f / 255.0f, 0.0f, 0.0f},
        {"Wheat", 1.0f, 231.0f / 255.0f, 186.0f / 255.0f},
        {"Gold", 1.0f, 215.0f / 255.0f, 0.0f},
    };
    for (const SNamedColour& colour : colours)
        if (text == colour.name)
            return Ogre::ColourValue(colour.red, colour.green, colour.blue, 1.0f);
    return Ogre::ColourValue(0.0f, 0.0f, 0.0f, 1.0f);
}

// Writes "caption: text" to the error stream and opens no window, so the caller is not held
// waiting for an answer. A showMessageBoxes of 0 drops the message altogether.
void CGraphicApplicationManager::MessageBoxA(const std::string& text, const std::string& caption) const
{
    if (showMessageBoxes == 0)
        return;
    std::cerr << caption << ": " << text << std::endl;
}

// Destroys an element with everything below it, children first, and drops each name from
// debugOverlayElements so that UpdateDebugData no longer visits it. The element passed in is not
// taken out of its own parent or overlay: the caller does that beforehand.
void CGraphicApplicationManager::DestroyDebugOverlayElement(Ogre::OverlayElement* element)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (element->isContainer())
    {
        auto* container = static_cast<Ogre::OverlayContainer*>(element);
        // The children are copied first because removeChild changes the very map being walked,
        // which would invalidate the loop's iterator.
        std::vector<Ogre::OverlayElement*> children;
        for (const auto& child : container->getChildren())
            children.push_back(child.second);
        for (Ogre::OverlayElement* child : children)
        {
            // Detached before it is destroyed, so the container is not left holding a pointer to a
            // deleted child.
            container->removeChild(child->getName());
            DestroyDebugOverlayElement(child);
        }
    }
    // The registry entry goes first, since the name is read from the element that the next line
    // deletes.
    debugOverlayElements.ClearInstance(element->getName());
    overlays.destroyOverlayElement(element);
}

// Builds one panel for each module with debug information switched on, side by side from the left.
// Each gets a heading in row 0 and then its property tree. The values are those of the moment of
// the build; UpdateDebugData refreshes them later.
void CGraphicApplicationManager::ConstructDebugInformationOverlay(
    Core::CCollection<std::string, Core::IDebugInformation>& informations)
{
    Ogre::Overlay* overlay = nullptr;
    try
    {
        overlay = Ogre::OverlayManager::getSingleton().getByName(debugOverlayName);
    }
    catch (const std::exception&)
    {
        // A lookup that throws ends the build without a log line, while a null result is reported
        // below.
        return;
    }
    // Checked before the missing overlay is reported, so an application with no modules logs no
    // error. The count includes modules whose debug information is off.
    const int count = informations.GetSize();
    if (count == 0)
        return;
    if (!overlay)
    {
        Report(std::string("Graphics - no overlay ") + debugOverlayName + ", the debug information is not shown",
               Core::LMT_ERROR);
        return;
    }

    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    try
    {
        // Counts only the modules shown, so a skipped one leaves no gap between the panels.
        int module = 0;
        for (Core::IDebugInformation* information = informations.GetFirstInstance(); information;
             information = informations.GetNextInstance())
        {
            if (!information->GetUseDebugInformation())
                continue;
            // A module panel is named by its place, not by the counter: an
            // earlier build's panel of that place is replaced.
            const std::string panelName = Numbered("Module", module);
            if (overlays.hasOverlayElement(panelName))
            {
                // The old panel leaves the overlay before it is destroyed; otherwise the overlay
                // would keep a pointer to it. Its name is then free for the new panel.
                Ogre::OverlayElement* previous = overlays.getOverlayElement(panelName);
                if (previous->isContainer())
                    overlay->remove2D(static_cast<Ogre::OverlayContainer*>(previous));
                DestroyDebugOverlayElement(previous);
            }
            auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", panelName));
            overlay->add2D(panel);
            panel->setMetricsMode(Ogre::GMM_RELATIVE);
            // The position is a fraction of the screen width. With four modules, one of them
            // switched off, the three panels start at 0, 0.25 and 0.5, and the last quarter stays
            // empty.
            panel->setPosition(Ogre::Real(module) / Ogre::Real(count), 0);
            panel->setDimensions(1, 1);

            Core::CPropertiesCollection* tree = information->GetDebugInformation();
            panel->addChild(CreateText(Numbered("ModuleName", module), "Module = " + tree->GetCollectionName(), 0,
                                       0, moduleColour, charHeight));
            ConstructDebugInformationOverlayRecursiveCollection(tree, panel, static_cast<std::int16_t>(module));
            ++module;
        }
    }
    catch (const Ogre::Exception& exception)
    {
        // Only a name clash gets here (the counter wrapped after 65536
        // elements): what was built so far stays.
        Report("Graphics - the debug overlay is incomplete: " + exception.getDescription(), Core::LMT_ERROR);
    }
}

// Lays out one collection inside its container: its properties first, from row 1 because row 0
// belongs to the heading, then each sub-collection as a heading and a nested panel filled by a
// recursive call.
void CGraphicApplicationManager::ConstructDebugInformationOverlayRecursiveCollection(
    Core::CPropertiesCollection* collection, Ogre::OverlayContainer* container, std::int16_t indent, std::int16_t)
{
    const int properties = collection->GetNumProperties();
    for (int i = 0; i < properties; ++i)
    {
        Core::CCoreProperty* property = collection->GetProperty(i);
        // Linked wins over read-only: a linked value is computed by its
        // owner, which matters more to the reader than that it is fixed.
        const Ogre::ColourValue& colour =
            property->GetLinked() ? specialColour : property->GetReadonly() ? readonlyColour : textColour;
        const std::string name = Numbered("Property", overlayElementCounter);
        container->addChild(
            CreateText(name, PropertyLine(property), indent * 0.1f, lineHeight * (i + 1), colour, charHeight));
        // The element's name is also the key to its property, which is how UpdateDebugData gets
        // from a text row to the value it shows.
        debugOverlayElements.AddInstance(name, property);
        ++overlayElementCounter;
    }

    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Taken after this collection's own properties are numbered, so the difference later measures
    // only what the sub-collections added.
    const int counterAtStart = overlayElementCounter;
    int rows = 0;
    const int collections = collection->GetNumCollections();
    for (int j = 0; j < collections; ++j)
    {
        Core::CPropertiesCollection* sub = collection->GetCollection(j);
        // The first row below the properties and the earlier sub-collections. With 2 properties
        // and nothing before it, the first heading is in row 3, at 42 pixels.
        const Ogre::Real top = lineHeight * (rows + properties + 1);
        container->addChild(CreateText(Numbered("SubCollection", overlayElementCounter), sub->GetCollectionName(),
                                       0.1f, top, headColour, charHeight));
        ++overlayElementCounter;

        auto* panel = static_cast<Ogre::OverlayContainer*>(
            overlays.createOverlayElement("Panel", Numbered("SubProperty", overlayElementCounter)));
        container->addChild(panel);
        panel->setMetricsMode(Ogre::GMM_PIXELS);
        // Child positions count from the parent, so each level moves 25 pixels further right. The
        // panel shares its heading's top, and its own row 1 falls directly below that heading.
        panel->setPosition(25, top);
        panel->setDimensions(1, 1);
        ConstructDebugInformationOverlayRecursiveCollection(sub, panel, static_cast<std::int16_t>(j));
        // Turns elements created into rows used. The j earlier panels took a number but no row, so
        // they are subtracted. If the first sub-collection has 3 properties, the counter has grown
        // by 4 (heading and properties), and the next heading moves down 4 rows.
        rows = overlayElementCounter - j - counterAtStart;
        ++overlayElementCounter;
    }
}

// Rewrites the captions of the rows already built. Colours and the set of rows stay as the last
// build left them, so a property added since then appears only after a new build. An empty key
// ends the walk.
void CGraphicApplicationManager::UpdateDebugData()
{
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (!overlays)
        return;
    for (std::string name = debugOverlayElements.GetFirstInstanceKey(); !name.empty();
         name = debugOverlayElements.GetNextInstanceKey())
    {
        // A registered name may have no element any more, and asking Ogre for a missing one would
        // throw.
        if (!overlays->hasOverlayElement(name))
            continue;
        overlays->getOverlayElement(name)->setCaption(PropertyLine(debugOverlayElements.GetInstance(name)));
    }
}

// Destroys every object attached to the node and its descendants, not only entities, but leaves
// the nodes themselves in place. Returns 1 on success and 0 as soon as anything throws; what was
// removed by then stays removed.
int CGraphicApplicationManager::DetachEntitiesFromNode(Ogre::SceneNode* node, int unloadMeshes)
{
    try
    {
        Ogre::SceneManager* scene = node->getCreator();
        while (node->numAttachedObjects() > 0)
        {
            // Index 0 each time, because every pass removes the first object and the rest move up.
            Ogre::MovableObject* object = node->getAttachedObject(0);
            // Holds a reference to the mesh, so it can still be unloaded once its entity is gone.
            Ogre::MeshPtr mesh;
            if (object->getMovableType() == Ogre::EntityFactory::FACTORY_TYPE_NAME)
            {
                Ogre::Entity* entity = static_cast<Ogre::Entity*>(object);
                if (unloadMeshes)
                    mesh = entity->getMesh();
                // Its animation states go with it.
                if (animationManager.IsEntityRegistered(entity))
                    animationManager.UnregisterEntity(entity);
            }
            node->detachObject(static_cast<unsigned short>(0));
            scene->destroyMovableObject(object);
            // After the entity: its sub-entities point into the mesh.
            if (mesh)
                mesh->unload();
        }
        for (unsigned short i = 0; i < node->numChildren(); ++i)
            if (!DetachEntitiesFromNode(static_cast<Ogre::SceneNode*>(node->getChild(i)), unloadMeshes))
                return 0;
        return 1;
    }
    catch (...)
    {
        return 0;
    }
}

}
