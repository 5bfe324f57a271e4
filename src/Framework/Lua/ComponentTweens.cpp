/*
 * Turns a script's option table into tweens on a component. TweenInternal reads the options one by
 * one and joins what they ask for into a single sequence, made at the first tween, so a table that
 * asks for nothing yields null. Nested tables go through the same method and add to the same
 * sequence. AfterThat chains a further step behind an existing tween, building it with
 * TweenInternal when the step is a table. The component set as target lets AfterThat and
 * KillTweens get from one to the other.
 */
#include "Framework/Lua/ComponentTweens.h"

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaValueReader.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/lua/Limits.h"
#include "platform/lua/ScriptError.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrvexGames {

namespace {

using engine::Vector3;
using Reactive::ReactiveState;
using Conversion = LuaValueReader::EConversionNumberToVector3;

// Compares without regard to case. The position in the name list is cast to the enum, so the list
// must keep the enum's order.
tween::Ease ParseEase(const std::string& text) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string wanted = lower(text);
    std::string all;
    for (std::size_t i = 0; i < tween::kEaseNames.size(); ++i) {
        if (lower(tween::kEaseNames[i]) == wanted) return static_cast<tween::Ease>(i);
        all += (i == 0 ? "" : ", ") + std::string(tween::kEaseNames[i]);
    }
    // Reached only after the whole list has been passed, so the message names every accepted
    // easing.
    throw lua::ScriptError("easing must be one of '" + all + "'");
}

// Joins the tween into the current sequence, made (with its target) when there is none yet.
void JoinTween(engine::Component& component, std::shared_ptr<tween::Sequence>& current,
               const std::shared_ptr<tween::Tween>& tween) {
    if (!current) {
        current = tween::Tweens::Sequence();
        current->SetTarget(&component);
    }
    current->Join(tween);
}

// One tween for each object of the subtree that `make` makes one for.
template <class Make>
void JoinTweenRecursive(engine::Component& component, std::shared_ptr<tween::Sequence>& current, Make make) {
    // Walks the subtree with its own stack instead of recursion, so a deep hierarchy does not use
    // up the call stack. The component's own object comes first.
    std::vector<engine::Handle<engine::Transform>> stack{component.transform()};
    while (!stack.empty()) {
        engine::Transform* transform = stack.back().Get();
        stack.pop_back();
        if (transform == nullptr) continue;
        // An object for which nothing is made is skipped, but its children are still visited.
        if (std::shared_ptr<tween::Tween> made = make(*transform->gameObject())) JoinTween(component, current, made);
        for (int i = 0; i < transform->childCount(); ++i) stack.emplace_back(transform->GetChild(i));
    }
}

// The jump height `jumpPower` gives for a jump over `distance`.
float JumpPower(ComponentTweens::ITableLikeWrapper& options, float distance) {
    const int type = options.Get("jumpPower").Type();
    if (type == LUA_TNIL) return 0;
    if (type == LUA_TSTRING) {
        std::string text;
        LuaValueReader::TryReadString(options, "jumpPower", text);
        if (text.empty() || text.back() != '%') return distance;
        const std::string_view number(text.data(), text.size() - 1);
        float percent = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), percent);
        // The whole text before the sign must be a number: "%" has none, and "12a%" stops at the
        // a, so both throw.
        if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
            throw lua::ScriptError(text + " must be '<number>%'");
        }
        // For a distance of 5, "50%" gives 5 * 50 / 100 = 2.5.
        return distance * percent / 100;
    }
    float power = 0;
    LuaValueReader::TryReadFloat(options, "jumpPower", power, true);
    return power;
}

// Runs the script's callback in a new worker.
tween::Tween::Callback InWorker(const lua::Ref& callback) {
    // The reference is captured by value, so the script function stays alive as long as the tween
    // keeps the callback.
    return [callback] { LuaMap::RunLuaCallbackInWorker(callback); };
}

}  // namespace

ComponentTweens::TweenPtr ComponentTweens::Tween(engine::Component& component, const lua::Ref& options) {
    const std::unique_ptr<ITableLikeWrapper> table = ReactiveState::WrapTableLike(options);
    if (!table) throw lua::ScriptError("Expected ReactiveState or Table, got " + LuaMap::ToDebugString(options));
    return TweenInternal(component, *table, nullptr);
}

// Uses the object's transform as the component, which then becomes the target; KillTweens needs
// that same transform to find these tweens.
ComponentTweens::TweenPtr ComponentTweens::Tween(engine::GameObject& object, const lua::Ref& options) {
    return Tween(*object.transform(), options);
}

