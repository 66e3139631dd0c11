/*
 * Wraps an Ogre sub-mesh for the API and makes sure that asking again for the same one finds the
 * same object. LinkedSubMesh is the way in: it looks in the side links and constructs a wrapper
 * only when no usable entry exists. The wrapper takes its name once, at construction, while
 * texture aliases and the animation type are handled on the Ogre sub-mesh at each call.
 */
#include "graphics/objects/SubMesh.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/DeprecatedOgreCalls.h"
#include "graphics/objects/Mesh.h"

#include <Core/ApiError.h>

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMesh.h>

namespace TorvaneApi
{

namespace
{

/// The name the mesh gives the sub-mesh, or empty.
std::string NameOf(const Ogre::SubMesh& subMesh)
{
    // The mesh maps names to indices, so finding a name means searching backwards by address. With
    // "body" at 0 and "wheel" at 1, the sub-mesh at index 1 fails on "body" and returns "wheel".
    // If several names share an index, the first one met wins.
    for (const auto& entry : subMesh.parent->getSubMeshNameMap())
        if (subMesh.parent->getSubMesh(entry.second) == &subMesh)
            return entry.first;
    return std::string();
}

}

// The pointer is dereferenced at once and must not be null. A name given to the sub-mesh later is
// not picked up by this constructor's copy.
CSubMesh::CSubMesh(Ogre::SubMesh* theSubMesh) : subMesh(theSubMesh) { SetName(NameOf(*theSubMesh)); }

const Core::CPropertyTable& CSubMesh::ClassProperties()
{
    typedef Core::CPropertyTable T;
    // The rows go through the class's own methods, so the table and direct callers get the same
    // behaviour, including the shared-vertex rule of GetVertexAnimationType.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CSubMesh>("TorvaneApi::CSubMesh", Core::kGraphicsApiSource)
            .Linked("Material_name", Core::CPT_MATERIAL, T::WRITABLE, "The name of the submesh resources",
                    [](CSubMesh& s) { return s.GetMaterialName(); },
                    [](CSubMesh& s, const std::string& text) { s.SetMaterialName(text); })
            .Linked("Vertex_animation_type", Core::CPT_STRING, T::READ_ONLY,
                    "The vertex animation type for this submesh resource",
                    [](CSubMesh& s) { return GetStringFromVertexAnimationType(s.GetVertexAnimationType()); },
                    nullptr)
            .Options({"None", "Morph", "Pose"})
            .Build();
    return table;
}

void CSubMesh::AddTextureAlias(const std::string& aliasName, const std::string& textureName)
{
    subMesh->addTextureAlias(aliasName, textureName);
}

void CSubMesh::RemoveTextureAlias(const std::string& aliasName)
{
    Prismane::RemoveSubMeshTextureAlias(*subMesh, aliasName);
}

void CSubMesh::RemoveAllTextureAliases() { Prismane::RemoveAllSubMeshTextureAliases(*subMesh); }

unsigned int CSubMesh::GetTextureAliasCount()
{
    // Narrows the count to the API's unsigned int.
    return static_cast<unsigned int>(Prismane::SubMeshTextureAliasCount(*subMesh));
}

VERTEX_ANIMATION_TYPE CSubMesh::GetVertexAnimationType()
{
    // Ogre keeps the type of a sub-mesh's own vertices only; one that uses
    // the shared vertices is animated as they are.
    const Ogre::VertexAnimationType type = subMesh->useSharedVertices
                                               ? subMesh->parent->getSharedVertexDataAnimationType()
                                               : subMesh->getVertexAnimationType();
    // A sub-mesh on shared vertices in a mesh with pose animation therefore gives GVAT_POSE,
    // whatever its own type says. Types other than morph and pose are reported as GVAT_NONE.
    switch (type)
    {
    case Ogre::VAT_MORPH:
        return GVAT_MORPH;
    case Ogre::VAT_POSE:
        return GVAT_POSE;
    default:
        return GVAT_NONE;
    }
}

}

namespace Prismane
{

TorvaneApi::CSubMesh* LinkedSubMesh(Ogre::SubMesh* subMesh, CApiSideLinks& links)
{
    // Must come first, since the next step reads the sub-mesh's parent.
    if (subMesh == nullptr)
        return nullptr;
    // A sub-mesh lives as long as its mesh: the entry follows the mesh, so a
    // new sub-mesh at the address of one that went gets a new API object.
    const std::weak_ptr<void> alive = SharedMesh(*subMesh->parent);
    // The cast gives null both for a missing entry and for a linked object of another class;
    // either way a new wrapper is made below.
    if (auto* linked = dynamic_cast<TorvaneApi::CSubMesh*>(links.Find(subMesh, alive)))
        return linked;
    auto* made = new TorvaneApi::CSubMesh(subMesh);
    // Recorded under the same address and mesh handle that Find uses, so the next call returns
    // this object.
    links.SetLink(subMesh, made, alive);
    return made;
}

}
