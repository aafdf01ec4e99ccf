/*
 * Describes a joint as plain settings and leaves the simulation to PhysicsWorld. Enabling
 * registers the joint with the current world and disabling withdraws it; the world, a friend
 * class, can read the private settings and m_state directly.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/assets/RefCodec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsState.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace engine {

// Defined here, like the destructor, because m_state's unique_ptr needs the complete JointState,
// which the header only forward-declares.
CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint()
{
    // Without a state the destructor does not ask for a current world at all.
    if (m_state) PhysicsWorld::Current().Remove(*this);
}

const FieldTable<CharacterJoint>& CharacterJoint::Fields()
{
    // Built once, on first use. The strings are the keys of the stored data, so a member can be
    // renamed freely but its key cannot.
    static const auto table = FieldTable<CharacterJoint>{}
                                  .Add("m_ConnectedBody", &CharacterJoint::m_connectedBody)
                                  .Add("m_Anchor", &CharacterJoint::m_anchor)
                                  .Add("m_Axis", &CharacterJoint::m_axis)
                                  .Add("m_SwingAxis", &CharacterJoint::m_swingAxis)
                                  .Add("m_LowTwistLimit", &CharacterJoint::m_lowTwistLimit)
                                  .Add("m_HighTwistLimit", &CharacterJoint::m_highTwistLimit)
                                  .Add("m_Swing1Limit", &CharacterJoint::m_swing1Limit)
                                  .Add("m_Swing2Limit", &CharacterJoint::m_swing2Limit);
    return table;
}

void CharacterJoint::SetTwistLimits(float low, float high)
{
    // Stored as given, neither ordered nor clamped, and m_state is not touched here.
    m_lowTwistLimit = low;
    m_highTwistLimit = high;
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2)
{
    m_swing1Limit = swing1;
    m_swing2Limit = swing2;
}

void CharacterJoint::OnEnable()
{
    PhysicsWorld::Current().Add(*this);
}

void CharacterJoint::OnDisable()
{
    PhysicsWorld::Current().Remove(*this);
}

} // namespace engine
