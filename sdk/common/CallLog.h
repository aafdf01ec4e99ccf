#pragma once

#include <string>
#include <vector>

namespace sdk {

// What a stand-in was asked, one readable line per call, in call order, so tests can check
// what the game told an SDK that has no other visible effect.
class CallLog {
public:
    void Record(std::string call) { m_calls.push_back(std::move(call)); }
    const std::vector<std::string>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

} // namespace sdk
