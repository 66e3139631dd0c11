#ifndef VAULTANE_COMPONENTOWNERLINKS_H
#define VAULTANE_COMPONENTOWNERLINKS_H

// The owner links of the components that wrap an engine object of another
// module: the names of the objects that own the wrapped one ("Entity",
// "BillboardSet", "World", ...), by the component's type word. One table
// row per type says which links a save writes as attributes, which the
// editor is handed as its three owners when it creates the component, and
// which a prefab load rewrites: a prefab's objects carry its name prefix,
// and its physics objects belong to the world the editor works in.
//
//   save:   owners.WriteAttributes(element, component);             // after "Instanced"
//   editor: const SEditorOwners three = owners.EditorOwners(element);
//   prefab: if (!owners.RewriteRow(row, component)) records.ReadRow(row, component);
//
// A type without a row has no owner links; the stage never looks the
// owners up itself: the component resolves them from its properties.

#include <functional>
#include <string>

class TiXmlElement;

namespace TorvaneApi
{
class IComponent;
class IWorld;
}

namespace Vaultane
{

/// The three owner names the editor's component creation takes.
struct SEditorOwners
{
    std::string first, second, third;
};

class CComponentOwnerLinks
{
public:
    /// Gives the editor's current physics world (null when it has none).
    typedef std::function<TorvaneApi::IWorld*()> CWorldSource;

    /// The links of one run: `thePrefix` is put before the prefab's names (only
    /// when `thePrefab`); `theWorld` is asked only where a link takes the editor's
    /// world, and may be empty (no editor: no world).
    CComponentOwnerLinks(bool thePrefab, std::string thePrefix, CWorldSource theWorld);

    /// Writes the owner-link attributes of the component's type, in the row's order.
    static void WriteAttributes(TiXmlElement& element, TorvaneApi::IComponent& component);
    /// The owners the editor is handed for the component element: its
    /// owner-link attributes (prefixed where the row says so in a prefab
    /// run) or the editor's world's name; empty text for the rest.
    SEditorOwners EditorOwners(const TiXmlElement& element) const;
    /// Applies one property element of a prefab's component when the prefab
    /// rewrites it ("Object" for every type, the row's links otherwise) and
    /// answers true; false when the element is to be read as in any run.
    bool RewriteRow(const TiXmlElement& row, TorvaneApi::IComponent& component) const;

private:
    /// The world's name, or empty text when there is no world.
    std::string WorldName() const;
    /// Sets `name` of the component to `before` followed by `value`; a row without a value is skipped with a Warning.
    static void SetRow(TorvaneApi::IComponent& component, const std::string& name, const char* value,
                       const std::string& before);

    bool prefab;
    std::string prefix;
    CWorldSource world;
};

}

#endif
