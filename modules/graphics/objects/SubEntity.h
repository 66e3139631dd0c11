#ifndef PRISMANE_SUBENTITY_H
#define PRISMANE_SUBENTITY_H

// The API object of one sub-mesh instance (an Ogre sub-entity).

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreSubEntity.h>

#include <string>

namespace Core
{
class CPropertyTable;
}

namespace TorvaneApi
{

class CMeshInstance;

/// One sub-entity of a mesh instance. Linked through the sub-entity's own
/// (renderable) bindings, so it goes with the sub-entity, which goes with
/// its entity; the mesh instance it names as parent goes at the same time.
class CSubEntity : public ISubmeshInstance
{
public:
    /// The API object of `subEntity`, one of `owner`'s.
    CSubEntity(Ogre::SubEntity* theSubEntity, CMeshInstance* theOwner) : subEntity(theSubEntity), owner(theOwner) {}

    /// The sub-entity's property table (every sub-entity shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped sub-entity.
    Ogre::SubEntity* GetOgreObject() const { return subEntity; }

    /// The mesh instance that handed this object out.
    IMeshInstance* GetParent() override;
    /// The sub-entity's material name.
    std::string GetMaterialName() override { return subEntity->getMaterialName(); }
    /// Sets the sub-entity's material.
    void SetMaterialName(const std::string& material) override { subEntity->setMaterialName(material); }
    /// Shows or hides the sub-entity.
    void SetVisible(bool visible) override { subEntity->setVisible(visible); }
    /// The sub-entity's visible flag.
    bool IsVisible() override { return subEntity->isVisible(); }
    /// Always false.
    bool GetNormaliseNormals() override { return false; }
    /// The renderable's custom shader parameter at index.
    void SetCustomParameter(short index, const TorvaneMath::CVector4& value) override;
    /// The custom parameter at index; one never set throws Ogre's exception.
    TorvaneMath::CVector4 GetCustomParameter(unsigned int index) override;
    /// The sub-mesh's API object, through the facade's side table;
    /// E_ITEM_NOT_FOUND when there is none to keep it.
    ISubMesh* GetSubMesh() override;
    /// Whether the camera may override the polygon mode.
    void SetPolygonModeOverrideable(bool overrideable) override;
    /// Whether the camera may override the polygon mode.
    bool GetPolygonModeOverrideable() override { return subEntity->getPolygonModeOverrideable(); }

    /// The sub-entity's bindings call this when it goes.
    void ReleaseApiObject() override { delete this; }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();

    Ogre::SubEntity* subEntity;
    /// Not owned: it goes together with this object.
    CMeshInstance* owner;
};

}

#endif
