/*
 * Translates between an effect type's number and the factory type name its effects are made by.
 * Both directions read one constant table in which a name's position is its number: EffectTypeName
 * indexes it directly, while EffectTypeNumber searches it from the front. So 9 gives
 * "EffectMuzzleFlash", and that name gives 9 again. Input outside the table is answered with a
 * fixed value, "Unknown" or kNoEffectTypeNumber, so callers have to check for these. Nothing here
 * changes at run time, so the two functions can be called in any order.
 */
#include "game/world/effects/EffectTypes.h"

namespace Ashgrave
{

namespace
{

/// The factory type name of every effect type, by number.
const char* const kEffectTypeNames[kEffectTypeCount] = {
    "EffectBackgroundSound",                    // 0
    "EffectDedaroGrawlSound",                   // 1
    "EffectDedaroHurtSound",                    // 2
    "EffectDedaroFemaleSound",                  // 3
    "EffectFatDedaroSound",                     // 4
    "EffectFlames",                             // 5
    "EffectPickupItemSound",                    // 6
    "EffectMeleeKnifeHitSound",                 // 7
    "EffectBulletTrail",                        // 8
    "EffectMuzzleFlash",                        // 9
    "EffectHitBurstBlood",                      // 10
    "EffectHitBurstPoison",                     // 11
    "EffectTauntVisual",                        // 12
    "EffectScatteredSparks",                    // 13
    "EffectFlameThrower",                       // 14
    "EffectRagdoll",                            // 15
    "EffectDie",                                // 16
    "EffectShotgunBrasklerShoot",               // 17
    "EffectShotgunVarnhawkShoot",               // 18
    "EffectShotgunHoltmarShoot",                // 19
    "EffectRifleShoot",                         // 20
    "EffectFlameThrowerSound",                  // 21
    "EffectMachineGunShoot",                    // 22
    "EffectBaseballSwing",                      // 23
    "EffectAxeSwing",                           // 24
    "EffectAxeHit",                             // 25
    "EffectMachineGunDrossShoot",               // 26
    "EffectMachineGunDrossReload",              // 27
    "EffectPistolWoldShoot",                    // 28
    "EffectPistolWoldReload",                   // 29
    "EffectRifleBrennShoot",                    // 30
    "EffectRifleBrennReload",                   // 31
    "EffectRifleHallanShoot",                   // 32
    "EffectRifleHallanLastShoot",               // 33
    "EffectRifleHallanReload",                  // 34
    "EffectMachineGunTarrowShoot",              // 35
    "EffectMachineGunTarrowReload",             // 36
    "EffectGrenadeExplosion",                   // 37
    "EffectLandMineExplosion",                  // 38
    "EffectMineActive",                         // 39
    "EffectSmokeTrail",                         // 40
    "EffectDedaroDieMask",                      // 41
    "EffectDedaroMarauderShoot",                // 42
    "EffectDedaroSpawn",                        // 43
    "EffectBulletHitGround",                    // 44
    "EffectBulletHitGroundSmoke",               // 45
    "EffectBodyHit",                            // 46
    "EffectChestHit",                           // 47
    "EffectProjectileHit",                      // 48
    "EffectSnipeRifleShoot",                    // 49
    "EffectPistolTavikShoot",                   // 50
    "EffectPistolHoltmarShoot",                 // 51
    "EffectPistolLibertyShoot",                 // 52
    "EffectPistolOrskShoot",                    // 53
    "EffectFlameThrowerFireProp",               // 54
    "EffectCharacterWalkingSound",              // 55
    "EffectCharacterRunningSound",              // 56
    "EffectCharacterLowHealth",                 // 57
    "EffectCharacterLowStamina",                // 58
    "EffectCharacterAttacked",                  // 59
    "EffectRifleReload",                        // 60
    "EffectPistolReload",                       // 61
    "EffectShotgunReload",                      // 62
    "EffectMinigunReload",                      // 63
    "EffectSnipeRifleReload",                   // 64
    "EffectBazookaReload",                      // 65
    "EffectFlamethrowerReload",                 // 66
    "EffectShotgunBulletPump",                  // 67
    "EffectGrenadeDirtSplash",                  // 68
    "EffectGrenadeSmokeSplash",                 // 69
    "EffectMineDirtSplash",                     // 70
    "EffectMineSmokeSplash",                    // 71
    "EffectTeammateAttacked",                   // 72
    "EffectTeammate2Attacked",                  // 73
    "EffectTeammate3Attacked",                  // 74
    "EffectTeammate4Attacked",                  // 75
    "EffectTeammateCommandResponse",            // 76
    "EffectTeammate2CommandResponse",           // 77
    "EffectTeammate3CommandResponse",           // 78
    "EffectTeammate4CommandResponse",           // 79
    "EffectTeammateBattle",                     // 80
    "EffectTeammate2Battle",                    // 81
    "EffectTeammate3Battle",                    // 82
    "EffectTeammate4Battle",                    // 83
    "EffectTeammateDie",                        // 84
    "EffectTeammate2Die",                       // 85
    "EffectTeammate3Die",                       // 86
    "EffectTeammate4Die",                       // 87
    "EffectTeammateMedicalAttention",           // 88
    "EffectTeammate2MedicalAttention",          // 89
    "EffectTeammate3MedicalAttention",          // 90
    "EffectTeammate4MedicalAttention",          // 91
    "EffectTeammateSuccessfulAttack",           // 92
    "EffectTeammate2SuccessfulAttack",          // 93
    "EffectTeammate3SuccessfulAttack",          // 94
    "EffectTeammate4SuccessfulAttack",          // 95
    "EffectTeammateFemaleAttacked",             // 96
    "EffectTeammateFemaleCommandResponse",      // 97
    "EffectTeammateFemaleBattle",               // 98
    "EffectTeammateFemaleDie",                  // 99
    "EffectTeammateFemaleMedicalAttention",     // 100
    "EffectTeammateFemaleSuccessfulAttack",     // 101
    "EffectTankCannonShoot",                    // 102
    "EffectTankTurretAiming",                   // 103
    "EffectTankEngineIdleSound",                // 104
    "EffectTankEngineStartSound",               // 105
    "EffectTankProjectileExplosionSound",       // 106
    "EffectTankInOutSound",                     // 107
    "EffectTankCannonShootSound",               // 108
    "SpittingSlime",                            // 109
    "SpittingSmoke",                            // 110
    "FlareSmoke",                               // 111
    "EffectCannotPickupItem",                   // 112
    "EffectDoctrineLearnSuccess",               // 113
    "EffectDoctrineLearnFail",                  // 114
    "EffectUsingHealthPack",                    // 115
    "EffectUsingStaminaDrink",                  // 116
    "EffectLevelUp",                            // 117
    "EffectAchivementBonus",                    // 118
    "EffectPlayerDied",                         // 119
    "EffectPipeSwing",                          // 120
    "EffectPipeHit",                            // 121
    "EffectPlankSwing",                         // 122
    "EffectPlankHit",                           // 123
    "EffectBaseballBatHit",                     // 124
    "EffectDedaroBabyGrawl",                    // 125
    "EffectDedaroBabyDie",                      // 126
    "EffectDedaroCommonGrawl",                  // 127
    "EffectDedaroCommonDie",                    // 128
    "EffectDedaroHalfGrawl",                    // 129
    "EffectDedaroHalfDie",                      // 130
    "EffectDedaroWardenGrawl",                   // 131
    "EffectDedaroWardenDie",                     // 132
    "EffectDedaroCutGrawl",                     // 133
    "EffectDedaroCutDie",                       // 134
    "EffectDedaroSpitGrawl",                    // 135
    "EffectDedaroSpitDie",                      // 136
    "EffectDedaroTallGrawl",                    // 137
    "EffectDedaroTallDie",                      // 138
    "EffectDedaroFatGrawl",                     // 139
    "EffectDedaroFatDie",                       // 140
    "EffectDedaroHoundGrawlSound",              // 141
    "EffectDedaroHoundDieSound",                // 142
    "EffectDedaroFatFurious",                   // 143
    "EffectInfoTextShown",                      // 144
    "ExplosionMultiParticle",                   // 145
    "ExplosionMultiParticleMine",               // 146
    "ExplosionMultiParticleRocket",             // 147
    "ExplosionMultiParticleFireball",           // 148
    "EffectPistolMirelShoot",                   // 149
    "EffectPistolMirelReload",                  // 150
    "EffectRifleKeldShoot",                     // 151
    "EffectRifleKeldReload",                    // 152
    "EffectMachineGunFennShoot",                // 153
    "EffectMachineGunFennReload",               // 154
    "EffectMachineGunSturnShoot",               // 155
    "EffectMachineGunSturnReload",              // 156
    "EffectRifleVeskShoot",                     // 157
    "EffectRifleVeskReload",                    // 158
    "EffectLockerOpen",                         // 159
    "EffectLockerClose",                        // 160
    "EffectInventoryOpen",                      // 161
    "EffectInventoryClose",                     // 162
    "EffectQuestLogOpen",                       // 163
    "EffectSirenSound",                         // 164
    "EffectBarrelPreExplosion",                 // 165
    "EffectThunder",                            // 166
    "EffectRifleeKeldmoorShoot",                // 167
    "EffectRifleeGarthShoot",                   // 168
    "EffectRifleeAshmoorShoot",                 // 169
    "EffectPistolAshmoorShoot",                 // 170
    "EffectPistolCrannShoot",                   // 171
    "EffectPistolYarrowShoot",                  // 172
    "EffectPistolDurnShoot",                    // 173
    "EffectShotgunBrelShoot",                   // 174
    "EffectShotgunIsmereShoot",                 // 175
    "EffectShotgunWendale12Shoot",              // 176
    "EffectShotgunWendale97Shoot",              // 177
    "EffectMachineGunFeskShoot",                // 178
    "EffectMachineGunFallowShoot",              // 179
    "EffectMachineGunBrennTwoShoot",            // 180
    "EffectMinigunMarlShoot",                   // 181
    "EffectMinigunMorrowShoot",                 // 182
    "EffectMinigunRathShoot",                   // 183
    "EffectMinigunTarrowShoot",                 // 184
    "ExplosionMultiParticleSpitHit",            // 185
};

}

// The number after each table row is only a comment; the row's position decides. A name put in the
// middle would shift every later type, while other code writes numbers out: the trail factory
// passes 8, the death factory 16, and the muzzle flash's kType is 9. A new type therefore belongs
// at the end, with kEffectTypeCount raised by one; without that the extra name does not compile.
// The effect pool has its own count of 186, which must grow with this one.
std::string EffectTypeName(int type)
{
    // The number is signed, so both ends need the test: 0 and 185 pass, while -1 and 186 do not.
    // The value for no type, 187, is also past the end, so the result of a failed name lookup can
    // be handed straight back here and yields "Unknown" instead of a read beyond the array.
    // "Unknown" is not a table name either, so looking it up ends at 187 again.
    if (type < 0 || type >= kEffectTypeCount)
        return "Unknown";
    // Builds a new string from the table's literal, so the caller owns its copy and may change it
    // without touching the table. This needs a real name in every row: if the count grew without a
    // new name, the last entry would be a null pointer, from which no string may be built. The
    // table holds only addresses of literals and is ready before any constructor runs, so static
    // objects of other files may call this too.
    return kEffectTypeNames[type];
}

// The whole name is compared, case and spelling included, so a caller has to write it exactly as
// the table does: "EffectAchivementBonus" gives 118, and "effectdie" gives no type although
// "EffectDie" is 16. A leading "Effect" is no test for a valid name, because some rows go without
// it, such as "SpittingSlime" (109) and "ExplosionMultiParticle" (145).
int EffectTypeNumber(const std::string& typeName)
{
    // The search stops at the first match: "EffectBackgroundSound" needs one comparison, while the
    // last name, "ExplosionMultiParticleSpitHit", and any unlisted one need 186. Callers that need
    // the number often do better to keep it. The names in the table all differ, which makes this
    // the exact inverse of EffectTypeName for 0 to 185. If a name stood there twice, its lower
    // number would be returned for both rows, and the higher one could never be found by name.
    for (int type = 0; type < kEffectTypeCount; ++type)
        if (typeName == kEffectTypeNames[type])
            return type;
    // Zero could not stand for a failed search, since it is the number of "EffectBackgroundSound".
    // The result is also neither negative nor equal to the count, so callers should compare with
    // the constant and not test for -1 or 186. Passed on to the effect pool unchecked, 187 fails
    // the pool's range test; its GetMaximum, for example, then returns 0.
    return kNoEffectTypeNumber;
}

}
