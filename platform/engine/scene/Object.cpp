/*
 * Backs weak handles with a process-wide slot table: each object takes a slot when constructed and
 * gives it back when destroyed. A handle stores the slot and its generation, and resolves only
 * while both still match. The Destroy functions and DontDestroyOnLoad pass their work to the live
 * world.
 */
#include "platform/engine/scene/Object.h"

#include <vector>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/detail/Slots.h"

namespace engine {

namespace detail {
namespace {
struct Slot {
    Object* object = nullptr;
    // Starts at 1 because a default handle holds generation 0 and must not match.
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}
}  // namespace

SlotId AcquireSlot(Object* object) {
    SlotTable& table = Table();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = object;
    return {index, table.slots[index].generation};
}

void ReleaseSlot(SlotId id) noexcept {
    SlotTable& table = Table();
    if (id.slot >= table.slots.size()) return;
    Slot& slot = table.slots[id.slot];
    // Ignores a stale or repeated release, which would otherwise list the slot as free twice and
    // let two objects share it.
    if (slot.generation != id.generation || !slot.object) return;
    slot.object = nullptr;
    // Ends every handle to the old object: after slot 3 is released at generation 1, a handle (3,
    // 1) stays null even when the slot is reused at 2. Wrapping skips 0, the null generation.
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(id.slot);
}

Object* ResolveHandle(std::uint32_t slot, std::uint32_t generation) noexcept {
    const SlotTable& table = Table();
    if (slot >= table.slots.size()) return nullptr;
    const Slot& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

int NextInstanceId() noexcept {
    static int next = 0;
    return ++next;
}
}  // namespace detail

Object::Object() : instanceId_(detail::NextInstanceId()) {
    detail::SlotId id = detail::AcquireSlot(this);
    slot_ = id.slot;
    generation_ = id.generation;
}

// Runs after the derived destructors, so handles still resolve while those execute.
Object::~Object() { detail::ReleaseSlot({slot_, generation_}); }

}  // namespace engine

namespace engine {

void Object::Destroy(Object* object) {
    if (object) detail::Live().world.RequestDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) detail::Live().world.DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* target = dynamic_cast<GameObject*>(object);
    // A component stands for its whole object. Null fails both casts and does nothing.
    if (auto* component = dynamic_cast<Component*>(object)) target = component->gameObject();
    if (target) detail::Live().world.DontDestroyOnLoad(*target);
}

}  // namespace engine
