#pragma once

#include <cstdint>

namespace engine {
class Object;
}

namespace engine::detail {

// The process-wide table behind handles: a slot per live object and a
// generation that grows when the object goes, so old handles read null.
struct SlotId {
    std::uint32_t slot;
    std::uint32_t generation;
};

SlotId AcquireSlot(Object* object);
// Ends the slot's current generation; safe to call twice.
void ReleaseSlot(SlotId id) noexcept;
int NextInstanceId() noexcept;

}  // namespace engine::detail
