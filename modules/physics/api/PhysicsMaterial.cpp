/*
 * Gives API callers two ways into one material record: typed setters and getters, and a table of
 * named text rows. Both end in Values(), which hands out the record's own settings, so a change
 * made one way shows at once in the other. Float settings pass a range check on either way before
 * they are stored; switches and bit masks have no range to check. The object borrows its record
 * and facade, while the shown name and the "Component" text live in its base classes. Clone asks
 * the facade for a new stock material and copies the stored texts, not the record's settings.
 */
#include "physics/api/PhysicsMaterial.h"

#include "physics/api/ApiTables.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"

#include "physics/world/PhysicalMaterial.h"

#include <Core/ApiError.h>

#include <cmath>
#include <cstdio>

namespace TorvaneApi
{

namespace
{

// Short name for the record's settings, so that a row can point at a field as &V::friction and
// rows of one kind can share one accessor.
typedef Kinetar::CPhysicalMaterialValues V;

/// "%10.5f": right-aligned in ten characters with five decimals, as the
/// main contact values have always been shown. Any magnitude fits.
std::string Padded(double value)
{
    char buffer[400];   // the largest double with five decimals needs 316
    // snprintf returns the length without the closing null, and the buffer holds the longest
    // finite text, so the size is never negative or cut short. 0.5 gives "0.50000" behind three
    // spaces; a longer text such as "12345678.00000" simply grows past ten characters.
    const int size = std::snprintf(buffer, sizeof(buffer), "%10.5f", value);
    return std::string(buffer, static_cast<size_t>(size));
}

/// A bitfield written as text: read as a number, cut toward zero, its low
/// 32 bits kept (so "-1" and "4294967295" both set every bit). Text that is
/// no number, or a number no 64-bit integer holds, gives 0.
uint32_t ReadBits(const std::string& text)
{
    // Going through a double loses nothing for a mask, because a double holds each 32-bit integer
    // exactly.
    const double value = Core::PropertyText::ToFloating<double>(text);
    // Written as a negated less-than so that NaN, which fails the comparison, ends here too. The
    // bound lies just under 2^63 (about 9.22e18), since casting a double beyond the 64-bit range
    // is undefined.
    if (!(std::fabs(value) < 9.2e18))
        return 0;
    // Two casts, because a negative double must not go straight to an unsigned type. "-1" becomes
    // the 64-bit -1 and then 4294967295, "5.9" gives 5, and "4294967296" has none of its low 32
    // bits set and gives 0.
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

/// "%d" of the bits as a signed 32-bit number: every bit set reads "-1".
std::string BitsText(uint32_t bits) { return FormatInt(static_cast<int32_t>(bits)); }

using Core::ValueGuard::AnyFinite;
using Core::ValueGuard::Between;
using Core::ValueGuard::NotNegative;

// The values a contact mixes from its two materials. Friction is the
// coulomb friction (0: frictionless; infinite friction is the contact's own
// default, not a material's); a negative additional friction or sliding
// value means "not given", so those rows take any finite number. Mass 0
// asks for the density instead, so both may be 0 here; a body that ends
// with no mass at all is refused when it is made.
const Core::ValueGuard::SRange kFrictionRange = NotNegative();
// Used by both the Bounciness row and SetBounciness, so text and typed callers meet the same
// limits.
const Core::ValueGuard::SRange kBounceRange = Between(0, 1);
const Core::ValueGuard::SRange kSoftnessRange = NotNegative();   // ERP and CFM
// A change here moves the limit of the Mass and Density rows and of SetMass and SetDensity
// together.
const Core::ValueGuard::SRange kAmountRange = NotNegative();     // mass and density

/// The value an operation hands a material field, refused when not finite
/// or outside range (naming "TorvaneApi::CPhysicsMaterial::<operation>").
float CheckedMaterialValue(float value, const char* operation, const Core::ValueGuard::SRange& range)
{
    // Setters assign the result of this call, so the check ends before the field is touched and a
    // refused value leaves the old one in place. The operation is the bare method name: "SetErp"
    // is reported as "TorvaneApi::CPhysicsMaterial::SetErp".
    return Core::ValueGuard::CheckFinite(value, std::string("TorvaneApi::CPhysicsMaterial::") + operation, range);
}

}

// The record is read at once and must not be null. A null facade is accepted here and matters when
// Clone needs it.
CPhysicsMaterial::CPhysicsMaterial(Kinetar::CPhysicalMaterial* theRecord, CPhysicsAPIInterface* theFacade)
    : record(theRecord), facade(theFacade)
{
    // Takes over the record's name as the first shown name. From here on the two are separate:
    // SetName changes the base class's name and does not write to the record.
    Core::CBase::SetName(theRecord->GetName());
}

CPhysicsMaterial::~CPhysicsMaterial() = default;

// One table serves all materials: it is built on the first call and the same reference is returned
// afterwards. Its accessors therefore hold no object; each gets the material as an argument and
// reaches the field through Values(). The small factories below turn a member pointer into such an
// accessor.
const Core::CPropertyTable& CPhysicsMaterial::ClassProperties()
{
    typedef CPhysicsMaterial M;
    // The member pointer is captured by value, because the accessor stays in the static table long
    // after this call has returned. The same holds for the factories that follow.
    const auto padded = [](float V::*field) {
        return [field](M& m) { return Padded(m.Values().*field); };
    };
    // For float rows shown without the fixed width: the additional friction, the velocity
    // threshold and the two sliding values. A float row's text form depends on which of these two
    // factories it names.
    const auto plain = [](float V::*field) {
        return [field](M& m) { return FormatFloat(m.Values().*field); };
    };
    // Builds the writer of a float row. Row and range are given per field, and they should match
    // the range its typed setter uses, or the two ways in would accept different values.
    const auto toFloat = [](float V::*field, const char* row, Core::ValueGuard::SRange range) {
        // The full name is put together once, when the row is made, and kept in the accessor. Bad
        // text for the friction row is thus reported under
        // "TorvaneApi::CPhysicsMaterial::Friction", not under SetFriction.
        return [field, range, function = std::string("TorvaneApi::CPhysicsMaterial::") + row](M& m,
                                                                                            const std::string& text) {
            // ReadFloat gets the range and finishes before the assignment, so refused text leaves
            // the field as it was.
            m.Values().*field = static_cast<float>(ReadFloat(text, function, range));
        };
    };
    // Reader of a switch row; its partner toFlag takes the text back through ReadBool.
    const auto flag = [](bool V::*field) { return [field](M& m) { return FormatBool(m.Values().*field); }; };
    const auto toFlag = [](bool V::*field) {
        return [field](M& m, const std::string& text) { m.Values().*field = ReadBool(text); };
    };
    // Masks are shown signed and read back by ReadBits, so the pair round-trips: 4294967295 is
    // shown as "-1", and "-1" sets all 32 bits again.
    const auto bits = [](uint32_t V::*field) { return [field](M& m) { return BitsText(m.Values().*field); }; };
    const auto toBits = [](uint32_t V::*field) {
        return [field](M& m, const std::string& text) { m.Values().*field = ReadBits(text); };
    };
    const char* const shapes = "the contacts of shapes using this material";
    // Middle part of several descriptions: "The friction" + contacts reads "The friction value for
    // the contacts of shapes using this material". The leading space is needed because the first
    // part ends without one.
    const std::string contacts = std::string(" value for ") + shapes;
    // Front part of the switch descriptions. It ends in a space, so what is added must start
    // directly with the verb, as in "take into consideration".
    const std::string anyContact = "Tells whether or not any contact of shapes using this material should ";

    // Initialised once, even when several threads arrive together. Linked rows go to the record or
    // the name through their accessors; "Component" is a stored row and has no field in the
    // record. Rows are addressed by their name text, as Clone does with "Component", so renaming
    // one breaks callers that use the old spelling.
    static const Core::CPropertyTable table =
        Builder<M>("TorvaneApi::CPhysicsMaterial", Kinetar::Api::kApiSourceFile)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the physical material",
                    [](M& m) { return std::string(m.GetName()); }, nullptr)
            .Linked("Friction", Core::CPT_FLOAT, T::WRITABLE, "The friction" + contacts, padded(&V::friction),
                    toFloat(&V::friction, "Friction", kFrictionRange))
            .Linked("Friction_additional_MU", Core::CPT_FLOAT, T::WRITABLE, "The additional friction" + contacts,
                    plain(&V::additionalFriction), toFloat(&V::additionalFriction, "Friction_additional_MU", AnyFinite()))
            .Linked("Bounciness", Core::CPT_FLOAT, T::WRITABLE, "The bounciness" + contacts, padded(&V::bounciness),
                    toFloat(&V::bounciness, "Bounciness", kBounceRange))
            .Linked("Bounciness_velocity_threshold", Core::CPT_FLOAT, T::WRITABLE,
                    "The bunciness treshold" + contacts, plain(&V::bouncinessVelocityThreshold),
                    toFloat(&V::bouncinessVelocityThreshold, "Bounciness_velocity_threshold", NotNegative()))
            .Linked("Erp", Core::CPT_FLOAT, T::WRITABLE, "The error reduction parameter" + contacts,
                    padded(&V::erp), toFloat(&V::erp, "Erp", kSoftnessRange))
            .Linked("Cfm", Core::CPT_FLOAT, T::WRITABLE, "The constraint force mixing" + contacts, padded(&V::cfm),
                    toFloat(&V::cfm, "Cfm", kSoftnessRange))
            .Linked("FSD", Core::CPT_FLOAT, T::WRITABLE, "The first sliding direction" + contacts, plain(&V::fsd),
                    toFloat(&V::fsd, "FSD", AnyFinite()))
            .Linked("Additional_FSD", Core::CPT_FLOAT, T::WRITABLE, "The additional first sliding direction" + contacts,
                    plain(&V::additionalFsd), toFloat(&V::additionalFsd, "Additional_FSD", AnyFinite()))
            .Linked("ID", Core::CPT_FLOAT, T::WRITABLE,
                    "The id of this material. Useful when we want to diferenciate into the code between materials "
                    "with different settings",
                    padded(&V::id), toFloat(&V::id, "ID", AnyFinite()))
            .Linked("Affected_by_gravity", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not the shapes constructed using this material will allow to be affected by "
                    "gravity or not",
                    flag(&V::affectedByGravity), toFlag(&V::affectedByGravity))
            .Linked("Initially_enabled", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not the shapes constructed using this material will initially be disabled or "
                    "not. Disabled shapes will not be part of the simulation execution code thus not eating cpu "
                    "cycles",
                    flag(&V::initiallyEnabled), toFlag(&V::initiallyEnabled))
            .Linked("Mass", Core::CPT_FLOAT, T::WRITABLE,
                    "The mass value of the shapes constructed using this material. If this is 0 then the density "
                    "value and the volume of the shape is taken into account when setting its mass",
                    padded(&V::mass), toFloat(&V::mass, "Mass", kAmountRange))
            .Linked("Density", Core::CPT_FLOAT, T::WRITABLE,
                    "The density value of the shapes constructed using this material. If the mass is 0 then the "
                    "density value is used, otherwise the mass value is taken into consideration",
                    padded(&V::density), toFloat(&V::density, "Density", kAmountRange))
            .Linked("Automatic_activation", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not the shape will be part of the automatic activation algorithm. If it is "
                    "then regarding the target shape distant shapes will be disabled and nearby shapes will be "
                    "enabled",
                    flag(&V::automaticActivation), toFlag(&V::automaticActivation))
            .Linked("Category_bitfield", Core::CPT_INT, T::WRITABLE,
                    "The category bitfield set at the creation of the shape. Useful to define pr established "
                    "categories of shapes which don't interact",
                    bits(&V::categoryBits), toBits(&V::categoryBits))
            .Linked("Collision_bitfield", Core::CPT_INT, T::WRITABLE,
                    "The collision bitfield set at the creation of the shape. Useful to define pr established "
                    "categories of shapes which don't interact",
                    bits(&V::collisionBits), toBits(&V::collisionBits))
            .Linked("Use_additional_friction", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the additional friction parameter is taken into consideration",
                    flag(&V::useAdditionalFriction), toFlag(&V::useAdditionalFriction))
            .Linked("Use_first_friction_direction", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the first friction direction is taken into consideration or not",
                    flag(&V::useFirstFrictionDirection), toFlag(&V::useFirstFrictionDirection))
            .Linked("Is_bouncy", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the contact of any shape using this material is bouncy", flag(&V::isBouncy),
                    toFlag(&V::isBouncy))
            .Linked("Use_ERP", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the contact of any shape using this material should be using the error "
                    "reduction parameter",
                    flag(&V::useErp), toFlag(&V::useErp))
            .Linked("Use_CFM", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not the contact of any shape using this material should be using the "
                    "constraint force mixing parameter",
                    flag(&V::useCfm), toFlag(&V::useCfm))
            .Linked("Use_independent_motion", Core::CPT_BOOL, T::WRITABLE,
                    anyContact + "take into consideration independent motion at contact",
                    flag(&V::useIndependentMotion), toFlag(&V::useIndependentMotion))
            .Linked("Use_additional_independent_motion", Core::CPT_BOOL, T::WRITABLE,
                    anyContact + "take into consideration additional independent motion value at contact",
                    flag(&V::useAdditionalIndependentMotion), toFlag(&V::useAdditionalIndependentMotion))
            .Linked("Use_FSD", Core::CPT_BOOL, T::WRITABLE,
                    anyContact + "take into consideration the first sliding direction at contact", flag(&V::useFsd),
                    toFlag(&V::useFsd))
            .Linked("Use_additional_FSD", Core::CPT_BOOL, T::WRITABLE,
                    anyContact + "take into consideration the additional first sliding direction at contact",
                    flag(&V::useAdditionalFsd), toFlag(&V::useAdditionalFsd))
            .Linked("Use_friction_piramid", Core::CPT_BOOL, T::WRITABLE,
                    anyContact + "use the first friction pyramid to define its friction result",
                    flag(&V::useFrictionPyramid), toFlag(&V::useFrictionPyramid))
            .Linked("Use_additional_friction_piramid", Core::CPT_BOOL, T::WRITABLE,
                    anyContact + "use the additional friction pyramid to define its friction result",
                    flag(&V::useAdditionalFrictionPyramid), toFlag(&V::useAdditionalFrictionPyramid))
            .Linked("Use_both_friction_piramids", Core::CPT_BOOL, T::WRITABLE,
                    anyContact + "use both friction pyramids to define its friction result",
                    flag(&V::useBothFrictionPyramids), toFlag(&V::useBothFrictionPyramids))
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not there is a component attached to this object. If there is one then we can "
                    "define logical behaviors for it, attach it to actors and execute scripted code")
            .DefaultOption(0)
            .Build();
    return table;
}

