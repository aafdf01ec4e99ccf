#pragma once

namespace Game {

class WeaponController;

// Told by a skin whether its weapon set holds one weapon or two.
class IWeaponSetupListener {
public:
    virtual ~IWeaponSetupListener() = default;
    // `weaponController` is none when the lone item is not a weapon (a shield).
    virtual void OnSingleWeapon(WeaponController* weaponController) = 0;
    virtual void OnTwoWeapons() = 0;
};

} // namespace Game
