// The scene's bullets beside a plain vector of structs (GameBulletsPair.h),
// on their own.

#include "bench/GameBulletsPair.h"

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(argc, argv, {BenchBullets::BulletsPair()}, "engine/plain", 2.0);
    BenchBullets::ReleaseBulletsWorld();
    return result;
}