// Returns a reference into the record, not a copy, so writing to the result changes the material
// itself. It is const because the pointer held here stays the same. The record must still exist,
// which its ownership of this object's release provides for.
Kinetar::CPhysicalMaterialValues& CPhysicsMaterial::Values() const { return record->values; }

// Needs an object made with new, and nothing may use the object after this call.
void CPhysicsMaterial::ReleaseApiObject() { delete this; }

// The qualified call picks the base version; an unqualified one would call this method again
// without end.
std::string& CPhysicsMaterial::GetName() { return Core::CBase::GetName(); }

// The new material gets its own record from the stock, with that record's values: a source with
// friction 3 does not pass the 3 on. Callers who want equal physics must set the values
// themselves. The parent argument plays no part.
Core::CBase* CPhysicsMaterial::Clone(const std::string& name, Core::CBase*)
{
    // The facade is what adds materials to the stock, so without one there is nowhere to put the
    // copy.
    if (facade == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Unable to clone the material",
                            "TorvaneApi::CPhysicsMaterial::Clone", kApiSourceFile, __LINE__);
    IPhysicsMaterial* copy = facade->MaterialAddToStock(name);
    // Names the base operator, which takes a pointer, so that the property part alone is copied.
    // Assigning whole materials is deleted, and the copy must keep its own record and facade
    // pointers.
    copy->Core::CPropertiesCollection::operator=(static_cast<const Core::CPropertiesCollection*>(this));
    copy->SetOwnerFlags(GetOwnerFlags());
    copy->SetAccessLevelFlags(GetAccessLevelFlags());
    // Must come after the property copy, which may have brought over a "True" from the source;
    // done earlier, the reset would be overwritten.
    copy->SetPropertyValue("Component", "False");
    return copy;
}

