#ifndef ASHGRAVE_FACELOOKUP_H
#define ASHGRAVE_FACELOOKUP_H

// How a part of the game finds a face of the game it runs in (the log, the
// project's place, the other modules' interfaces, the role-playing rules'
// partners) when it uses it. The game's own face is the game singleton,
// which lives as long as the module's library; a test hands its own fake
// for a scope with CHandedFace, so a part is tested without the singleton.
// Each face's header declares the specialization of Own that the manager's
// files define.

namespace Ashgrave
{

/// The face a part uses now: the one handed over last, else the game's own.
template <class Face>
class CFaceLookup
{
public:
    /// The face to use now.
    static Face& Get() { return handed != nullptr ? *handed : Own(); }
    /// Hands over `face` (null: the game's own again); returns the face handed before.
    static Face* Hand(Face* face)
    {
        Face* previous = handed;
        handed = face;
        return previous;
    }

private:
    /// The game's own face (defined by the game manager's files).
    static Face& Own();

    static inline Face* handed = nullptr;   ///< the face handed over; null: the game's own
};

/// Hands a face over for its own lifetime, then restores the one before.
template <class Face>
class CHandedFace
{
public:
    /// Hands over `face` until this object goes.
    explicit CHandedFace(Face& face) : previous(CFaceLookup<Face>::Hand(&face)) {}
    ~CHandedFace() { CFaceLookup<Face>::Hand(previous); }
    CHandedFace(const CHandedFace&) = delete;
    CHandedFace& operator=(const CHandedFace&) = delete;

private:
    Face* previous;   ///< the face to restore
};

}

#endif
