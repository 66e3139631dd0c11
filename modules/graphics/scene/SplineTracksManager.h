#ifndef PRISMANE_SPLINETRACKSMANAGER_H
#define PRISMANE_SPLINETRACKSMANAGER_H

// The application's spline tracks by name; it advances every flow once per
// frame.

#include "graphics/scene/SplineTrack.h"

#include <Core/Collection.h>

#include <string>

namespace Prismane
{

class CSplineTracksManager : public Core::CCollection<std::string, CSplineTrack>
{
public:
    /// A manager without tracks.
    CSplineTracksManager() = default;
    /// Destroys every track still held.
    ~CSplineTracksManager() override;

    // The manager owns its tracks: a copy would destroy them a second time.
    CSplineTracksManager(const CSplineTracksManager&) = delete;
    CSplineTracksManager& operator=(const CSplineTracksManager&) = delete;

    /// A new empty track under `name` whose spline computes its tangents when
    /// `autoCalculate` is not 0; null (and nothing created) when the name is taken.
    CSplineTrack* AddSplineTrack(const std::string& name, int autoCalculate);
    /// Destroys the track of that name: 1 when there was one, else 0.
    int RemoveSplineTrack(const std::string& name);
    /// The track of that name, or null.
    CSplineTrack* GetSplineTrack(const std::string& name);
    /// Advances every flow of every track by `milliseconds` (tracks by name,
    /// flows in the order of adding); called once at the end of each frame.
    void Update(unsigned long milliseconds);
    /// Destroys every track.
    void Release() override;
};

}

#endif
