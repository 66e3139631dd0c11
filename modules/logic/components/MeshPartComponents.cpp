/*
 * Links components to a skeleton instance or a submesh instance by way of the mesh instance that
 * holds it. The "Entity" row must fill meshInstance before the "Object" row can find a part in it,
 * since an "Object" text that comes earlier is dropped and not remembered. SetComponentObject
 * skips the look-up and takes the mesh instance from the part itself.
 */
#include "logic/components/MeshPartComponents.h"

#include <TorvaneApi/GraphicsMeshes.h>

using TorvaneApi::IMeshInstance;
using TorvaneApi::ISkeletonInstance;
using TorvaneApi::ISubmeshInstance;

namespace Axilane
{

// ---- CComponentSkeletonInstance -------------------------------------------------

const Core::CPropertyTable& CComponentSkeletonInstance::ClassProperties()
{
    // "Entity" is written out by hand here, where the submesh kind uses NamedLink, because the
    // mesh instance found must also pass a skeleton test before it is kept.
    static const Core::CPropertyTable table =
        CommonRows(Rows("CComponentSkeletonInstance", ".\\ComponentSkeletonInstance.cpp"), kNotPlaceable)
            .Linked("Entity", Core::CPT_ENTITY, Core::CPropertyTable::READ_ONLY,
                    "The mesh instance whose skeleton this is",
                    [](CComponentSkeletonInstance& c) { return SceneComponents::NameOf(c.meshInstance); },
                    [](CComponentSkeletonInstance& c, const std::string& text) {
                        // Empty text leaves the present link alone and does not clear it;
                        // SetComponentObject with null is the way to unlink.
                        if (text.empty())
                            return;
                        // Without a graphics interface there is nothing to search, so the old link
                        // is kept.
                        TorvaneApi::IGraphicsInterface* graphics = SceneComponents::GraphicsForLink(c, "Entity");
                        if (graphics == nullptr)
                            return;
                        // A mesh instance without skeleton is no parent for one.
                        IMeshInstance* found = graphics->MeshInstanceGet(text);
                        c.meshInstance = found->HasSkeleton() ? found : nullptr;
                    })
            .Linked("Object", Core::CPT_SKELETON, Core::CPropertyTable::READ_ONLY,
                    "The mesh instance's skeleton instance (any text links it)",
                    [](CComponentSkeletonInstance& c) { return SceneComponents::NameOf(c.componentObject); },
                    [](CComponentSkeletonInstance& c, const std::string& text) {
                        // A mesh instance has one skeleton: the text only asks for it.
                        if (!text.empty() && c.meshInstance != nullptr)
                            c.componentObject = c.meshInstance->GetSkeleton();
                    })
            .Build();
    return table;
}

void CComponentSkeletonInstance::SetComponentObject(ISkeletonInstance* skeleton)
{
    componentObject = skeleton;
    // The parent follows the part, so the two links agree after this call even if "Entity" had
    // named another mesh instance.
    meshInstance = skeleton != nullptr ? skeleton->GetParentEntity() : nullptr;
}

// ---- CComponentSubEntity ----------------------------------------------------------

const Core::CPropertyTable& CComponentSubEntity::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentSubEntity", ".\\ComponentSubEntity.cpp"), kNotPlaceable), "Entity",
                  Core::CPT_ENTITY, "The mesh instance that holds the submesh instance",
                  &CComponentSubEntity::meshInstance, &TorvaneApi::IGraphicsInterface::MeshInstanceGet)
            .Linked("Object", Core::CPT_SUBENTITY, Core::CPropertyTable::READ_ONLY,
                    "The submesh instance, by its submesh name in the mesh instance",
                    [](CComponentSubEntity& c) { return SceneComponents::NameOf(c.componentObject); },
                    [](CComponentSubEntity& c, const std::string& text) {
                        // Both tests must hold before the look-up. With a mesh instance linked,
                        // "Body" asks it for the submesh instance of that name and the result
                        // replaces the link; with empty text or no mesh instance, the link stays
                        // as it was.
                        if (!text.empty() && c.meshInstance != nullptr)
                            c.componentObject = c.meshInstance->GetSubMeshInstance(text);
                    })
            .Build();
    return table;
}

void CComponentSubEntity::SetComponentObject(ISubmeshInstance* submesh)
{
    componentObject = submesh;
    // The null test comes first because the parent is read through the submesh pointer itself.
    meshInstance = submesh != nullptr ? submesh->GetParent() : nullptr;
}

// ---- creators ----------------------------------------------------------------------

void AddMeshPartComponents(SceneComponentCreators& creators)
{
    creators["SkeletonInstance"] = &CreateSceneComponent<CComponentSkeletonInstance>;
    // The key says "SubmeshInstance" while the class and its table say CComponentSubEntity; code
    // that looks a creator up must use the key.
    creators["SubmeshInstance"] = &CreateSceneComponent<CComponentSubEntity>;
}

}
