#ifndef KINETAR_PHYSICALMATERIAL_H
#define KINETAR_PHYSICALMATERIAL_H

// The contact and body settings shared by every shape made with one
// material. When two shapes touch, the world combines their two materials
// into the contact (CPhysicsApplication); the dynamic builders read the body
// settings. Some settings are only stored for the API and affect nothing
// here (marked "kept for the API").

#include "physics/ode/ApiLink.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Kinetar
{

/// The settings of a material, copied as one between materials.
struct CPhysicalMaterialValues
{
    int32_t userTag = 0;                         ///< kept for the API
    float friction = 127.0f;                     ///< Coulomb friction (mu)
    float bounciness = 0.1f;                     ///< restitution
    float bouncinessVelocityThreshold = 0.0f;    ///< kept for the API
    float erp = 0.01f;                           ///< contact softness: error reduction
    float cfm = 0.1f;                            ///< contact softness: constraint force mixing
    float id = 0.0f;                             ///< kept for the API
    float density = 1.0f;                        ///< used by the dynamic builders when mass is 0
    float fsd = 0.0f;                            ///< force-dependent slip
    float additionalFsd = -1.0f;                 ///< force-dependent slip along the second direction
    float additionalFriction = -1.0f;            ///< friction along the second direction (mu2)
    bool affectedByGravity = true;               ///< bodies made with it feel gravity
    bool initiallyEnabled = true;                ///< bodies made with it start awake
    float mass = 1.0f;                           ///< body mass (0: from density)
    bool automaticActivation = false;            ///< bodies made with it are activated by distance
    uint32_t categoryBits = 0xFFFFFFFFu;         ///< kept for the API
    uint32_t collisionBits = 0xFFFFFFFFu;        ///< kept for the API
    bool useAdditionalFriction = false;          ///< contacts use mu2
    bool useFirstFrictionDirection = false;      ///< contacts use a first friction direction
    bool isBouncy = true;                        ///< kept for the API
    bool useErp = true;                          ///< kept for the API
    bool useCfm = true;                          ///< kept for the API
    bool useIndependentMotion = false;           ///< contacts get a surface velocity
    bool useAdditionalIndependentMotion = false; ///< kept for the API
    bool useFsd = false;                         ///< contacts use force-dependent slip
    bool useAdditionalFsd = false;               ///< contacts use slip along the second direction
    bool useFrictionPyramid = false;             ///< pyramid friction along the first direction
    bool useAdditionalFrictionPyramid = false;   ///< pyramid friction along the second direction
    bool useBothFrictionPyramids = true;         ///< pyramid friction along both directions
};

/// A named material of the stock (CPhysicalMaterialStock).
class CPhysicalMaterial
{
public:
    /// A material with the initial settings.
    explicit CPhysicalMaterial(std::string theName) : name(std::move(theName)) {}
    CPhysicalMaterial(const CPhysicalMaterial&) = delete;
    CPhysicalMaterial& operator=(const CPhysicalMaterial&) = delete;
    virtual ~CPhysicalMaterial() = default;

    /// The stock key; it never changes.
    const std::string& GetName() const { return name; }

    /// Takes every setting of source; the name stays this material's.
    void CopyValues(const CPhysicalMaterial& source) { values = source.values; }

    /// The API object wrapping the material (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the material.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

    /// The settings, read and written field by field by the API and the world.
    CPhysicalMaterialValues values;

private:
    std::string name;
    CApiLink apiLink;
};

}

#endif
