#ifndef ASHGRAVE_ENEMYKINDS_H
#define ASHGRAVE_ENEMYKINDS_H

// The dedaro kinds as the wave spawner tells them apart: by the "Mesh" of
// the enemy template. Each known mesh names the actor type the spawner
// creates and a row of mutation chances that every enemy of the kind rolls
// against. The chances belong to the whole process: a chance that succeeds
// grows by its kind's growth, up to its cap, and nothing resets it between
// games or scenes.

#include <string>

namespace Ashgrave
{

/// The meshes of the dedaro kinds, in the order the spawner compares them.
extern const char* const kDedaroMeshM1;
extern const char* const kDedaroMeshM1v2;
extern const char* const kDedaroMeshFat;
extern const char* const kDedaroMeshMarauder;
extern const char* const kDedaroMeshHalf;
extern const char* const kDedaroMeshCut;
extern const char* const kDedaroMeshTall;
extern const char* const kDedaroMeshWarden;
extern const char* const kDedaroMeshSpit;
extern const char* const kDedaroMeshMarauderGunner;
extern const char* const kDedaroMeshBaby;
extern const char* const kDedaroMeshHound;

/// The actor type the spawner creates for an enemy of that mesh; empty for
/// a mesh of no known kind.
std::string EnemyActorTypeForMesh(const std::string& mesh);

/// One kind's mutation chances (0 .. 1) and what a success adds to them.
struct SMutationChances
{
    float speed;          ///< runs on sight
    float defence;        ///< defence rises
    float hand;           ///< close combat rises
    float health;         ///< health rises
    float leader;         ///< leads others
    float growth;         ///< added to speed, defence, hand or health on success
    float leaderGrowth;   ///< added to leader on success
};

/// The process-wide chances of the dedaro kinds.
class CEnemyMutationChances
{
public:
    /// The highest a speed, defence, hand or health chance gets.
    static constexpr float kChanceCap = 1.0f;
    /// The highest a leader chance gets.
    static constexpr float kLeaderCap = 0.25f;

    /// The chances of the mesh's kind (both "EnemyUnit" meshes share one);
    /// null for a mesh of no known kind.
    static SMutationChances* Find(const std::string& mesh);
    /// How many kinds have chances (the two "EnemyUnit" meshes count once).
    static int KindCount();
    /// The chances of the kind at that place in the table; null past its end.
    static SMutationChances* KindAt(int index);
    /// One roll against `chance`: a draw of 0 .. 99 hundredths from the
    /// game's random source succeeds when the chance lies above it; a
    /// success grows the chance by `growth`, held at `cap`.
    static bool Roll(float& chance, float growth, float cap);
};

}

#endif