ComponentTweens::SequencePtr ComponentTweens::TweenInternal(engine::Component& component,
                                                            ITableLikeWrapper& options, SequencePtr current,
                                                            int depth) {
    // Nested tables raise the depth by one each, so a table that contains itself ends in this
    // error and not in a stack overflow.
    if (depth >= lua::kMaxTableDepth) throw lua::TooDeepError();
    engine::Transform& transform = *component.transform();
    float duration = 0;
    LuaValueReader::TryReadFloat(options, "duration", duration, true);
    bool global = false;
    LuaValueReader::TryReadFlag(options, "global", global);
    tween::Ease ease = tween::Ease::Linear;
    std::string easing;
    if (LuaValueReader::TryReadString(options, "easing", easing, true)) ease = ParseEase(easing);
    // The easing is captured once and applied to each tween made through here, so it covers this
    // table's tweens but not those of nested tables, which read their own.
    auto join = [&](const std::shared_ptr<tween::Tween>& made) {
        made->SetEase(ease);
        JoinTween(component, current, made);
    };

    Vector3 vector;
    if (LuaValueReader::TryReadVector3(options, "pos", vector, Conversion::None, true)) {
        join(global ? tween::Tweens::Move(transform, vector, duration)
                    : tween::Tweens::LocalMove(transform, vector, duration));
    }
    if (LuaValueReader::TryReadVector3(options, "jump", vector, Conversion::None, true)) {
        // Measured in the same space as the target, world or local, since a percentage height
        // depends on the distance between the two.
        const Vector3 from = global ? transform.position() : transform.localPosition();
        const float power = JumpPower(options, Vector3::Distance(from, vector));
        int jumps = 1;
        LuaValueReader::TryReadInt(options, "numJumps", jumps, true);
        join(global ? tween::Tweens::Jump(transform, vector, power, jumps, duration)
                    : tween::Tweens::LocalJump(transform, vector, power, jumps, duration));
    }
    // The conversion lets a single number stand for a turn about z, the axis that matters for flat
    // views.
    if (LuaValueReader::TryReadVector3(options, "angle", vector, Conversion::SetZComponent, true)) {
        bool beyond360 = false;
        LuaValueReader::TryReadFlag(options, "beyond360", beyond360);
        const tween::RotateMode mode = beyond360 ? tween::RotateMode::Beyond360 : tween::RotateMode::Fast;
        join(global ? tween::Tweens::Rotate(transform, vector, duration, mode)
                    : tween::Tweens::LocalRotate(transform, vector, duration, mode));
    }
    // Here a single number sets all three components, which scales evenly.
    if (LuaValueReader::TryReadVector3(options, "scale", vector, Conversion::SetAllComponents, true)) {
        join(tween::Tweens::Scale(transform, vector, duration));
    }
    int volume = 0;
    if (LuaValueReader::TryReadInt(options, "volume", volume, true)) {
        // The audio source is looked up only when a volume is asked for, so other tables work on
        // components without one.
        auto* source = component.GetComponent<engine::AudioSource>();
        if (source == nullptr) throw lua::ScriptError("AudioSource component not found for volume tween");
        join(tween::Tweens::Volume(*source, static_cast<float>(volume), duration));
    }
    float alpha = 0;
    if (LuaValueReader::TryReadFloat(options, "alpha", alpha, true)) {
        bool deep = false;
        LuaValueReader::TryReadFlag(options, "deep", deep);
        auto fade = [&](engine::GameObject& object) -> std::shared_ptr<tween::Tween> {
            auto* graphic = object.GetComponent<engine::Graphic>();
            // The easing is set here because these tweens bypass the join helper. SetEase hands
            // back a reference, and shared_from_this turns it into an owning pointer again.
            return graphic != nullptr ? tween::Tweens::Fade(*graphic, alpha, duration)->SetEase(ease).shared_from_this()
                                      : nullptr;
        };
        // A deep fade passes over objects without a graphic and accepts finding none at all, while
        // a plain fade requires one on the component's own object.
        if (deep) {
            JoinTweenRecursive(component, current, fade);
        } else {
            std::shared_ptr<tween::Tween> made = fade(*component.gameObject());
            if (!made) throw lua::ScriptError("Graphics component not found for alpha tween");
            JoinTween(component, current, made);
        }
    }
    engine::Color color;
    if (LuaValueReader::TryReadColor(options, "color", color, true)) {
        bool deep = false;
        LuaValueReader::TryReadFlag(options, "deep", deep);
        auto tint = [&](engine::GameObject& object) -> std::shared_ptr<tween::Tween> {
            auto* graphic = object.GetComponent<engine::Graphic>();
            return graphic != nullptr
                       ? tween::Tweens::Color(*graphic, color, duration)->SetEase(ease).shared_from_this()
                       : nullptr;
        };
        // The same rule as for alpha: missing graphics are tolerated in a subtree and are an error
        // for a single object.
        if (deep) {
            JoinTweenRecursive(component, current, tint);
        } else {
            std::shared_ptr<tween::Tween> made = tint(*component.gameObject());
            if (!made) throw lua::ScriptError("Graphics component not found for color tween");
            JoinTween(component, current, made);
        }
    }

    // Without a tween the callbacks have nothing to hang on.
    const lua::Ref completed = options.Get("completed");
    const lua::Ref onKill = options.Get("onKill");
    const lua::Ref updated = options.Get("updated");
    if (current) {
        if (!completed.IsNil()) current->OnComplete(InWorker(completed));
        if (!onKill.IsNil()) current->OnKill(InWorker(onKill));
        if (!updated.IsNil()) current->OnUpdate(InWorker(updated));
    }
    float delay = 0;
    // The delay is set on the sequence and not on single tweens, so it holds back the group as a
    // whole.
    if (LuaValueReader::TryReadFloat(options, "delay", delay, true) && current) current->SetDelay(delay);

    // Array entries are further option tables. They are counted from zero here, and so is the
    // index in the error message.
    for (int i = 0; i < options.Length(); ++i) {
        const lua::Ref entry = options.Get(i);
        if (!entry.IsTable()) {
            throw lua::ScriptError("table expected at index " + std::to_string(i) + ", got " +
                                   LuaMap::ToDebugString(entry));
        }
        // Passing the current sequence on makes the entry's tweens join it; when there is none
        // yet, the entry may create it. The temporary wrapper lives until the call returns.
        current = TweenInternal(component, *ReactiveState::WrapTableLike(entry), current, depth + 1);
    }
    if (current) current->SetTarget(&component);
    return current;
}

