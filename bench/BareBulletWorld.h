#pragma once

#include <btBulletDynamicsCommon.h>

namespace BenchStages {

// A Bullet world with the default parts and earth gravity, for the benchmarks that measure
// Bullet alone as the floor of what our physics costs.
struct BareBulletWorld {
    BareBulletWorld() { world.setGravity({0, -9.81f, 0}); }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

} // namespace BenchStages
