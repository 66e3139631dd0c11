/*
 * Forwards the properties and calls of one sub-mesh instance to its Ogre sub-entity, holding no
 * copy of the state. The sub-entity and the owning mesh instance are both borrowed pointers, so
 * this object is usable only while they live. The owner also gives the way to the facade, whose
 * side links keep the API object of the underlying sub-mesh.
 */
#include "graphics/objects/SubEntity.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/SubMesh.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

std::string SubEntityBool(bool value) { return Core::PropertyText::FromBool(value); }

}

const Core::CPropertyTable& CSubEntity::ClassProperties()
{
    // Built once on first use and shared, so the row lambdas receive the sub-entity as an argument
    // and capture nothing.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CSubEntity::BuildPropertyTable()
{
    typedef CSubEntity S;
    Core::CPropertyTableBuilder<S> builder("TorvaneApi::CSubEntity", Core::kGraphicsApiSource);
    // The lambdas may reach the private `subEntity` because they are written inside a member
    // function. The Submesh and Normalize_normals rows do not consult the sub-entity: they read as
    // empty text and as false. The empty-name rule for Material_name belongs to this row only, as
    // SetMaterialName passes any name on.
    builder
        .Linked("Material_name", Core::CPT_MATERIAL, T::WRITABLE,
                "The name of the material used by this submesh instace",
                [](S& sub) { return sub.subEntity->getMaterialName(); },
                [](S& sub, const std::string& text) {
                    // An empty name keeps the material (editors clear the field first).
                    if (!text.empty())
                        sub.subEntity->setMaterialName(text);
                })
        .Linked("Submesh", Core::CPT_STRING, T::READ_ONLY, "The submesh resource base of this submesh instance",
                [](S&) { return std::string(); }, nullptr)
        .Linked("Normalize_normals", Core::CPT_BOOL, T::READ_ONLY | T::HIDDEN,
                "Tells whether or not this submesh instance should normalize normals before rendering. See Mesh "
                "instance normalize normals property",
                [](S&) { return SubEntityBool(false); }, nullptr)
        .Linked("Visible", Core::CPT_BOOL, T::WRITABLE, "Tells whether or not this submesh instance is visible",
                [](S& sub) { return SubEntityBool(sub.subEntity->isVisible()); },
                [](S& sub, const std::string& text) { sub.subEntity->setVisible(Core::PropertyText::ToBool(text)); })
        .Linked("Cast_shadows", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this submesh instance is casting shadows",
                [](S& sub) { return SubEntityBool(sub.subEntity->getCastsShadows()); }, nullptr)
        .Linked("Override_polygon_mode", Core::CPT_STRING, T::WRITABLE, "",
                [](S& sub) { return SubEntityBool(sub.subEntity->getPolygonModeOverrideable()); },
                [](S& sub, const std::string& text) {
                    // The row is declared as a string, but its text is read and written as a
                    // boolean, matching its two options.
                    sub.subEntity->setPolygonModeOverrideable(Core::PropertyText::ToBool(text));
                })
        .Options({"False", "True"});
    return builder.Build();
}

// Defined here because turning the owner into its interface needs the full CMeshInstance, which
// the header only declares.
IMeshInstance* CSubEntity::GetParent() { return owner; }

void CSubEntity::SetCustomParameter(short index, const TorvaneMath::CVector4& value)
{
    // The fourth component is called t in the API and w in Ogre, so (1, 2, 3, 4) arrives with w =
    // 4.
    subEntity->setCustomParameter(static_cast<size_t>(index), Ogre::Vector4(value.x, value.y, value.z, value.t));
}

TorvaneMath::CVector4 CSubEntity::GetCustomParameter(unsigned int index)
{
    // Refers to the value Ogre stores; the return below copies it, w going back into t. No
    // translation wraps this call, so Ogre's exception reaches the caller unchanged.
    const Ogre::Vector4& value = subEntity->getCustomParameter(index);
    return TorvaneMath::CVector4(value.x, value.y, value.z, value.w);
}

ISubMesh* CSubEntity::GetSubMesh()
{
    const char* const function = "TorvaneApi::CSubEntity::GetSubMesh";
    // The API object of a sub-mesh is kept in the facade's side links, so without a facade there
    // is no place to find or record one, and the call fails before touching Ogre.
    auto* facade = owner->GetFacadeLinks();
    if (facade == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The graphics API object has gone", function,
                            Core::kGraphicsApiSource, __LINE__);
    // Ogre failures inside leave as E_ITEM_NOT_FOUND, but a sub-entity without a sub-mesh gives a
    // null result and no error. Repeated calls return the same object while its link holds.
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, function, [&] {
        return Prismane::LinkedSubMesh(subEntity->getSubMesh(), facade->GetSideLinks());
    });
}

void CSubEntity::SetPolygonModeOverrideable(bool overrideable)
{
    subEntity->setPolygonModeOverrideable(overrideable);
}

}
