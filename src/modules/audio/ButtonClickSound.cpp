/*
 * Connects the button on its own object to the audio manager. Awake registers the click listener,
 * each click passes the current sound name on, and OnDestroy removes the listener.
 */
#include "modules/audio/ButtonClickSound.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace Orvex::Modules::Audio {

void ButtonClickSound::Inject(engine::Injector& injector)
{
    injector.Get(m_audioManager);
}

void ButtonClickSound::Awake()
{
    m_button = GetComponent<engine::Button>();
    if (!m_button) {
        engine::Log::Error("ButtonClickSound: Awake(): '{}' has no button", GetSceneObject().Name());
        return;
    }
    // The listener captures a raw this, so the id is kept for OnDestroy to remove it.
    m_clickListener = m_button->OnClick().AddListener([this] { OnClick(); });
}

void ButtonClickSound::OnDestroy()
{
    if (m_button) m_button->OnClick().RemoveListener(m_clickListener);
}

void ButtonClickSound::OnClick()
{
    if (m_audioManager) m_audioManager->PlaySound(soundName, 1.0f, 0.0f);
}

const engine::FieldTable<ButtonClickSound>& ButtonClickSound::Fields()
{
    static const auto table = engine::FieldTable<ButtonClickSound>{}.Add("soundName", &ButtonClickSound::soundName);
    return table;
}

} // namespace Orvex::Modules::Audio