// Checks everything before changing anything, so an unusable next step throws without having
// altered the tween's sequence.
ComponentTweens::TweenPtr ComponentTweens::AfterThat(const TweenPtr& tween, const lua::Ref& next) {
    if (!tween) throw lua::ScriptError("afterThat needs a tween");
    engine::Object* target = tween->target();
    auto* component = dynamic_cast<engine::Component*>(target);
    // A missing target passes here, because a function, a number or another tween can follow
    // without a component; only an option table needs one.
    if (target != nullptr && component == nullptr) throw lua::ScriptError("Specified cast is not valid.");
    const bool tableLike = ReactiveState::IsTableLike(next);
    if (tableLike && component == nullptr) {
        throw lua::ScriptError("afterThat with an option table needs a tween whose target is a live component");
    }
    lua_State* L = LuaMap::Lua();
    next.Push(L);
    const bool isTween = !next.IsNil() && lua::Stack<TweenPtr>::Is(L, -1);
    // The shared pointer is taken before the pop, so the tween is held after its Lua value has
    // left the stack.
    TweenPtr appended = isTween ? lua::Stack<TweenPtr>::Check(L, -1) : nullptr;
    lua_pop(L, 1);
    if (!tableLike && !isTween && !next.IsFunction() && next.Type() != LUA_TNUMBER) {
        throw lua::ScriptError("Expected ReactiveState, Table, function or number, got " + LuaMap::ToDebugString(next));
    }

    SequencePtr sequence = std::dynamic_pointer_cast<tween::Sequence>(tween);
    // A sequence is extended in place, so chained calls keep returning the same one. A plain tween
    // is first wrapped as the opening step of a new sequence.
    if (!sequence) {
        sequence = tween::Tweens::Sequence();
        sequence->Append(tween);
    }
    if (tableLike) {
        // The table is built as a separate sequence and appended as one step, so its tweens run
        // together after the earlier ones. A table that makes no tween adds nothing.
        if (SequencePtr built = TweenInternal(*component, *ReactiveState::WrapTableLike(next), nullptr)) {
            sequence->Append(built);
        }
    } else if (isTween) {
        sequence->Append(appended);
    } else if (next.IsFunction()) {
        sequence->AppendCallback(InWorker(next));
    } else {
        next.Push(L);
        // Only a number can get this far, as the type check above has refused everything else; it
        // is the pause in seconds.
        const auto seconds = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        sequence->AppendInterval(seconds);
    }
    return sequence;
}

void ComponentTweens::Kill(const TweenPtr& tween, bool complete) {
    // A null tween is accepted and ignored.
    if (tween) tween->Kill(complete);
}

void ComponentTweens::KillTweens(engine::Component& component, bool complete) {
    // Selects by target, so the component must be the one the tweens were made with.
    tween::TweenManager::Kill(&component, complete);
}

}  // namespace OrvexGames
