/*
 * Runs an instanced geometry on top of an Ogre static geometry: entities are queued at a
 * transform, and the cell size and origin of the grid go straight to the Ogre object after their
 * numbers are checked. The property table is separate from this: apart from the stored component
 * flag, its rows carry no getter or setter, so writing them moves nothing in the scene. Cloning
 * goes through the facade and carries over the cast-shadows flag.
 */
#include "graphics/objects/InstancedGeometry.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <string>

namespace TorvaneApi
{

void CInstancedGeometry::AddEntity(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale)
{
    QueueMeshInstance("AddEntity", meshInstance, position, orientation, scale);
}

void CInstancedGeometry::SetBatchInstanceDimensions(TorvaneMath::CVector3 dimensions)
{
    const std::string function = "TorvaneApi::CInstancedGeometry::SetBatchInstanceDimensions";
    // The three sides are checked before the grid is touched, so a refused side leaves the old
    // cell size whole: (100, -5, 100) stops at the second side.
    for (const float side : {dimensions.x, dimensions.y, dimensions.z})
        Core::ValueGuard::CheckFinite(side, function, Core::ValueGuard::Positive());
    GetOgreObject()->setRegionDimensions(Prismane::ToOgre(dimensions));
}

TorvaneMath::CVector3 CInstancedGeometry::GetBatchInstanceDimensions()
{
    return Prismane::FromOgre(GetOgreObject()->getRegionDimensions());
}

void CInstancedGeometry::SetOrigin(TorvaneMath::CVector3 origin)
{
    GetOgreObject()->setOrigin(Prismane::FiniteVector(origin, "TorvaneApi::CInstancedGeometry::SetOrigin"));
}

TorvaneMath::CVector3 CInstancedGeometry::GetOrigin()
{
    return Prismane::FromOgre(GetOgreObject()->getOrigin());
}

const Core::CPropertyTable& CInstancedGeometry::ClassProperties()
{
    // Built once, on the first call, and then shared by the objects of this class.
    static const Core::CPropertyTable table = [] {
        typedef Core::CPropertyTable T;
        Core::CPropertyTableBuilder<CInstancedGeometry> builder("TorvaneApi::CInstancedGeometry",
                                                                "APIGraphicsInterface");
        // The two null pointers are the missing getter and setter. A bool row also gets its two
        // texts, "False" first.
        const auto plain = [&builder](const char* name, Core::COREPROPERTY_TYPE type) {
            builder.Linked(name, type, T::WRITABLE, "", nullptr, nullptr);
            if (type == Core::CPT_BOOL)
                builder.Options({"False", "True"});
        };
        plain("Name", Core::CPT_STRING);
        plain("Rendering_distance", Core::CPT_FLOAT);
        plain("Visible", Core::CPT_BOOL);
        plain("Build", Core::CPT_BOOL);
        plain("Cast_shadows", Core::CPT_BOOL);
        for (const char* collection : {"Region", "Position"})
        {
            builder.Collection(collection);
            // The first letter picks the row names: "Region" gives Width, Height and Depth,
            // "Position" gives X, Y and Z. A further collection starting with R would get the size
            // names too.
            const bool region = collection[0] == 'R';
            for (const char* name : {region ? "Width" : "X", region ? "Height" : "Y", region ? "Depth" : "Z"})
                plain(name, Core::CPT_FLOAT);
            builder.EndCollection();
        }
        builder
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can be attached "
                    "to logical behaviors, actors and run scripted code")
            .Options({"False", "True"})
            .DefaultOption(0);
        return builder.Build();
    }();
    return table;
}

void CInstancedGeometry::AddBatchInstance()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::CInstancedGeometry::AddBatchInstance", Core::kGraphicsApiSource, __LINE__);
}

Core::CBase* CInstancedGeometry::Clone(const std::string& name, Core::CBase*)
{
    // The second parameter is ignored.
    return CloneAsStaticGeometry(*this, GetFacade(), name, GetCastShadows());
}

}
