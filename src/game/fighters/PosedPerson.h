#pragma once

#include "game/fighters/PersonBase.h"
#include "game/fighters/posing/IPlayerInfo.h"

namespace Game {

// A fighter that poses through a rig: what the rig reads of it.
class PosedPerson : public PersonBase, public IPlayerInfo {
public:
    PersonMesh* GetPersonMesh() const override { return PersonBase::GetPersonMesh(); }
    bool IsLanding() const override { return PersonBase::IsLanding(); }
    bool NeedStartPose() const override { return m_needStartPose; }
    void SetNeedStartPose(bool value) override { m_needStartPose = value; }
    glm::quat ChestRotation() const override { return PersonBase::ChestRotation(); }

private:
    bool m_needStartPose = true;
};

} // namespace Game
