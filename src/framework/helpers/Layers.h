#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace Modules::Core::Modules::Scripts::Extensions {

// The render layers the framework names, and their numbers as the project defines them (-1 for a
// layer it does not define). The numbers are looked up once, on the first use of any of them.
class Layers {
public:
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view UI3D = "UI3D";
    static constexpr std::string_view BOMB = "Bomb";
    static constexpr std::string_view FLY_ITEM = "FlyItem";
    static constexpr std::string_view HOURGLASS = "Hourglass";
    static constexpr std::string_view HOURGLASS_BALL = "HourglassBall";

    static int DEFAULT_INDEX();
    static int UI_INDEX();
    static int UI3D_INDEX();
    static int BOMB_INDEX();
    static int FLY_ITEM_INDEX();
    static int HOURGLASS_INDEX();
    static int HOURGLASS_BALL_INDEX();

    // On the object and every descendant, inactive ones included.
    static void SetLayerOnAll(engine::SceneObject& obj, int layer);

private:
    struct Indexes;
    static const Indexes& Index();
};

} // namespace Modules::Core::Modules::Scripts::Extensions
