#include "Framework/LuaExports.h"

#include <exception>
#include <string>

#include "Config/Config.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "Framework/EngineLua/UnlistedTypesLua.h"
#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/EngineLua/device/DeviceLua.h"
#include "Framework/EngineLua/frame/FrameLua.h"
#include "Framework/EngineLua/fx/FxLua.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/ComponentGetterLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/EngineLua/video/VideoLua.h"
#include "Framework/Events/GameEvent.h"
#include "Framework/Events/OrvexAnimationEvent.h"
#include "Framework/Events/OrvexAnimationEventSupport.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/VectorExtensions.h"
#include "Framework/MainLua.h"
#include "Framework/Utils/LoadingStatus.h"
#include "Framework/Utils/QRCodeScanner.h"
#include "Framework/Utils/Timer.h"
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
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/resources/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/fx/Animator.h"
#include "platform/engine/scene/SpriteRenderer.h"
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
#include "platform/engine/values/RectOffset.h"
#include "platform/services/WebCamDevice.h"

using OrvexGames::LuaEnum;
using OrvexGames::LuaMap;

namespace {

using Kind = LuaExports::Kind;

// The kinds of publishing, each a one-liner in the table; what they publish
// (a type's Lua face, a function) belongs to the module behind the row.
template <class T>
void Type(const char* key) {
    LuaMap::RegisterType<T>(key);
}

template <auto F>
void Function(const char* key) {
    LuaMap::RegisterFunction(key, F);
}

template <class Ext>
void Extension(const char*) {
    LuaMap::RegisterExtensionType<Ext>();
}

template <void (*F)()>
void Step(const char*) {
    F();
}

const LuaExports::Entry kEntries[] = {
    {1, "Application", Kind::NamedType, &Type<engine::Application>},
    {2, "SystemInfo", Kind::NamedType, &Type<engine::SystemInfo>},
    {3, "engine.TimeSpan", Kind::UnnamedType, &Type<engine::TimeSpan>},
    {4, "Gyroscope", Kind::NamedType, nullptr},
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
    {15, "tween.Tween", Kind::UnnamedType, nullptr},
    {16, "tween.Tweener", Kind::UnnamedType, nullptr},
    {17, "Ease", Kind::NamedType, nullptr},
    {18, "V", Kind::TypeWithDescriptor, &orvex::Framework::Views::ViewUserDataDescriptor::Publish},
    {19, "engine.SpriteRenderer", Kind::UnnamedType, &Type<engine::SpriteRenderer>},
    {20, "engine.RaycastHit2D", Kind::UnnamedType, nullptr},
    {21, "engine.Ray", Kind::UnnamedType, nullptr},
    {22, "Physics2D", Kind::NamedType, nullptr},
    {23, "Button", Kind::NamedType, &Type<engine::Button>},
    {24, "Toggle", Kind::NamedType, &Type<engine::Toggle>},
    {25, "engine.UI.ColorBlock", Kind::UnnamedType, &Type<engine::ColorBlock>},
    {26, "ParticleFX", Kind::NamedType, nullptr},
    {27, "engine.Color", Kind::UnnamedType, &Type<engine::Color>},
    {28, "TweenTool", Kind::NamedType, nullptr},
    {29, "Drawing", Kind::NamedType, nullptr},
    {30, "GridLayoutGroup", Kind::NamedType, &Type<engine::GridLayoutGroup>},
    {31, "VerticalLayoutGroup", Kind::NamedType, &Type<engine::VerticalLayoutGroup>},
    {32, "HorizontalLayoutGroup", Kind::NamedType, &Type<engine::HorizontalLayoutGroup>},
    {33, "Gyro", Kind::TypedFunction, nullptr},
    {34, "SetGyroEnabled", Kind::TypedFunction, nullptr},
    {35, "GetGyroAngles", Kind::TypedFunction, nullptr},
    {36, "GetGyroVelocity", Kind::TypedFunction, nullptr},
    {37, "CastRay2D", Kind::CallbackFunction, nullptr},
    {38, "CastRayUI", Kind::CallbackFunction, nullptr},
    {39, "DisableInput", Kind::TypedFunction, nullptr},
    {40, "getAllDescendants", Kind::TypedFunction, nullptr},
    {41, "addComponent", Kind::TypedFunction, nullptr},
    {42, "getComponent", Kind::TypedFunction, nullptr},
    {43, "getComponent", Kind::TypedFunction, nullptr},
    {44, "getComponentInChildren", Kind::TypedFunction, nullptr},
    {45, "getComponentInChildren", Kind::TypedFunction, nullptr},
    {46, "changeSortingOrderDeep", Kind::TypedFunction, nullptr},
    {47, "destroyGameObject", Kind::TypedFunction, nullptr},
    {48, "emptyGameObject", Kind::TypedFunction, nullptr},
    {49, "getGameObject", Kind::TypedFunction, nullptr},
    {50, "setAsLastSibling", Kind::TypedFunction, nullptr},
    {51, "getColoringBookComponent", Kind::TypedFunction, nullptr},
    {52, "getSpriteShapeRenderer", Kind::TypedFunction, nullptr},
    {53, "getSpriteRenderer", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::SpriteRenderer>>},
    {54, "getImage", Kind::TypedFunction, &Function<&engine::GetSiblingComponent<engine::Image>>},
    {55, "getUrlImage", Kind::TypedFunction, nullptr},
    {56, "getUrlVideo", Kind::TypedFunction, nullptr},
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
    {70, "enableCollider", Kind::TypedFunction, nullptr},
    {71, "ScreenToWorldPoint", Kind::TypedFunction, nullptr},
    {72, "playAnimator", Kind::TypedFunction, nullptr},
    {73, "rebindAnimator", Kind::TypedFunction, nullptr},
    {74, "updateAnimator", Kind::TypedFunction, nullptr},
    {75, "setAnimatorSpeed", Kind::TypedFunction, nullptr},
    {76, "setEulerAngles", Kind::TypedFunction, nullptr},
    {77, "setLocalEulerAngles", Kind::TypedFunction, nullptr},
    {78, "setSpriteMaskInteraction", Kind::TypedFunction, nullptr},
    {79, "PlayerPrefs_SetString", Kind::TypedFunction, &Function<&engine::PlayerPrefsSetString>},
    {80, "PlayerPrefs_GetString", Kind::TypedFunction, &Function<&engine::PlayerPrefsGetString>},
    {81, "PlayerPrefs_GetStringDefault", Kind::TypedFunction,
     &Function<&engine::PlayerPrefsGetStringDefault>},
    {82, "PlayerPrefs_SetFloat", Kind::TypedFunction, &Function<&engine::PlayerPrefsSetFloat>},
    {83, "PlayerPrefs_GetFloat", Kind::TypedFunction, &Function<&engine::PlayerPrefsGetFloat>},
    {84, "PlayerPrefs_GetFloatDefault", Kind::TypedFunction, &Function<&engine::PlayerPrefsGetFloatDefault>},
    {85, "PlayerPrefs_Save", Kind::TypedFunction, &Function<&engine::PlayerPrefsSave>},
    {86, "PlayerPrefs_DeleteKey", Kind::TypedFunction, &Function<&engine::PlayerPrefsDeleteKey>},
    {87, "OffsetPtX", Kind::TypedFunction, nullptr},
    {88, "OffsetPtY", Kind::TypedFunction, nullptr},
    {89, "OffsetPt", Kind::TypedFunction, nullptr},
    {90, "Vector2", Kind::TypedFunction, nullptr},
    {91, "Vector3", Kind::TypedFunction, nullptr},
    {92, "Vector4", Kind::TypedFunction, nullptr},
    {93, "SetFlipX", Kind::TypedFunction, nullptr},
    {94, "SetFlipY", Kind::TypedFunction, nullptr},
    {95, "GetFlipX", Kind::TypedFunction, nullptr},
    {96, "GetFlipY", Kind::TypedFunction, nullptr},
    {97, "getSpriteSize", Kind::TypedFunction, nullptr},
    {98, "ScreenshotRequest", Kind::NamedType, &Type<Game::Drawing::ScreenshotRequest>},
    {99, "GameObject", Kind::NamedType, &Type<engine::GameObject>},
    {100, "Transform", Kind::NamedType, &Type<engine::Transform>},
    {101, "engine.UI.ScrollRect", Kind::UnnamedType, &Type<engine::ScrollRect>},
    {102, "EnsureVerticalScrollVisible", Kind::TypedFunction, nullptr},
    {103, "AssetPool", Kind::NamedType, nullptr},
    {104, "engine.UI.Image", Kind::UnnamedType, &Type<engine::Image>},
    {105, "engine.UI.RawImage", Kind::UnnamedType, &Type<engine::RawImage>},
    {106, "UrlImage", Kind::NamedType, nullptr},
    {107, "UrlVideo", Kind::NamedType, nullptr},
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
    {126, "LoopType", Kind::NamedType, nullptr},
    {127, "SpriteMaskInteraction", Kind::NamedType, nullptr},
    {128, "engine.Rect", Kind::UnnamedType, &Type<engine::Rect>},
    {129, "TMPText", Kind::NamedType, &Type<engine::Text>},
    {130, "TMPInput", Kind::NamedType, &Type<engine::InputField>},
    {131, "Color", Kind::TypedFunction, nullptr},
    {132, "Input", Kind::NamedType, &Type<engine::Input>},
    {133, "Touch", Kind::NamedType, &Type<engine::Touch>},
    {134, "TouchPhase", Kind::NamedType, &Type<LuaEnum<engine::TouchPhase>>},
    {135, "RectTransformUtility", Kind::NamedType, nullptr},
    {136, "Camera", Kind::NamedType, &Type<engine::Camera>},
    {137, "VideoPlayer", Kind::NamedType, &Type<engine::VideoPlayer>},
    {138, "Screen", Kind::NamedType, &Type<engine::Screen>},
    {139, "KeyCode", Kind::NamedType, &Type<LuaEnum<engine::KeyCode>>},
    {140, "RemoteSceneHandle", Kind::UnnamedType, nullptr},
    {141, "orvex.Framework.Graphics.FontList", Kind::UnnamedType, nullptr},
    {142, "engine.FontAsset", Kind::UnnamedType, nullptr},
    {143, "getSpriteBounds", Kind::TypedFunction, nullptr},
    {144, "DOJump", Kind::TypedFunction, nullptr},
    {145, "DOMove", Kind::TypedFunction, nullptr},
    {146, "DOLocalJump", Kind::TypedFunction, nullptr},
    {147, "DOLocalMove", Kind::TypedFunction, nullptr},
    {148, "DOPunchScale", Kind::TypedFunction, nullptr},
    {149, "DORotate", Kind::TypedFunction, nullptr},
    {150, "DOPunchRotation", Kind::TypedFunction, nullptr},
    {151, "DOAnchorPos3D", Kind::TypedFunction, nullptr},
    {152, "DOFade", Kind::TypedFunction, nullptr},
    {153, "DOShakeAnchorPos", Kind::TypedFunction, nullptr},
    {154, "DOKill", Kind::TypedFunction, nullptr},
    {155, "getRectLeft", Kind::TypedFunction, nullptr},
    {156, "getRectRight", Kind::TypedFunction, nullptr},
    {157, "getRectTop", Kind::TypedFunction, nullptr},
    {158, "getRectBottom", Kind::TypedFunction, nullptr},
    {159, "getRectHeight", Kind::TypedFunction, nullptr},
    {160, "ToUAction", Kind::TypedFunction, nullptr},
    {161, "CorvaneRatingDialog", Kind::UnnamedType, nullptr},
    {162, "Audio", Kind::NamedType, nullptr},
    {163, "UrlAudio", Kind::NamedType, nullptr},
    {164, "SoundBank", Kind::NamedType, nullptr},
    {165, "EmptySoundBank", Kind::NamedType, nullptr},
    {166, "PlaySound", Kind::TypedFunction, nullptr},
    {167, "AudioSetDSPBuffer", Kind::TypedFunction, nullptr},
    {168, "SetMultiTouch", Kind::TypedFunction, nullptr},
    {169, "SoundExists", Kind::TypedFunction, nullptr},
    {170, "DaysToTimeSpan", Kind::TypedFunction, nullptr},
    {171, "DeviceAspect", Kind::TypedFunction, nullptr},
    {172, "LoadScene", Kind::CallbackFunction, nullptr},
    {173, "SetCameraClearFlag", Kind::TypedFunction, nullptr},
    {174, "CreateDirectory", Kind::TypedFunction, nullptr},
    {175, "DeleteDirectory", Kind::TypedFunction, nullptr},
    {176, "LoadTexture", Kind::TypedFunction, nullptr},
    {177, "ReleaseTexture", Kind::TypedFunction, nullptr},
    {178, "LoadTexture", Kind::TypedFunction, nullptr},
    {179, "ResizeTexture", Kind::CallbackFunction, nullptr},
    {180, "SaveTextureAsPNG", Kind::TypedFunction, nullptr},
    {181, "IsPointerOverGameObject", Kind::TypedFunction, nullptr},
    {182, "CurrentSelectedGameObject", Kind::TypedFunction, nullptr},
    {183, "FreePreloaded", Kind::TypedFunction, nullptr},
    {184, "PreloadPrefabs", Kind::CallbackFunction, nullptr},
    {185, "InstantiatePrefab", Kind::CallbackFunction, nullptr},
    {186, "ReleasePrefab", Kind::TypedFunction, nullptr},
    {187, "LoadEmptyScene", Kind::TypedFunction, nullptr},
    {188, "LogThreadStack", Kind::TypedFunction, &Function<&LuaMap::LogThreadStack>},
    {189, "LoadSprites", Kind::CallbackFunction, nullptr},
    {190, "UnloadSprites", Kind::TypedFunction, nullptr},
    {191, "SetVideoPlayerTargetCamera", Kind::TypedFunction, nullptr},
    {192, "SetVideoPlayerUrl", Kind::TypedFunction, nullptr},
    {193, "StartVideoPlayer", Kind::TypedFunction, nullptr},
    {194, "StopVideoPlayer", Kind::TypedFunction, nullptr},
    {195, "IsVideoPlayerPlaying", Kind::TypedFunction, nullptr},
    {196, "EnsureUserPermission", Kind::TypedFunction, nullptr},
    {197, "EnsureUserPermissions", Kind::TypedFunction, nullptr},
    {198, "AddPolygonCollider2D", Kind::TypedFunction, nullptr},
    {199, "GetCredentialsFromWeb", Kind::CallbackFunction, nullptr},
    {200, "PolygonCollider2D", Kind::NamedType, nullptr},
    {201, "FilePicker", Kind::NamedType, nullptr},
    {202, "AndroidOpenUrl", Kind::TypedFunction, nullptr},
    {203, "PredownloadModule", Kind::TypedFunction, &MainLua::PublishPredownloadModule},
    {204, "RunModuleMainLua", Kind::CallbackFunction, &MainLua::PublishRunModuleMainLua},
    {205, "SetAudioSessionAsAlwaysPlay", Kind::TypedFunction, nullptr},
    {206, "UrlTextureCache", Kind::NamedType, &orvex::Framework::Graphics::UrlTextureCache::PublishLua},
    {207, "Web", Kind::NamedType, &Type<OrvexGames::Web>},
    {208, "WebResponse", Kind::NamedType, &Type<OrvexGames::WebResponse>},
    {209, "WebCamDevice", Kind::NamedType, &Type<services::WebCamDevice>},
    {210, "WebCamComponent", Kind::NamedType, &OrvexGames::WebCamComponent::Publish},
    {211, "QRCodeScanner", Kind::NamedType, &Type<OrvexGames::QRCodeScanner>},
    {212, "Config", Kind::NamedType, &Type<Config>},
    {213, "FilePicker", Kind::NamedType, nullptr},
    {214, "FileInfo", Kind::NamedType, nullptr},
    {215, "QuickLookPreview", Kind::TypedFunction, nullptr},
    {216, "FileCopy", Kind::TypedFunction, nullptr},
    {217, "FileDelete", Kind::TypedFunction, &Function<&OrvexGames::FileDelete>},
    {218, "FileExists", Kind::TypedFunction, &Function<&OrvexGames::FileExists>},
    {219, "PathExtension", Kind::TypedFunction, &Function<&OrvexGames::PathExtension>},
    {220, "PathFileName", Kind::TypedFunction, &Function<&OrvexGames::PathFileName>},
    {221, "PathFileNameWithoutExtension", Kind::TypedFunction,
     &Function<&OrvexGames::PathFileNameWithoutExtension>},
    {222, "SetSiblingIndex", Kind::TypedFunction, nullptr},
    {223, "DecodeBase64", Kind::TypedFunction, nullptr},
    {224, "Guid", Kind::TypedFunction, nullptr},
    {225, "IsValid", Kind::TypedFunction, nullptr},
    {226, "IsDescendentOf", Kind::TypedFunction, nullptr},
    {227, "ScreenPointToLocalPoint", Kind::TypedFunction, nullptr},
    {0, "coroutine.resume", Kind::Step, &Step<&LuaMap::ReplaceCoroutineResume>},
    {228, "IsAppleLoginSupported", Kind::TypedFunction, nullptr},
    {229, "SignInWithApple", Kind::TypedFunction, nullptr},
    {230, "SignInWithGoogle", Kind::TypedFunction, nullptr},
    {231, "GetPlatform", Kind::TypedFunction, nullptr},
    {232, "GetVideoRotationAngle", Kind::TypedFunction, nullptr},
    {233, "GetVideoVerticallyMirrored", Kind::TypedFunction, nullptr},
    {234, "GET_CLIPBOARD_TEXT", Kind::TypedFunction, &Function<&services::GetClipboardText>},
    {235, "SET_CLIPBOARD_TEXT", Kind::TypedFunction, &Function<&services::SetClipboardText>},
    {236, "IOS_RequestAuthorizationTracking", Kind::TypedFunction, nullptr},
    {237, "IOS_AuthorizationTrackingStatus", Kind::TypedFunction, nullptr},
    {0, "EngineLua.UnlistedTypes", Kind::Step, &Step<&engine::RegisterUnlistedLuaTypes>},
    {0, "ComponentTweens", Kind::ExtensionType, nullptr},
    {0, "VectorExtensions", Kind::ExtensionType, &Extension<OrvexGames::VectorExtensions>},
    {0, "ReactiveState.RegisterLuaExports", Kind::Step, &Step<&Reactive::ReactiveState::RegisterLuaExports>},
    {0, "ProjectServices.RegisterLua", Kind::Step, nullptr},
};

// A failing row is logged and the rest are still published, so the scripts
// never run with half an API.
void Publish(const LuaExports::Entry& entry) {
    if (entry.publish == nullptr) return;
    try {
        entry.publish(entry.key);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Could not publish ") + entry.key + ": " + error.what());
    }
}

}  // namespace

std::span<const LuaExports::Entry> LuaExports::Entries() { return kEntries; }

void LuaExports::Export() {
    LuaMap::Init();
    LuaMap::scriptRoot = "shell";
    for (const Entry& entry : kEntries) Publish(entry);
}
