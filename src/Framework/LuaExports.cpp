/*
 * Publishes the host's API to Lua: a static table pairs each key with a plain function that
 * registers it, and Export walks that table from top to bottom. Small templates turn a type, a
 * typed function, a raw callback, an extension class or a parameterless step into that one
 * function shape, while some rows point straight at a module's own publisher. Export prepares
 * LuaMap first, then hands each row to Publish, which contains a standard exception to its row and
 * logs it. Entries exposes the same table without publishing anything. Table order is publication
 * order.
 */
#include "Framework/LuaExports.h"

#include <exception>
#include <string>

#include "Config/Config.h"
#include "Framework/Audio/Audio.h"
#include "Framework/Audio/ISoundBankLua.h"
#include "Framework/Audio/EmptySoundBank.h"
#include "Framework/Audio/SoundBank.h"
#include "Framework/Drawing/ColoringBook.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "Framework/EngineLua/UnlistedTypesLua.h"
#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/EngineLua/device/DeviceLua.h"
#include "Framework/EngineLua/frame/FrameLua.h"
#include "Framework/EngineLua/physics/PhysicsLua.h"
#include "Framework/EngineLua/fx/FxLua.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/ComponentGetterLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/EngineLua/tween/TweenLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/EngineLua/device/FileInfo.h"
#include "Framework/Libs/QuickLook/QuickLookLua.h"
#include "Framework/Utils/FilePicker.h"
#include "Scripts/ProjectServices.h"
#include "platform/services/Gyroscope.h"
#include "Framework/EngineLua/video/VideoLua.h"
#include "Framework/Audio/UrlAudio.h"
#include "Framework/Events/GameEvent.h"
#include "Framework/Events/OrvexAnimationEvent.h"
#include "Framework/Events/OrvexAnimationEventSupport.h"
#include "Framework/Graphics/FontList.h"
#include "Framework/Graphics/UrlImage.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "Framework/Graphics/UrlVideo.h"
#include "Framework/Lua/ComponentTweens.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Login/StrategyLoginApple.h"
#include "Framework/Login/StrategyLoginGoogle.h"
#include "Framework/Lua/VectorExtensions.h"
#include "Framework/MainLua.h"
#include "Framework/Pool/AssetPoolLua.h"
#include "Framework/PrefabCache.h"
#include "Framework/RemoteSceneHandle.h"
#include "Framework/ScriptAnimators.h"
#include "Framework/ScriptComponents.h"
#include "Framework/ScriptInput.h"
#include "Framework/ScriptSceneGraph.h"
#include "Framework/ScriptSprites.h"
#include "Framework/ScriptTextures.h"
#include "Framework/ScriptValues.h"
#include "Framework/SpriteCache.h"
#include "Framework/UI/CorvaneRatingDialog.h"
#include "Framework/Utils/LoadingStatus.h"
#include "Framework/Utils/ParticleFX.h"
#include "Framework/Utils/QRCodeScanner.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TweenShortcuts.h"
#include "Framework/Utils/TweenTool.h"
#include "Framework/Utils/WebCamComponent.h"
#include "Framework/Views/View.h"
#include "Framework/Views/ViewUserDataDescriptor.h"
#include "Framework/Web/Web.h"
#include "Framework/Web/WebResponse.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/resources/FontAsset.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/resources/Sprite.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/RectTransformUtility.h"
#include "platform/engine/scene/SpriteMaskInteraction.h"
#include "platform/engine/fx/Animator.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/SpriteShapeRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ColorBlock.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiAction.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/engine/values/Bounds.h"
#include "platform/engine/values/DateTimeOffset.h"
#include "platform/engine/values/Ray.h"
#include "platform/engine/values/RectOffset.h"
#include "platform/services/WebCamDevice.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

using OrvexGames::LuaEnum;
using OrvexGames::LuaMap;

