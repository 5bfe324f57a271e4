#include "Framework/Utils/TimerTaskState.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/frame/Random.h"

namespace OrvexGames {

namespace {
// States per block: large, so that thousands of tasks take a few blocks.
constexpr std::size_t kBlockSize = 1024;

struct Pool {
    std::vector<std::unique_ptr<TimerTaskState[]>> blocks;
    std::vector<TimerTaskState*> free;  // taken from the back
};

// Never destroyed: tasks held by other static objects may go after it at exit.
Pool& ThePool() {
    static Pool* pool = new Pool();
    return *pool;
}

// The random ranges of the states that have one.
std::unordered_map<const TimerTaskState*, std::pair<float, float>>& Ranges() {
    static auto* ranges = new std::unordered_map<const TimerTaskState*, std::pair<float, float>>();
    return *ranges;
}
}  // namespace

TimerTaskState& TimerTaskState::Take() {
    Pool& pool = ThePool();
    if (pool.free.empty()) {
        pool.blocks.push_back(std::make_unique<TimerTaskState[]>(kBlockSize));
        TimerTaskState* block = pool.blocks.back().get();
        // Handed out from the block's start, so that tasks made one after the
        // other lie one after the other.
        for (std::size_t i = kBlockSize; i-- > 0;) pool.free.push_back(&block[i]);
    }
    TimerTaskState* state = pool.free.back();
    pool.free.pop_back();
    return *state;
}

void TimerTaskState::GiveBack(TimerTaskState& state) {
    state.RandomizeTime(std::nullopt);
    state = TimerTaskState();
    ThePool().free.push_back(&state);
}

void TimerTaskState::RandomizeTime(std::optional<std::pair<float, float>> range) {
    if (range) {
        Ranges()[this] = *range;
    } else if (randomized) {
        Ranges().erase(this);
    }
    randomized = range.has_value();
}

void TimerTaskState::DrawDuration() {
    const std::pair<float, float>& range = Ranges().at(this);
    Duration = engine::Random::Range(range.first, range.second);
}

}  // namespace OrvexGames
