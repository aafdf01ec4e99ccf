/*
 * Keeps the chosen index within the options and the caption in step with it. Changes to the
 * options, the value or the caption end in RefreshShownValue, which does nothing without a live
 * caption.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void Dropdown::AddOptions(const std::vector<Option>& options)
{
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) m_options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify)
{
    // The floor of 0 keeps the clamp range valid with no options; with three, a value of 7 becomes
    // 2.
    const int last = std::max(0, static_cast<int>(m_options.size()) - 1);
    const int clamped = std::clamp(value, 0, last);
    if (clamped == m_value) return;
    m_value = clamped;
    RefreshShownValue();
    // Called last, so listeners already see the new value and caption.
    if (notify) m_onValueChanged.Invoke(m_value);
}

void Dropdown::SetCaptionText(Text* caption)
{
    m_caption = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    Text* caption = m_caption.Get();
    if (!caption) return;
    caption->SetText(m_options.empty() ? std::string() : m_options[static_cast<std::size_t>(m_value)].text);
}

} // namespace engine