namespace {

using Kind = LuaExports::Kind;

// The kinds of publishing, each a one-liner in the table; what they publish
// (a type's Lua face, a function) belongs to the module behind the row.
template <class T>
void Type(const char* key) {
    // T selects what is registered and key only names it, so one C++ type can stand in several
    // rows: engine::TimeSpan is published as "engine.TimeSpan" in row 3 and as "TimeSpan" in row
    // 110. Enum rows, such as 139 for KeyCode, pass LuaEnum around the enum instead of the bare
    // enum. The row's Kind does not reach this call, so a NamedType and an UnnamedType row that
    // use this template are registered in the same way.
    LuaMap::RegisterType<T>(key);
}

// F is a template argument, not a parameter, because a row can hold only a function that takes a
// key. Each F gets its own instantiation with the target fixed at compile time, so no state has to
// be stored beside the pointer. As F is declared auto, it accepts functions of different
// signatures, but not an overloaded name, from which no single type can be deduced.
// ScriptComponents::GetComponentOfObject and GetComponent therefore need separate C++ names,
// although rows 42 and 43 give both the Lua key getComponent.
template <auto F>
void Function(const char* key) {
    // F arrives with its full signature in its type, unlike the raw callbacks below, which share
    // one type. A change to the parameters or the result of a published C++ function therefore
    // changes what is registered here without any edit to its row. The compiler checks nothing on
    // the script side, so look for the scripts that use the key before changing such a signature.
    LuaMap::RegisterFunction(key, F);
}

// The spelled-out type of F admits only functions that take a CallContext and return a RawResult;
// any other signature stops the build. This form suits functions that may have to wait, because
// their result can be RawResult::Yield(), after which a WorkerHandle resumes the suspended worker.
// Kind and template are not tied together: rows 199 and 204 are also marked CallbackFunction, but
// go through publishers of MainLua.
template <lua::RawResult (*F)(lua::CallContext&)>
void Callback(const char* key) {
    // RawCallback wraps the pointer into the value that Register takes, where the typed form
    // passes the pointer itself. The type of F says nothing about the arguments a script has to
    // give, so that knowledge lies in F alone, and a change to it shows neither here nor in the
    // table row.
    LuaMap::Register(key, lua::RawCallback(F));
}

// Ext is a class that adds methods to types that already have a Lua face, as VectorExtensions does
// for Vector3 and Vector2. The parameter has no name because it is not used, but it must stay: the
// address of this function goes into the same publish field as the others, so the signature has to
// match.
template <class Ext>
void Extension(const char*) {
    // Only the class is passed on, not the row's key. The names scripts call come from the
    // extension itself: VectorExtensions gives SetX, OffsetX and the rest as strings in
    // RegisterExtensions. Renaming the row changes the log text and what Entries shows, but no
    // script method. Keep the row for VectorExtensions below rows 9 and 10, which register the
    // vector types it extends.
    LuaMap::RegisterExtensionType<Ext>();
}

// Brings work that does not fit a single key into the table, so that it runs at a set place among
// the rows and under the same error handling. F must take no arguments and return nothing. A step
// that needs a value has to fetch it itself, since the row can give it none.
template <void (*F)()>
void Step(const char*) {
    // The key is not handed to F, yet it is still useful: if F throws a standard exception,
    // Publish logs it under that key, for example as "Could not publish
    // ProjectServices.RegisterLua: " and the reason. One step may register many things, and
    // whatever it did before the throw stays done, since nothing here takes it back.
    F();
}

// Each row holds a number, a key, a kind and a publisher. Publishing uses only the key and the
// publisher; number and kind serve those who read Entries, and the compiler does not check that a
// kind suits its publisher. Numbers run from 1 to 237 in table order, while Step and ExtensionType
// rows carry 0, so 0 identifies no single row. Keys are not unique either: LoadTexture stands in
// rows 176 and 178, with an asynchronous and a plain function. Keep the order of such rows, since
// they reach LuaMap one after the other.
const LuaExports::Entry kEntries[] = {
    {1, "Application", Kind::NamedType, &Type<engine::Application>},
    {2, "SystemInfo", Kind::NamedType, &Type<engine::SystemInfo>},
    {3, "engine.TimeSpan", Kind::UnnamedType, &Type<engine::TimeSpan>},
    {4, "Gyroscope", Kind::NamedType, &Type<services::Gyroscope>},
    {5, "OrvexGames.LoadingStatus", Kind::UnnamedType, &Type<OrvexGames::LoadingStatus>},
    {6, "RuntimePlatform", Kind::NamedType, &Type<LuaEnum<engine::RuntimePlatform>>},
    {7, "Quaternion", Kind::NamedType, &Type<engine::Quaternion>},
    {8, "Vec4", Kind::NamedType, &Type<engine::Vector3>},
    {9, "Vec3", Kind::NamedType, &Type<engine::Vector3>},
    {10, "Vec2", Kind::NamedType, &Type<engine::Vector2>},
    {11, "engine.UI.Action", Kind::UnnamedType, &Type<engine::UiAction>},
    {12, "Time", Kind::NamedType, &Type<engine::Time>},
    {13, "Timer", Kind::NamedType, &Type<OrvexGames::Timer>},
    {14, "TimerTask", Kind::NamedType, &Type<OrvexGames::TimerTask>},
    {15, "tween.Tween", Kind::UnnamedType, &Type<tween::Tween>},
    {16, "tween.Tweener", Kind::UnnamedType, &Type<tween::Tweener>},
    {17, "Ease", Kind::NamedType, &Type<LuaEnum<tween::Ease>>},
    {18, "V", Kind::TypeWithDescriptor, &orvex::Framework::Views::ViewUserDataDescriptor::Publish},
    {19, "engine.SpriteRenderer", Kind::UnnamedType, &Type<engine::SpriteRenderer>},
    {20, "engine.RaycastHit2D", Kind::UnnamedType, &Type<engine::RaycastHit2D>},
    {21, "engine.Ray", Kind::UnnamedType, &Type<engine::Ray>},
    {22, "Physics2D", Kind::NamedType, &Type<engine::Physics2D>},
    {23, "Button", Kind::NamedType, &Type<engine::Button>},
    {24, "Toggle", Kind::NamedType, &Type<engine::Toggle>},
    {25, "engine.UI.ColorBlock", Kind::UnnamedType, &Type<engine::ColorBlock>},
    {26, "ParticleFX", Kind::NamedType, &Type<OrvexGames::ParticleFX>},
    {27, "engine.Color", Kind::UnnamedType, &Type<engine::Color>},
    {28, "TweenTool", Kind::NamedType, &Type<OrvexGames::TweenTool>},
    {29, "Drawing", Kind::NamedType, &Game::Drawing::ColoringBook::Publish},
    {30, "GridLayoutGroup", Kind::NamedType, &Type<engine::GridLayoutGroup>},
    {31, "VerticalLayoutGroup", Kind::NamedType, &Type<engine::VerticalLayoutGroup>},
    {32, "HorizontalLayoutGroup", Kind::NamedType, &Type<engine::HorizontalLayoutGroup>},
    {33, "Gyro", Kind::TypedFunction, &Function<&services::Gyro>},
    {34, "SetGyroEnabled", Kind::TypedFunction, &Function<&services::SetGyroEnabled>},
    {35, "GetGyroAngles", Kind::TypedFunction, &Function<&services::GetGyroAngles>},
    {36, "GetGyroVelocity", Kind::TypedFunction, &Function<&services::GetGyroVelocity>},
    {37, "CastRay2D", Kind::CallbackFunction, &Callback<&ScriptInput::CastRay2D>},
    {38, "CastRayUI", Kind::CallbackFunction, &Callback<&ScriptInput::CastRayUI>},
    {39, "DisableInput", Kind::TypedFunction, &Function<&ScriptInput::DisableInput>},
    {40, "getAllDescendants", Kind::TypedFunction, &Function<&ScriptSceneGraph::GetAllDescendants>},
    {41, "addComponent", Kind::TypedFunction, &Function<&ScriptComponents::AddComponent>},
    {42, "getComponent", Kind::TypedFunction, &Function<&ScriptComponents::GetComponentOfObject>},
    {43, "getComponent", Kind::TypedFunction, &Function<&ScriptComponents::GetComponent>},
    {44, "getComponentInChildren", Kind::TypedFunction,
     &Function<&ScriptComponents::GetComponentInChildrenOfObject>},
    {45, "getComponentInChildren", Kind::TypedFunction, &Function<&ScriptComponents::GetComponentInChildren>},
    {46, "changeSortingOrderDeep", Kind::TypedFunction, &Function<&ScriptComponents::ChangeSortingOrderDeep>},
    {47, "destroyGameObject", Kind::TypedFunction, &Function<&ScriptSceneGraph::DestroyGameObject>},
    {48, "emptyGameObject", Kind::TypedFunction, &Function<&ScriptSceneGraph::EmptyGameObject>},
    {49, "getGameObject", Kind::TypedFunction, &Function<&ScriptSceneGraph::GetGameObject>},
    {50, "setAsLastSibling", Kind::TypedFunction, &Function<&ScriptSceneGraph::SetAsLastSibling>},
    {51, "getColoringBookComponent", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<Game::Drawing::ColoringBook>>},
    {52, "getSpriteShapeRenderer", Kind::TypedFunction,
     &Function<&engine::GetSiblingComponent<engine::SpriteShapeRenderer>>},
    {53, "getSpriteRenderer", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::SpriteRenderer>>},
    {54, "getImage", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::Image>>},
    {55, "getUrlImage", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<orvex::Framework::Graphics::UrlImage>>},
    {56, "getUrlVideo", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<orvex::Framework::Graphics::UrlVideo>>},
    {57, "getToggle", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::Toggle>>},
    {58, "getButton", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::Button>>},
    {59, "getVideoPlayer", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::VideoPlayer>>},
    {60, "getAnimator", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::Animator>>},
    {61, "getView", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<orvex::Framework::Views::View>>},
    {62, "getGridLayoutGroup", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::GridLayoutGroup>>},
    {63, "getVerticalLayoutGroup", Kind::TypedFunction,
     &Function<&engine::GetSiblingComponent<engine::VerticalLayoutGroup>>},
    {64, "getHorizontalLayoutGroup", Kind::TypedFunction,
     &Function<&engine::GetSiblingComponent<engine::HorizontalLayoutGroup>>},
    {65, "getScrollRect", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::ScrollRect>>},
    {66, "getRectTransform", Kind::TypedFunction,
     &Function<&engine::GetSiblingComponent<engine::RectTransform>>},
    {67, "getTextMeshPro", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::Text>>},
    {68, "getInputTextMeshPro", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::InputField>>},
    {69, "onAnimationEvent", Kind::TypedFunction, &Function<&OrvexAnimationEventSupport::OnAnimationEvent>},
    {70, "enableCollider", Kind::TypedFunction, &Function<&ScriptSceneGraph::EnableCollider>},
    {71, "ScreenToWorldPoint", Kind::TypedFunction, &Function<&ScriptSceneGraph::ScreenToWorldPoint>},
    {72, "playAnimator", Kind::TypedFunction, &Function<&ScriptAnimators::PlayAnimator>},
    {73, "rebindAnimator", Kind::TypedFunction, &Function<&ScriptAnimators::RebindAnimator>},
    {74, "updateAnimator", Kind::TypedFunction, &Function<&ScriptAnimators::UpdateAnimator>},
    {75, "setAnimatorSpeed", Kind::TypedFunction, &Function<&ScriptAnimators::SetAnimatorSpeed>},
    {76, "setEulerAngles", Kind::TypedFunction, &Function<&ScriptSceneGraph::SetEulerAngles>},
    {77, "setLocalEulerAngles", Kind::TypedFunction, &Function<&ScriptSceneGraph::SetLocalEulerAngles>},
    {78, "setSpriteMaskInteraction", Kind::TypedFunction, &Function<&ScriptSprites::SetSpriteMaskInteraction>},
    {79, "PlayerPrefs_SetString", Kind::TypedFunction, &Function<&engine::PlayerPrefsSetString>},
    {80, "PlayerPrefs_GetString", Kind::TypedFunction, &Function<&engine::PlayerPrefsGetString>},
    {81, "PlayerPrefs_GetStringDefault", Kind::TypedFunction,
     &Function<&engine::PlayerPrefsGetStringDefault>},
    {82, "PlayerPrefs_SetFloat", Kind::TypedFunction, &Function<&engine::PlayerPrefsSetFloat>},
    {83, "PlayerPrefs_GetFloat", Kind::TypedFunction, &Function<&engine::PlayerPrefsGetFloat>},
    {84, "PlayerPrefs_GetFloatDefault", Kind::TypedFunction, &Function<&engine::PlayerPrefsGetFloatDefault>},
    {85, "PlayerPrefs_Save", Kind::TypedFunction, &Function<&engine::PlayerPrefsSave>},
    {86, "PlayerPrefs_DeleteKey", Kind::TypedFunction, &Function<&engine::PlayerPrefsDeleteKey>},
    {87, "OffsetPtX", Kind::TypedFunction, &Function<&ScriptValues::OffsetPtX>},
    {88, "OffsetPtY", Kind::TypedFunction, &Function<&ScriptValues::OffsetPtY>},
    {89, "OffsetPt", Kind::TypedFunction, &Function<&ScriptValues::OffsetPt>},
    {90, "Vector2", Kind::TypedFunction, &Function<&ScriptValues::Vector2>},
    {91, "Vector3", Kind::TypedFunction, &Function<&ScriptValues::Vector3>},
    {92, "Vector4", Kind::TypedFunction, &Function<&ScriptValues::Vector4>},
    {93, "SetFlipX", Kind::TypedFunction, &Function<&ScriptSprites::SetFlipX>},
    {94, "SetFlipY", Kind::TypedFunction, &Function<&ScriptSprites::SetFlipY>},
    {95, "GetFlipX", Kind::TypedFunction, &Function<&ScriptSprites::GetFlipX>},
    {96, "GetFlipY", Kind::TypedFunction, &Function<&ScriptSprites::GetFlipY>},
    {97, "getSpriteSize", Kind::TypedFunction, &Function<&ScriptSprites::GetSpriteSize>},
    {98, "ScreenshotRequest", Kind::NamedType, &Type<Game::Drawing::ScreenshotRequest>},
    {99, "GameObject", Kind::NamedType, &Type<engine::GameObject>},
    {100, "Transform", Kind::NamedType, &Type<engine::Transform>},
    {101, "engine.UI.ScrollRect", Kind::UnnamedType, &Type<engine::ScrollRect>},
    {102, "EnsureVerticalScrollVisible", Kind::TypedFunction,
     &Function<&ScriptSceneGraph::EnsureVerticalScrollVisible>},
    {103, "AssetPool", Kind::NamedType, &OrvexGames::AssetPoolLua::Publish},
    {104, "engine.UI.Image", Kind::UnnamedType, &Type<engine::Image>},
    {105, "engine.UI.RawImage", Kind::UnnamedType, &Type<engine::RawImage>},
    {106, "UrlImage", Kind::NamedType, &orvex::Framework::Graphics::UrlImage::Publish},
    {107, "UrlVideo", Kind::NamedType, &orvex::Framework::Graphics::UrlVideo::Publish},
    {108, "DateTime", Kind::NamedType, &Type<engine::DateTime>},
    {109, "DateTimeOffset", Kind::NamedType, &Type<engine::DateTimeOffset>},
    {110, "TimeSpan", Kind::NamedType, &Type<engine::TimeSpan>},
    {111, "RectTransform", Kind::NamedType, &Type<engine::RectTransform>},
    {112, "RectOffset", Kind::NamedType, &Type<engine::RectOffset>},
    {113, "Animator", Kind::NamedType, &Type<engine::Animator>},
    {114, "OrvexAnimationEventSupport", Kind::UnnamedType, &Type<OrvexAnimationEventSupport>},
    {115, "OrvexAnimationEvent", Kind::UnnamedType, &Type<OrvexAnimationEvent>},
    {116, "CameraClearFlags", Kind::NamedType, &Type<LuaEnum<engine::CameraClearFlags>>},
    {117, "OrvexGames.GameEvent", Kind::UnnamedType, &Type<OrvexGames::GameEvent>},
    {118, "engine.Sprite", Kind::UnnamedType, &Type<engine::Sprite>},
    {119, "engine.Material", Kind::UnnamedType, &Type<engine::Material>},
    {120, "engine.Texture", Kind::UnnamedType, &Type<engine::Texture>},
    {121, "engine.Texture2D", Kind::UnnamedType, &Type<engine::Texture2D>},
    {122, "engine.RenderTexture", Kind::UnnamedType, &Type<engine::RenderTexture>},
    {123, "engine.Shader", Kind::UnnamedType, &Type<engine::Shader>},
    {124, "Canvas", Kind::NamedType, &Type<engine::Canvas>},
    {125, "engine.Bounds", Kind::UnnamedType, &Type<engine::Bounds>},
    {126, "LoopType", Kind::NamedType, &Type<LuaEnum<tween::LoopType>>},
    {127, "SpriteMaskInteraction", Kind::NamedType, &Type<LuaEnum<engine::SpriteMaskInteraction>>},
    {128, "engine.Rect", Kind::UnnamedType, &Type<engine::Rect>},
    {129, "TMPText", Kind::NamedType, &Type<engine::Text>},
    {130, "TMPInput", Kind::NamedType, &Type<engine::InputField>},
    {131, "Color", Kind::TypedFunction, &Function<&ScriptValues::Color>},
    {132, "Input", Kind::NamedType, &Type<engine::Input>},
    {133, "Touch", Kind::NamedType, &Type<engine::Touch>},
    {134, "TouchPhase", Kind::NamedType, &Type<LuaEnum<engine::TouchPhase>>},
    {135, "RectTransformUtility", Kind::NamedType, &Type<engine::RectTransformUtility>},
    {136, "Camera", Kind::NamedType, &Type<engine::Camera>},
    {137, "VideoPlayer", Kind::NamedType, &Type<engine::VideoPlayer>},
    {138, "Screen", Kind::NamedType, &Type<engine::Screen>},
    {139, "KeyCode", Kind::NamedType, &Type<LuaEnum<engine::KeyCode>>},
    {140, "RemoteSceneHandle", Kind::UnnamedType, &Type<RemoteSceneHandle>},
    {141, "orvex.Framework.Graphics.FontList", Kind::UnnamedType, &orvex::Framework::Graphics::FontList::Publish},
    {142, "engine.FontAsset", Kind::UnnamedType, &Type<engine::FontAsset>},
    {143, "getSpriteBounds", Kind::TypedFunction, &Function<&ScriptSprites::GetSpriteBounds>},
    {144, "DOJump", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOJump>},
    {145, "DOMove", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOMove>},
    {146, "DOLocalJump", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOLocalJump>},
    {147, "DOLocalMove", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOLocalMove>},
    {148, "DOPunchScale", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOPunchScale>},
    {149, "DORotate", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DORotate>},
    {150, "DOPunchRotation", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOPunchRotation>},
    {151, "DOAnchorPos3D", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOAnchorPos3D>},
    {152, "DOFade", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOFade>},
    {153, "DOShakeAnchorPos", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOShakeAnchorPos>},
    {154, "DOKill", Kind::TypedFunction, &Function<&OrvexGames::TweenShortcuts::DOKill>},
    {155, "getRectLeft", Kind::TypedFunction, &Function<&ScriptValues::GetRectLeft>},
    {156, "getRectRight", Kind::TypedFunction, &Function<&ScriptValues::GetRectRight>},
    {157, "getRectTop", Kind::TypedFunction, &Function<&ScriptValues::GetRectTop>},
    {158, "getRectBottom", Kind::TypedFunction, &Function<&ScriptValues::GetRectBottom>},
    {159, "getRectHeight", Kind::TypedFunction, &Function<&ScriptValues::GetRectHeight>},
    {160, "ToUAction", Kind::TypedFunction, &Function<&ScriptValues::ToUAction>},
    {161, "CorvaneRatingDialog", Kind::UnnamedType, &Type<CorvaneRatingDialog>},
    {162, "Audio", Kind::NamedType, &Type<OrvexGames::Audio>},
    {163, "UrlAudio", Kind::NamedType, &orvex::Framework::Audio::UrlAudio::Publish},
    {164, "SoundBank", Kind::NamedType, &Type<OrvexGames::SoundBank>},
    {165, "EmptySoundBank", Kind::NamedType, &Type<OrvexGames::EmptySoundBank>},
    {166, "PlaySound", Kind::TypedFunction, &Function<&OrvexGames::PlaySound>},
    {167, "AudioSetDSPBuffer", Kind::TypedFunction, &Function<&engine::AudioSetDSPBuffer>},
    {168, "SetMultiTouch", Kind::TypedFunction, &Function<&ScriptInput::SetMultiTouch>},
    {169, "SoundExists", Kind::TypedFunction, &Function<&OrvexGames::SoundExists>},
    {170, "DaysToTimeSpan", Kind::TypedFunction, &Function<&engine::DaysToTimeSpan>},
    {171, "DeviceAspect", Kind::TypedFunction, &Function<&OrvexGames::DeviceAspect>},
    {172, "LoadScene", Kind::CallbackFunction, &Callback<&RemoteSceneHandle::LoadScene>},
    {173, "SetCameraClearFlag", Kind::TypedFunction, &Function<&engine::SetCameraClearFlag>},
    {174, "CreateDirectory", Kind::TypedFunction, &Function<&OrvexGames::CreateDirectory>},
    {175, "DeleteDirectory", Kind::TypedFunction, &Function<&OrvexGames::DeleteDirectory>},
    {176, "LoadTexture", Kind::TypedFunction, &Function<&ScriptTextures::LoadTextureAsync>},
    {177, "ReleaseTexture", Kind::TypedFunction, &Function<&ScriptTextures::ReleaseTexture>},
    {178, "LoadTexture", Kind::TypedFunction, &Function<&ScriptTextures::LoadTexture>},
    {179, "ResizeTexture", Kind::CallbackFunction, &Callback<&ScriptTextures::ResizeTexture>},
    {180, "SaveTextureAsPNG", Kind::TypedFunction, &Function<&ScriptTextures::SaveTextureAsPNG>},
    {181, "IsPointerOverGameObject", Kind::TypedFunction, &Function<&ScriptInput::IsPointerOverGameObject>},
    {182, "CurrentSelectedGameObject", Kind::TypedFunction, &Function<&ScriptInput::CurrentSelectedGameObject>},
    {183, "FreePreloaded", Kind::TypedFunction, &Function<&PrefabCache::FreePreloaded>},
    {184, "PreloadPrefabs", Kind::CallbackFunction, &Callback<&PrefabCache::PreloadPrefabs>},
    {185, "InstantiatePrefab", Kind::CallbackFunction, &Callback<&PrefabCache::InstantiatePrefab>},
    {186, "ReleasePrefab", Kind::TypedFunction, &Function<&PrefabCache::ReleasePrefab>},
    {187, "LoadEmptyScene", Kind::TypedFunction, &Function<&RemoteSceneHandle::LoadEmptyScene>},
    {188, "LogThreadStack", Kind::TypedFunction, &Function<&LuaMap::LogThreadStack>},
    {189, "LoadSprites", Kind::CallbackFunction, &Callback<&SpriteCache::LoadSprites>},
    {190, "UnloadSprites", Kind::TypedFunction, &Function<&SpriteCache::UnloadSprites>},
    {191, "SetVideoPlayerTargetCamera", Kind::TypedFunction, &Function<&engine::SetVideoPlayerTargetCamera>},
    {192, "SetVideoPlayerUrl", Kind::TypedFunction, &Function<&engine::SetVideoPlayerUrl>},
    {193, "StartVideoPlayer", Kind::TypedFunction, &Function<&engine::StartVideoPlayer>},
    {194, "StopVideoPlayer", Kind::TypedFunction, &Function<&engine::StopVideoPlayer>},
    {195, "IsVideoPlayerPlaying", Kind::TypedFunction, &Function<&engine::IsVideoPlayerPlaying>},
    {196, "EnsureUserPermission", Kind::TypedFunction, &Function<&services::EnsureUserPermission>},
    {197, "EnsureUserPermissions", Kind::TypedFunction, &Function<&services::EnsureUserPermissions>},
    {198, "AddPolygonCollider2D", Kind::TypedFunction, &Function<&ScriptSceneGraph::AddPolygonCollider2D>},
    {199, "GetCredentialsFromWeb", Kind::CallbackFunction, &MainLua::PublishGetCredentialsFromWeb},
    {200, "PolygonCollider2D", Kind::NamedType, &Type<engine::PolygonCollider2D>},
    {201, "FilePicker", Kind::NamedType, &Type<OrvexGames::FilePicker>},
    {202, "AndroidOpenUrl", Kind::TypedFunction, &Function<&services::AndroidOpenFile>},
    {203, "PredownloadModule", Kind::TypedFunction, &MainLua::PublishPredownloadModule},
    {204, "RunModuleMainLua", Kind::CallbackFunction, &MainLua::PublishRunModuleMainLua},
    {205, "SetAudioSessionAsAlwaysPlay", Kind::TypedFunction, &Function<&engine::SetAudioSessionAsAlwaysPlay>},
    {206, "UrlTextureCache", Kind::NamedType, &orvex::Framework::Graphics::UrlTextureCache::PublishLua},
    {207, "Web", Kind::NamedType, &Type<OrvexGames::Web>},
    {208, "WebResponse", Kind::NamedType, &Type<OrvexGames::WebResponse>},
    {209, "WebCamDevice", Kind::NamedType, &Type<services::WebCamDevice>},
    {210, "WebCamComponent", Kind::NamedType, &OrvexGames::WebCamComponent::Publish},
    {211, "QRCodeScanner", Kind::NamedType, &Type<OrvexGames::QRCodeScanner>},
    {212, "Config", Kind::NamedType, &Type<Config>},
    {213, "FilePicker", Kind::NamedType, &Type<OrvexGames::FilePicker>},
    {214, "FileInfo", Kind::NamedType, &Type<OrvexGames::FileInfo>},
    {215, "QuickLookPreview", Kind::TypedFunction, &Function<&QuickLookPreview>},
    {216, "FileCopy", Kind::TypedFunction, &Function<&OrvexGames::FileCopy>},
    {217, "FileDelete", Kind::TypedFunction, &Function<&OrvexGames::FileDelete>},
    {218, "FileExists", Kind::TypedFunction, &Function<&OrvexGames::FileExists>},
    {219, "PathExtension", Kind::TypedFunction, &Function<&OrvexGames::PathExtension>},
    {220, "PathFileName", Kind::TypedFunction, &Function<&OrvexGames::PathFileName>},
    {221, "PathFileNameWithoutExtension", Kind::TypedFunction,
     &Function<&OrvexGames::PathFileNameWithoutExtension>},
    {222, "SetSiblingIndex", Kind::TypedFunction, &Function<&ScriptSceneGraph::SetSiblingIndex>},
    {223, "DecodeBase64", Kind::TypedFunction, &Function<&OrvexGames::DecodeBase64>},
    {224, "Guid", Kind::TypedFunction, &Function<&OrvexGames::GetGuid>},
    {225, "IsValid", Kind::TypedFunction, &Function<&ScriptSceneGraph::IsValid>},
    {226, "IsDescendentOf", Kind::TypedFunction, &Function<&ScriptSceneGraph::IsDescendentOf>},
    {227, "ScreenPointToLocalPoint", Kind::TypedFunction, &Function<&ScriptSceneGraph::ScreenPointToLocalPoint>},
    {0, "coroutine.resume", Kind::Step, &Step<&LuaMap::ReplaceCoroutineResume>},
    {228, "IsAppleLoginSupported", Kind::TypedFunction,
     &Function<&OrvexGames::StrategyLoginApple::IsAppleLoginSupported>},
    {229, "SignInWithApple", Kind::TypedFunction, &Function<&OrvexGames::StrategyLoginApple::SignIn>},
    {230, "SignInWithGoogle", Kind::TypedFunction, &Function<&OrvexGames::StrategyLoginGoogle::SignIn>},
    {231, "GetPlatform", Kind::TypedFunction, &MainLua::PublishGetPlatform},
    {232, "GetVideoRotationAngle", Kind::TypedFunction, &Function<&OrvexGames::GetVideoRotationAngle>},
    {233, "GetVideoVerticallyMirrored", Kind::TypedFunction,
     &Function<&OrvexGames::GetVideoVerticallyMirrored>},
    {234, "GET_CLIPBOARD_TEXT", Kind::TypedFunction, &Function<&services::GetClipboardText>},
    {235, "SET_CLIPBOARD_TEXT", Kind::TypedFunction, &Function<&services::SetClipboardText>},
    {236, "IOS_RequestAuthorizationTracking", Kind::TypedFunction, &Function<&services::RequestAuthorizationTracking>},
    {237, "IOS_AuthorizationTrackingStatus", Kind::TypedFunction, &Function<&services::AuthorizationTrackingStatus>},
    {0, "EngineLua.UnlistedTypes", Kind::Step, &Step<&engine::RegisterUnlistedLuaTypes>},
    {0, "ComponentTweens", Kind::ExtensionType, &Extension<OrvexGames::ComponentTweens>},
    {0, "VectorExtensions", Kind::ExtensionType, &Extension<OrvexGames::VectorExtensions>},
    {0, "ReactiveState.RegisterLuaExports", Kind::Step, &Step<&Reactive::ReactiveState::RegisterLuaExports>},
    {0, "ProjectServices.RegisterLua", Kind::Step, &Step<&ProjectServices::RegisterLua>},
};

// A failing row is logged and the rest are still published, so the scripts
// never run with half an API.
void Publish(const LuaExports::Entry& entry) {
    // A row without a publisher is passed over silently, with no log entry, and the loop goes on
    // with the next one. The test has to come before the call, because calling through a null
    // function pointer is undefined behaviour and the catch below would not turn it into a logged
    // error.
    if (entry.publish == nullptr) return;
    // The try block covers one row, not the whole loop, and this is what lets later rows run after
    // a failure. If row 22 throws, Physics2D is logged and row 23 still publishes Button. Only
    // exceptions derived from std::exception stop here; anything else thrown leaves Publish and
    // Export as well, and the rows below are then not reached.
    try {
        // The publisher gets the row's own key, so a module's publisher such as UrlImage::Publish
        // is told its name by the table, though it is free to ignore it, as Step and Extension do.
        // A publisher that throws halfway keeps what it has already registered; there is no
        // rollback, so a logged key may still be partly present.
        entry.publish(entry.key);
    } catch (const std::exception& error) {
        // The first literal is made a std::string because two plain character pointers cannot be
        // added with +. The key must not be null, as it is appended as a C string. For row 9, an
        // exception with the text "bad type" gives "Could not publish Vec3: bad type". Number and
        // kind are left out, so failures of rows 42 and 43 both read "Could not publish
        // getComponent" and differ only in the reason.
        engine::Log::Error(std::string("Could not publish ") + entry.key + ": " + error.what());
    }
}

}  // namespace

