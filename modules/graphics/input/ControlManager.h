#ifndef PRISMANE_CONTROLMANAGER_H
#define PRISMANE_CONTROLMANAGER_H

// The registry of the control managers of the graphics module library: by
// name (the collection) and by id (the position in the id list). One per
// library, made on first use. The input listeners create the default
// managers; the input API adds more. No lock of its own: the graphics thread
// uses it inside the render critical section, and other modules reach it
// through the input API while they hold that section.

#include "graphics/input/BaseControlManager.h"

#include <Core/Collection.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Core
{
class IModule;
}

namespace Prismane
{

class CControlManager : public Core::CCollection<std::string, CBaseControlManager>
{
public:
    /// The id AddControlManager answers for a refusal.
    static const std::int32_t REFUSED = -1;
    /// The number of mapping texts and initial counts.
    static const int MAPPING_COUNT = 10;

    /// The library's registry, made on first use.
    static CControlManager& GetSingleton();

    CControlManager();
    ~CControlManager() override;

    /// Registers the manager under its name and gives it the next id, which
    /// it answers. REFUSED (nothing registered) for a null manager or a name
    /// already registered.
    std::int32_t AddControlManager(CBaseControlManager* manager);
    /// The manager of that id, or null (unknown id, or a manager removed since).
    CBaseControlManager* GetControlManager(std::int32_t id) const;
    /// Execute of the manager with that id; false when there is none.
    bool ExecuteManager(std::int32_t id, CControlExecutionInfo& record);

    /// Destroys the manager of that name; its id stays unused. False when
    /// there is none.
    bool RemoveInstance(std::string name) override;
    /// Forgets the manager of that name without destroying it; its id stays
    /// unused. False when there is none.
    bool ClearInstance(std::string name) override;
    /// Destroys every manager and empties the id list; ids keep counting.
    void Release() override;

    /// Mapping text number index (0 mice, 1 keyboards); empty out of range.
    std::string GetMapping(int index) const;
    /// Ignored out of range.
    void SetMapping(int index, const std::string& text);
    /// Initial device count number index (0 mice, 1 keyboards), as configured.
    std::int16_t GetInitialCount(int index) const;
    void SetInitialCount(int index, std::int16_t count);

    /// The graphics module the listeners' managers belong to.
    Core::IModule* GetOwnerModule() const { return ownerModule; }
    void SetOwnerModule(Core::IModule* module) { ownerModule = module; }
    /// Several mice and keyboards through raw input ("MultiInput").
    bool GetMultipleInput() const { return multipleInput; }
    void SetMultipleInput(bool value) { multipleInput = value; }
    /// Whether the application makes an input listener at all ("DefaultInput").
    bool GetDefaultInput() const { return defaultInput; }
    void SetDefaultInput(bool value) { defaultInput = value; }
    /// The next id AddControlManager gives.
    std::int32_t GetNextId() const { return nextId; }

private:
    /// Empties the id slot of the manager of that name; false when there is none.
    bool ForgetId(const std::string& name);

    Core::IModule* ownerModule;
    /// Position = id; null where a manager was removed.
    std::vector<CBaseControlManager*> managersById;
    std::int32_t nextId;
    bool multipleInput;
    std::array<std::string, MAPPING_COUNT> mappings;
    std::array<std::int16_t, MAPPING_COUNT> initialCounts;
    bool defaultInput;
};

}

#endif
