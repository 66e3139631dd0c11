#ifndef PRISMANE_API_SUBMESH_H
#define PRISMANE_API_SUBMESH_H

// The API object of one sub-mesh of a mesh resource. Sub-meshes carry no
// user bindings: their link back lives in the facade's side table
// (ApiSideLinks.h), keyed by the sub-mesh and kept while its mesh lives.

#include <TorvaneApi/Graphics.h>

#include <Core/PropertyTable.h>

#include <OGRE/OgreSubMesh.h>

#include <memory>
#include <string>

namespace Prismane
{
class CApiSideLinks;
}

namespace TorvaneApi
{

/// Borrows the sub-mesh, which its mesh creates and destroys; it needs no
/// facade and only forwards to Ogre (Ogre's failures pass unchanged).
class CSubMesh : public ISubMesh
{
public:
    /// Named as the mesh names the sub-mesh (empty for an unnamed one).
    explicit CSubMesh(Ogre::SubMesh* theSubMesh);

    /// The sub-mesh's property table (every sub-mesh shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped sub-mesh.
    Ogre::SubMesh* GetOgreObject() const { return subMesh; }

    /// Sets the material (also when the name is empty).
    void SetMaterialName(const std::string& material) override { subMesh->setMaterialName(material); }
    /// The material's name.
    std::string GetMaterialName() override { return subMesh->getMaterialName(); }
    /// Whether a material has been set.
    bool IsMatInitialised() override { return static_cast<bool>(subMesh->getMaterial()); }
    /// Removes the bone assignments of the sub-mesh's own vertices.
    void ClearBoneAssignments() override { subMesh->clearBoneAssignments(); }
    /// Maps the material's texture alias to the texture.
    void AddTextureAlias(const std::string& aliasName, const std::string& textureName) override;
    /// Removes the texture alias.
    void RemoveTextureAlias(const std::string& aliasName) override;
    /// Removes every texture alias.
    void RemoveAllTextureAliases() override;
    /// Whether there are texture aliases.
    bool HasTextureAliases() override { return subMesh->hasTextureAliases(); }
    /// The number of texture aliases.
    unsigned int GetTextureAliasCount() override;
    /// Applies the aliases to a copy of the material; true when it changed.
    bool UpdateMaterialUsingTextureAliases() override { return subMesh->updateMaterialUsingTextureAliases(); }
    /// 1 morph, 2 pose, 0 none or any other kind; of the shared vertices
    /// when the sub-mesh uses them.
    VERTEX_ANIMATION_TYPE GetVertexAnimationType() override;

    /// The side table's entry of a gone mesh calls this.
    void ReleaseApiObject() override { delete this; }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    Ogre::SubMesh* subMesh;
};

}

namespace Prismane
{

/// The sub-mesh's API object: the one the side table links to while the
/// mesh that holds the sub-mesh lasts, otherwise a new one, linked. Null
/// for null.
TorvaneApi::CSubMesh* LinkedSubMesh(Ogre::SubMesh* subMesh, CApiSideLinks& links);

}

#endif
