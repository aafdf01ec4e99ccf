#pragma once

#include "modules/audio/IAudioManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Orvex::Modules::Audio {

// Plays `soundName` on every click of the button on the same object; an empty name plays nothing.
class ButtonClickSound : public engine::Behaviour {
public:
    void Inject(engine::Injector& injector) override;

    const std::string& SoundName() const { return soundName; }
    void SetSoundName(std::string name) { soundName = std::move(name); }

    static const engine::FieldTable<ButtonClickSound>& Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    std::string soundName;
    IAudioManager* m_audioManager = nullptr;
    engine::Ref<engine::Button> m_button;
    engine::ListenerId m_clickListener = 0;
};

} // namespace Orvex::Modules::Audio
