/*
 * Keeps a list of named states and moves one playhead through the playing one. Update feeds the
 * frame's delta time to Advance, which finds the state by name, moves the time and fires the
 * events passed. Play stores a name unchecked, and Advance does nothing while no state has it.
 */
#include "platform/engine/fx/Animator.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : name) {
        crc ^= static_cast<unsigned char>(c);
        // The subtraction gives an all-ones mask when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void Animator::AddState(std::string name, float lengthSeconds, std::vector<TimedEvent> events) {
    // Must run before the name is moved from.
    const int hash = StringToHash(name);
    states_.push_back({std::move(name), hash, lengthSeconds, std::move(events)});
    if (states_.size() == 1) state_ = states_.front().name;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    state_ = state;
    layer_ = layer;
    normalizedTime_ = normalizedTime;
}

void Animator::PlayByHash(int stateHash, int layer, float normalizedTime) {
    for (const State& state : states_) {
        if (state.hash == stateHash) {
            Play(state.name, layer, normalizedTime);
            return;
        }
    }
    Log::Warning("Animator.GotoState: State could not be found");
}

void Animator::Rebind() {
    triggers_.clear();
    state_ = states_.empty() ? std::string() : states_.front().name;
    layer_ = -1;
    normalizedTime_ = 0;
}

// The pointer aims into states_, so adding a state can invalidate it.
const Animator::State* Animator::Playing() const {
    for (const State& state : states_) {
        if (state.name == state_) return &state;
    }
    return nullptr;
}

void Animator::Advance(float seconds) {
    const State* state = Playing();
    if (state == nullptr || state->length <= 0 || seconds * speed_ <= 0) return;
    const float from = normalizedTime_;
    const float to = from + seconds * speed_ / state->length;
    // Stored before any event fires, so a receiver's Play is not overwritten.
    normalizedTime_ = to;
    // Copied, since a receiver may play another state or destroy the object.
    const std::vector<TimedEvent> events = state->events;
    const Handle<GameObject> object = gameObject();
    // From 0.9 to 1.2, an event at 0.1 is tried at 0.1 and fires at 1.1 in the second cycle.
    for (float cycle = std::floor(from); cycle <= to; ++cycle) {
        for (const TimedEvent& timed : events) {
            const float at = cycle + timed.normalizedTime;
            if (at > from && at <= to && object.Get() != nullptr) timed.event.FireOn(*object.Get());
        }
    }
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
