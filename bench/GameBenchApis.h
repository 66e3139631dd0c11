#ifndef TORVANE_BENCH_GAMEBENCHAPIS_H
#define TORVANE_BENCH_GAMEBENCHAPIS_H

// The other modules a game benchmark hands the game: the graphics facade
// and the logic module, and nothing else. Handed while it lives, so the
// game's code reaches them as it would in the running engine.

#include "game/base/EngineApis.h"
#include "game/base/FaceLookup.h"

namespace Bench
{

/// The graphics facade and the logic module, as the game finds them.
class CGameBenchApis : public Ashgrave::IEngineApis
{
public:
    TorvaneApi::IGraphicsInterface* GetGraphics() const override { return graphics; }
    TorvaneApi::IPhysicsInterface* GetPhysics() const override { return nullptr; }
    TorvaneApi::ISoundInterface* GetSound() const override { return nullptr; }
    TorvaneApi::IScriptingInterface* GetScripting() const override { return nullptr; }
    TorvaneApi::ILogicInterface* GetLogic() const override { return logic; }
    TorvaneApi::IGUIInterface* GetGUI() const override { return nullptr; }
    TorvaneApi::IInputInterface* GetInput() const override { return nullptr; }

    TorvaneApi::IGraphicsInterface* graphics = nullptr; ///< the facade, not owned
    TorvaneApi::ILogicInterface* logic = nullptr;       ///< the logic module, not owned

private:
    Ashgrave::CHandedFace<Ashgrave::IEngineApis> handed{*this};
};

}

#endif
