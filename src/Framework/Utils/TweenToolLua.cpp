// The Lua face of TweenTool: its operations as fields of "TweenTool".
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/tween/TweenLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Utils/TweenTool.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/Class.h"
#include "platform/tween/Tween.h"

namespace OrvexGames {

// Binds the operations that scripts may call; Close and PreparePath are left out and stay internal
// to C++. The strings are the names scripts use, so renaming a C++ method does not affect scripts
// as long as its string stays. A changed parameter list does, because the binding takes the
// signature from the method pointer.
void DescribeLuaType(lua::Class<TweenTool>& type) {
    using Ease = tween::Ease;
    // Shared by the bindings whose last parameter is an ease. It keeps "not given" apart from a
    // chosen ease: Finish leaves the tween's own ease alone for most of them, while the two
    // S-moves pass Unset on.
    const lua::Defaults unsetEase{Ease::Unset};
    // For the three kills the default stands for the trailing `complete` flag, so a script that
    // omits it asks for completion. To, Shake, SetLoops, the punches and the other shakes are
    // bound without any default.
    type.Static("KillAll", &TweenTool::KillAll, lua::Defaults{true})
        .Static("Kill", &TweenTool::Kill, lua::Defaults{true})
        .Static("KillTween", &TweenTool::KillTween, lua::Defaults{true})
        .Static("ShowPop", &TweenTool::ShowPop, unsetEase)
        .Static("HidePop", &TweenTool::HidePop, unsetEase)
        .Static("Move", &TweenTool::Move, unsetEase)
        .Static("Scale", &TweenTool::Scale, unsetEase)
        .Static("Fade", &TweenTool::Fade, unsetEase)
        .Static("FadeText", &TweenTool::FadeText, unsetEase)
        .Static("FadeImage", &TweenTool::FadeImage, unsetEase)
        .Static("FadeDeep", &TweenTool::FadeDeep, unsetEase)
        .Static("To", &TweenTool::To)
        .Static("Shake", &TweenTool::Shake)
        .Static("RotateBeyond360", &TweenTool::RotateBeyond360, unsetEase)
        .Static("Rotate", &TweenTool::Rotate, unsetEase)
        .Static("RotateBeyond360Deg", &TweenTool::RotateBeyond360Deg, unsetEase)
        .Static("RotateDeg", &TweenTool::RotateDeg, unsetEase)
        .Static("SetLoops", &TweenTool::SetLoops)
        .Static("PunchPosition", &TweenTool::PunchPosition)
        .Static("PunchRotate", &TweenTool::PunchRotate)
        .Static("PunchScale", &TweenTool::PunchScale)
        .Static("ShakePosition", &TweenTool::ShakePosition)
        .Static("ShakeRotation", &TweenTool::ShakeRotation)
        .Static("ShakeScale", &TweenTool::ShakeScale)
        .Static("SMove", &TweenTool::SMove, unsetEase)
        .Static("SMoveLocal", &TweenTool::SMoveLocal, unsetEase);
}

}  // namespace OrvexGames
