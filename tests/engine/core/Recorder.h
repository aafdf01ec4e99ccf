/*
 * Lets tests read back which lifecycle callbacks ran and in what order: the overrides pass through
 * Record, which appends to a vector owned by the test.
 */
#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine::testing {

// A behaviour that writes each lifecycle callback into a shared journal as "<name>.<callback>".
class Recorder : public Behaviour {
public:
    // Not owned, and it must outlive the behaviour. While null, entries are dropped, so the Awake
    // and OnEnable that run during AddComponent go unrecorded.
    std::vector<std::string>* journal = nullptr;
    std::string name = "r";

    void Record(const std::string& what) const
    {
        if (journal) journal->push_back(name + "." + what);
    }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

} // namespace engine::testing
