#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Text;

// A choice among options. The list that would open on a tap is not modelled: the choice is made
// by setting the value. The value is an index into the options, clamped to them (0 with none);
// listeners hear every change, with the rules of UiEvent. The caption text, when set, shows the
// chosen option's text.
class Dropdown final : public Selectable {
public:
    struct Option {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    const std::vector<Option>& Options() const { return m_options; }
    void AddOptions(const std::vector<Option>& options);
    void AddOptions(const std::vector<std::string>& texts);
    // Also resets the value to 0, without telling the listeners.
    void ClearOptions();

    int Value() const { return m_value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    UiEvent<int>& OnValueChanged() { return m_onValueChanged; }

    Text* CaptionText() const { return m_caption.Get(); }
    void SetCaptionText(Text* caption);
    // Writes the chosen option's text into the caption (empty with no options).
    void RefreshShownValue();

private:
    void Set(int value, bool notify);

    std::vector<Option> m_options;
    int m_value = 0;
    Ref<Text> m_caption;
    UiEvent<int> m_onValueChanged;
};

} // namespace engine
