#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

namespace engine_test {

// The calls that the engine made, as "<label>.<callback>" texts, in order.
using Journal = std::vector<std::string>;

// A component that writes each lifecycle callback into a journal.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) { journal_.push_back(label_ + "." + what); }
    const std::string& label() const { return label_; }

private:
    Journal& journal_;
    std::string label_;
};

}  // namespace engine_test
