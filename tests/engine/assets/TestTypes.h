/*
 * Supplies the component and config types that asset tests name in JSON, and registers them under
 * those names. Each type with settable members describes them in a static Fields table, which maps
 * a JSON member name to a C++ member. RegisterTestTypes must run before JSON that names these
 * types is loaded.
 */
#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/serialization/FieldTable.h"
#include "engine/serialization/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine::testing {

struct Score {
    int points = 0;
};

// A behaviour with one field of every kind a template can set, which notes when it is injected
// and woken and how many of it are alive.
class Label : public Behaviour {
public:
    // Raised by the constructor and lowered by the destructor. Tests compare it before and after
    // an action to see whether labels were left behind.
    inline static int s_alive = 0;

    Label() { ++s_alive; }
    ~Label() override { --s_alive; }

    std::string text;
    int size = 0;
    Ref<SceneObject> target;
    Ref<Transform> anchor;
    Ref<Label> buddy;
    std::vector<Ref<Label>> others;
    AssetReference icon;

    // Points at an object the label does not own; it stays null until Inject has run.
    Score* score = nullptr;
    bool injected = false;
    bool awoken = false;
    bool injectedBeforeAwake = false;

    void Inject(Injector& in) override
    {
        in.Get(score);
        injected = true;
    }

    static const FieldTable<Label>& Fields()
    {
        // Built on the first call and shared afterwards. `auto` stores the chain's result by
        // value, so the table does not refer to the temporary it started from.
        static const auto table = FieldTable<Label>{}
            .Add("Text", &Label::text)
            .Add("Size", &Label::size)
            .Add("Target", &Label::target)
            .Add("Anchor", &Label::anchor)
            .Add("Buddy", &Label::buddy)
            .Add("Others", &Label::others)
            .Add("Icon", &Label::icon);
        return table;
    }

protected:
    void Awake() override
    {
        // Keeps the value `injected` has at this moment, so an injection that came later could not
        // be mistaken for one in the right order.
        awoken = true;
        injectedBeforeAwake = injected;
    }
};

// A plain component without fields.
class Marker : public Component {};

// Config types: a base and a derived one, loaded through either.
struct Settings {
    virtual ~Settings() = default;
    int volume = 0;
    AssetReference icon;

    static const FieldTable<Settings>& Fields()
    {
        static const auto table = FieldTable<Settings>{}.Add("Volume", &Settings::volume).Add("Icon", &Settings::icon);
        return table;
    }
};

struct SoundSettings : Settings {
    float pitch = 1.0f;

    static const FieldTable<SoundSettings>& Fields()
    {
        // Starts from a copy of the base table, so the derived type accepts Volume and Icon as
        // well as its own Pitch.
        static const auto table = FieldTable<SoundSettings>{Settings::Fields()}.Add("Pitch", &SoundSettings::pitch);
        return table;
    }
};

// These are the "$type" strings: the two arguments of the matching Register call joined by a comma
// and a space. Both places must change together.
inline constexpr const char* LabelType = "Tests.Assets.Label, Tests";
inline constexpr const char* MarkerType = "Tests.Assets.Marker, Tests";
inline constexpr const char* SettingsType = "Tests.Assets.Settings, Tests";
inline constexpr const char* SoundSettingsType = "Tests.Assets.SoundSettings, Tests";

inline void RegisterTestTypes()
{
    ComponentRegistry::Global().Register<Label, Behaviour>("Tests.Assets.Label", "Tests");
    ComponentRegistry::Global().Register<Marker>("Tests.Assets.Marker", "Tests");
    TypeRegistry::Global().Register<Settings>("Tests.Assets.Settings", "Tests");
    TypeRegistry::Global().Register<SoundSettings, Settings>("Tests.Assets.SoundSettings", "Tests");
}

} // namespace engine::testing