// Changes the shown name alone; the record is not written. The qualifier keeps the call from
// coming back to this method.
void CPhysicsMaterial::SetName(const std::string& name) { Core::CBase::SetName(name); }
// The pattern of the checked setters: the value is tested first and stored after, under the same
// range as the matching row. 0 is accepted and means no friction.
void CPhysicsMaterial::SetFriction(float value) { Values().friction = CheckedMaterialValue(value, "SetFriction", kFrictionRange); }
void CPhysicsMaterial::SetBounciness(float value) { Values().bounciness = CheckedMaterialValue(value, "SetBounciness", kBounceRange); }
void CPhysicsMaterial::SetErp(float value) { Values().erp = CheckedMaterialValue(value, "SetErp", kSoftnessRange); }
void CPhysicsMaterial::SetCfm(float value) { Values().cfm = CheckedMaterialValue(value, "SetCfm", kSoftnessRange); }
void CPhysicsMaterial::SetID(float value) { Values().id = CheckedMaterialValue(value, "SetID", AnyFinite()); }
// Switches have no invalid value and are stored directly.
void CPhysicsMaterial::SetAffectedByGravity(bool value) { Values().affectedByGravity = value; }
void CPhysicsMaterial::SetInitiallyEnabled(bool value) { Values().initiallyEnabled = value; }
// Mass and density are separate fields and setting one does not clear the other. After SetMass(2)
// and SetDensity(5) both are stored; going back to the density takes SetMass(0).
void CPhysicsMaterial::SetMass(float value) { Values().mass = CheckedMaterialValue(value, "SetMass", kAmountRange); }
void CPhysicsMaterial::SetDensity(float value) { Values().density = CheckedMaterialValue(value, "SetDensity", kAmountRange); }
// Writes the field that the "Automatic_activation" row shows.
void CPhysicsMaterial::SetInitiallyAutomaticActivation(bool value) { Values().automaticActivation = value; }
// Getters return the stored float in full, whereas the row's text is rounded: 0.1234567 is shown
// as 0.12346.
float CPhysicsMaterial::GetFriction() { return Values().friction; }
float CPhysicsMaterial::GetBounciness() { return Values().bounciness; }
float CPhysicsMaterial::GetErp() { return Values().erp; }
float CPhysicsMaterial::GetCfm() { return Values().cfm; }
float CPhysicsMaterial::GetID() { return Values().id; }
bool CPhysicsMaterial::GetAffectedByGravity() { return Values().affectedByGravity; }
bool CPhysicsMaterial::GetInitiallyEnabled() { return Values().initiallyEnabled; }
float CPhysicsMaterial::GetMass() { return Values().mass; }
float CPhysicsMaterial::GetDensity() { return Values().density; }
bool CPhysicsMaterial::GetInitiallyAutomaticActivation() { return Values().automaticActivation; }
// Any 32-bit pattern is valid, so nothing is checked. The row shows the mask signed: 0x80000000
// reads "-2147483648" there but comes back unchanged from the getter.
void CPhysicsMaterial::SetCategoryBitfiled(uint32_t bits) { Values().categoryBits = bits; }
void CPhysicsMaterial::SetCollisionBitfield(uint32_t bits) { Values().collisionBits = bits; }
uint32_t CPhysicsMaterial::GetCategoryBitfiled() { return Values().categoryBits; }
uint32_t CPhysicsMaterial::GetCollisionBitfield() { return Values().collisionBits; }
// A switch and the value it belongs to are independent. SetAdditionalFrictionMU stores a number
// without turning this on, and turning this off keeps the number for later.
void CPhysicsMaterial::SetUseAdditionalFriction(bool value) { Values().useAdditionalFriction = value; }
void CPhysicsMaterial::SetUseFirstFrictionDirection(bool value) { Values().useFirstFrictionDirection = value; }
void CPhysicsMaterial::SetIsBouncy(bool value) { Values().isBouncy = value; }
// Leaves the stored erp alone: after SetErp(0.5) the 0.5 is kept whichever way this switch stands.
void CPhysicsMaterial::SetUseERP(bool value) { Values().useErp = value; }
void CPhysicsMaterial::SetUseCFM(bool value) { Values().useCfm = value; }
void CPhysicsMaterial::SetUseIndependentMotion(bool value) { Values().useIndependentMotion = value; }
void CPhysicsMaterial::SetUseAdditionalIndependentMotion(bool value)
{
    Values().useAdditionalIndependentMotion = value;
}
void CPhysicsMaterial::SetUseFSD(bool value) { Values().useFsd = value; }
void CPhysicsMaterial::SetUseAdditionalFSD(bool value) { Values().useAdditionalFsd = value; }
void CPhysicsMaterial::SetUseFrictionPiramid(bool value) { Values().useFrictionPyramid = value; }
void CPhysicsMaterial::SetUseAdditionalFrictionPiramid(bool value) { Values().useAdditionalFrictionPyramid = value; }
// The three pyramid switches are separate fields; setting this one does not change the other two.
void CPhysicsMaterial::SetUseBothFrictionPiramids(bool value) { Values().useBothFrictionPyramids = value; }
// Same range as the "Bounciness_velocity_threshold" row, but errors name this method, in the
// spelling given here.
void CPhysicsMaterial::SetBouncinessVelocityTreshold(float value) { Values().bouncinessVelocityThreshold = CheckedMaterialValue(value, "SetBouncinessVelocityTreshold", NotNegative()); }
// Negative numbers are accepted, as they carry the meaning "not given"; infinities and NaN are
// refused.
void CPhysicsMaterial::SetFSD(float value) { Values().fsd = CheckedMaterialValue(value, "SetFSD", AnyFinite()); }
void CPhysicsMaterial::SetAdditionalFSD(float value) { Values().additionalFsd = CheckedMaterialValue(value, "SetAdditionalFSD", AnyFinite()); }
// Shown by the "Friction_additional_MU" row, which takes the same range of any finite number.
void CPhysicsMaterial::SetAdditionalFrictionMU(float value) { Values().additionalFriction = CheckedMaterialValue(value, "SetAdditionalFrictionMU", AnyFinite()); }
bool CPhysicsMaterial::GetUseAdditionalFriction() { return Values().useAdditionalFriction; }
bool CPhysicsMaterial::GetUseFirstFrictionDirection() { return Values().useFirstFrictionDirection; }
bool CPhysicsMaterial::GetIsBouncy() { return Values().isBouncy; }
bool CPhysicsMaterial::GetUseERP() { return Values().useErp; }
bool CPhysicsMaterial::GetUseCFM() { return Values().useCfm; }
bool CPhysicsMaterial::GetUseIndependentMotion() { return Values().useIndependentMotion; }
bool CPhysicsMaterial::GetUseAdditionalIndependentMotion() { return Values().useAdditionalIndependentMotion; }
bool CPhysicsMaterial::GetUseFSD() { return Values().useFsd; }
bool CPhysicsMaterial::GetUseAdditionalFSD() { return Values().useAdditionalFsd; }
bool CPhysicsMaterial::GetUseFrictionPiramid() { return Values().useFrictionPyramid; }
bool CPhysicsMaterial::GetUseAdditionalFrictionPiramid() { return Values().useAdditionalFrictionPyramid; }
bool CPhysicsMaterial::GetUseBothFrictionPiramids() { return Values().useBothFrictionPyramids; }
float CPhysicsMaterial::GetBouncinessVelocityTreshold() { return Values().bouncinessVelocityThreshold; }
float CPhysicsMaterial::GetFSD() { return Values().fsd; }
float CPhysicsMaterial::GetAdditionalFSD() { return Values().additionalFsd; }
float CPhysicsMaterial::GetAdditionalFrictionMU() { return Values().additionalFriction; }
// The tag has no row in the table, so it cannot be reached as a property, and Clone does not hand
// it to the copy.
void CPhysicsMaterial::SetUserTag(int32_t tag) { Values().userTag = tag; }
int32_t CPhysicsMaterial::GetUserTag() { return Values().userTag; }

}