// The span is a view of the static table, not a copy, so it costs nothing to return and, once the
// table is set up, stays valid until the program ends. Its elements are const, so callers can read
// rows but not alter them. It includes the rows numbered 0 and says nothing about success: a row
// is listed whether or not Export has run and whether or not its publisher failed.
std::span<const LuaExports::Entry> LuaExports::Entries() { return kEntries; }

// The order of the three steps matters: LuaMap is initialised, the script root is set, and only
// then are the rows published. Nothing is returned, and a row's standard exception ends in the
// log, so a normal return does not prove that every key is there. No earlier run is remembered
// either; a second call would initialise LuaMap and go through the whole table again.
void LuaExports::Export() {
    // This stands before the loop because Type, Function, Callback and Extension all publish
    // through LuaMap. It is also outside the try block in Publish, so an exception thrown here is
    // not logged by this code but goes to the caller of Export, and no row is published.
    LuaMap::Init();
    // Set after Init, so this value replaces whatever scriptRoot held at that point, and before
    // the loop, so a publisher or step that reads it already finds "shell". It is a static member
    // of LuaMap and therefore shared by all code that uses the class, not a setting of this export
    // alone.
    LuaMap::scriptRoot = "shell";
    // Rows run one at a time in the order they are written, and some depend on that: the last rows
    // extend types or run steps after the numbered rows have had their turn. Put a new row below
    // the ones it builds on. A failed row does not hold back those that depend on it; they are
    // still tried and may add log entries of their own, so read the first error first.
    for (const Entry& entry : kEntries) Publish(entry);
}
