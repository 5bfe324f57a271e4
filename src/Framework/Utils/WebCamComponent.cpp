/*
 * Shows a device camera in Output, fits the component's rectangle to the picture and takes
 * snapshots of it. Play replaces the current texture, and the resize and snapshot methods then
 * work on that texture once it has a usable frame. ResizeToTexture suspends the calling Lua worker
 * and records it in resizeWaits_; a frame timer later sizes the rectangle and resumes it, or
 * OnDestroy releases it. A snapshot with an aspect ratio passes from ReadFrame through a rotated
 * view into CenterCrop.
 */
#include "Framework/Utils/WebCamComponent.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Framework/Lua/WorkerHandle.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/lua/ScriptError.h"
#include "platform/services/Cameras.h"

namespace OrvexGames {

namespace {

// Tells whether width and height trade places when the picture is set upright. Only these three
// values count; -90 and 270 are the same turn.
bool IsQuarterTurn(int rotationAngle) {
    return rotationAngle == 90 || rotationAngle == -90 || rotationAngle == 270;
}

// The device's name for "front", "back" or a name, or empty when it has no such camera.
std::string ChooseDevice(const std::string& deviceId, const std::vector<services::WebCamDevice>& devices) {
    // The first match wins, so "front" gives the first front-facing camera in the list. A plain
    // name comes back even when no device has it, and Play then falls back through HasDevice.
    for (const services::WebCamDevice& device : devices) {
        if (deviceId == "front"  ? device.isFrontFacing
            : deviceId == "back" ? !device.isFrontFacing
                                 : device.name == deviceId) {
            return device.name;
        }
    }
    return deviceId == "front" || deviceId == "back" ? std::string() : deviceId;
}

bool HasDevice(const std::string& name, const std::vector<services::WebCamDevice>& devices) {
    for (const services::WebCamDevice& device : devices) {
        if (device.name == name) return true;
    }
    return false;
}

std::string NumberText(float value) {
    // The text a stream gives for NaN differs between standard libraries, so it is fixed here.
    if (std::isnan(value)) return "NaN";
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

WebCamComponent::RotatedImageData::RotatedImageData(const ImageData& imageData, int rotationAngle,
                                                    bool verticallyMirrored)
    : _imageData(imageData),
      rotationAngle_(rotationAngle),
      verticallyMirrored_(verticallyMirrored),
      quarterTurn_(IsQuarterTurn(rotationAngle)) {}

// Maps an upright position back to the stored picture, so nothing is copied for the rotation. For
// a stored 4x3 picture at 90, upright (0,0) reads stored (3,0) and upright (2,3) reads (0,2); at
// 270, (0,0) reads (0,2). An angle outside the handled ones reads the position unchanged.
WebCamComponent::Pixel WebCamComponent::RotatedImageData::Get(int x, int y) const {
    const int width = _imageData.Width();
    const int height = _imageData.Height();
    int sourceX = x;
    int sourceY = y;
    if (rotationAngle_ == 90) {
        sourceX = width - 1 - y;
        sourceY = x;
    } else if (quarterTurn_) {
        sourceX = y;
        sourceY = height - 1 - x;
    } else if (rotationAngle_ == 180) {
        sourceX = width - 1 - x;
        sourceY = height - 1 - y;
    }
    // Mirroring flips the stored row, so it comes after the rotation has been mapped back. In the
    // 4x3 example at 90, upright (0,0) then reads (3,2).
    return _imageData.Get(sourceX, verticallyMirrored_ ? height - 1 - sourceY : sourceY);
}

const std::vector<services::WebCamDevice>& WebCamComponent::Devices() { return services::Cameras::Devices(); }

void WebCamComponent::Play(const std::string& deviceId, int width, int height) {
    // The old camera is released before anything can throw, so when no new texture gets made, none
    // is left playing.
    Stop();
    try {
        const auto& devices = Devices();
        engine::Log::Info("Available Cameras: " + std::to_string(devices.size()));
        for (std::size_t index = 0; index < devices.size(); ++index) {
            engine::Log::Info("Camera " + std::to_string(index + 1) + ": " + devices[index].name);
            engine::Log::Info(std::string("Front Facing: ") +
                              (devices[index].isFrontFacing ? "True" : "False"));
        }
        engine::Log::Info("Requesting camera:" + deviceId);
        std::string name = ChooseDevice(deviceId, devices);
        engine::Log::Info("Using camera: " + name);
        // An unknown name, or a facing the device lacks, falls back to the first camera listed;
        // only an empty list is an error.
        if (!HasDevice(name, devices)) {
            if (devices.empty()) throw lua::ScriptError("There is no camera on this device");
            name = devices.front().name;
            engine::Log::Info("Using camera from a fallback: " + name);
        }
        // -1 asks for the screen's size, separately for each dimension.
        if (width == -1) width = engine::Screen::width();
        if (height == -1) height = engine::Screen::height();
        if (Output == nullptr) throw lua::ScriptError("WebCamComponent has no Output to show the camera in");
        texture = std::make_shared<services::WebCamTexture>(name, width, height, kFrameRate);
        Output->SetTexture(texture);
        texture->Play();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("NOW THIS:") + error.what());
        // The error is logged here and still reaches the caller.
        throw;
    }
}

// Can be called repeatedly. Destroy is explicit because Play gave Output the same shared pointer,
// so letting go of this one need not end the texture.
void WebCamComponent::Stop() {
    if (!texture) return;
    texture->Destroy();
    texture.reset();
}

lua::RawResult WebCamComponent::ResizeToTexture() {
    const lua::Ref worker = WorkerHandle::Current().Handle();
    const engine::Handle<WebCamComponent> self(this);
    // The frame callback needs its own task, which exists only after OnFrame returns, so it
    // captures this slot and the slot is filled afterwards. The slot is weak because a strong
    // pointer would make the task, through its callback, own itself.
    auto task = std::make_shared<std::weak_ptr<TimerTask>>();
    resizeWaits_.push_back({Timer::OnFrame([self, task] {
                                WebCamComponent* component = self.Get();
                                if (component == nullptr || !component->HasUsableFrame()) return;
                                component->FinishResize(task->lock());
                            }),
                            worker});
    *task = resizeWaits_.back().task;
    // The worker stays suspended until FinishResize or OnDestroy resumes it.
    return lua::RawResult::Yield();
}

void WebCamComponent::FinishResize(const std::shared_ptr<TimerTask>& task) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect == nullptr) throw lua::ScriptError(NameAndKind() + " needs a UI rectangle to resize");
    // With both anchors on the same point, the size delta is the full size of the rectangle.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    for (auto wait = resizeWaits_.begin(); wait != resizeWaits_.end(); ++wait) {
        if (wait->task != task) continue;
        // The wait is removed and its timer destroyed before the worker resumes, because the
        // worker may call ResizeToTexture again and change the list. The method returns right
        // after, as the erased iterator is no longer valid.
        const lua::Ref worker = std::move(wait->worker);
        resizeWaits_.erase(wait);
        task->Destroy();
        LuaMap::ResumeWorkerByHandle({worker});
        return;
    }
}

void WebCamComponent::OnDestroy() {
    // Nothing will size this rectangle any more: the waiting workers go on with nothing.
    std::vector<ResizeWait> waits = std::exchange(resizeWaits_, {});
    // All timers end first, so none can fire while workers are being resumed.
    for (ResizeWait& wait : waits) wait.task->Destroy();
    if (!LuaMap::IsInitialized()) return;
    for (ResizeWait& wait : waits) {
        // Each resume has its own try, so one failing worker does not leave the others suspended.
        try {
            LuaMap::ResumeWorkerByHandle({wait.worker});
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        }
    }
}

// Reads four bytes per pixel and copies them into Pixel values, which relies on Pixel having
// exactly that layout. The first factor is widened so the product is not computed in int.
WebCamComponent::ImageData WebCamComponent::ReadFrame() const {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(texture->width()) * texture->height() * 4);
    if (!texture->CopyPixels(bytes)) throw std::runtime_error("The camera picture changed while it was read");
    std::vector<Pixel> pixels(bytes.size() / 4);
    std::memcpy(pixels.data(), bytes.data(), bytes.size());
    return ImageData(texture->width(), texture->height(), std::move(pixels));
}

// Takes the whole picture as stored, neither turned nor mirrored, and gives null while there is no
// usable frame.
std::shared_ptr<engine::Texture2D> WebCamComponent::CreateSnapshot() {
    if (!HasUsableFrame()) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture->width()) * texture->height() * 4);
    texture->CopyPixels(pixels);
    return std::make_shared<engine::Texture2D>(texture->width(), texture->height(), std::move(pixels));
}

std::shared_ptr<engine::Texture2D> WebCamComponent::CreateSnapshot(float aspectRatio) {
    if (!HasUsableFrame()) return nullptr;
    // Written as a negated comparison so that NaN is refused too.
    if (!(aspectRatio > 0) || std::isinf(aspectRatio)) {
        throw lua::ScriptError("CreateSnapshot needs an aspect ratio above 0, not " +
                               NumberText(aspectRatio));
    }
    const bool turned = IsQuarterTurn(texture->videoRotationAngle());
    const int uprightWidth = turned ? texture->height() : texture->width();
    const int uprightHeight = turned ? texture->width() : texture->height();
    int width = uprightWidth;
    int height = uprightHeight;
    // Keeps the largest upright area with the wanted ratio. A stored 1280x720 picture turned by 90
    // is 720x1280 upright: ratio 0.5 is below 0.5625 and gives 640x1280, while ratio 1 gives
    // 720x720. Fractions are cut off, so an extreme ratio can reach 0, which CenterCrop rejects.
    if (aspectRatio < static_cast<float>(uprightWidth) / static_cast<float>(uprightHeight)) {
        width = static_cast<int>(static_cast<float>(uprightHeight) * aspectRatio);
    } else {
        height = static_cast<int>(static_cast<float>(uprightWidth) / aspectRatio);
    }
    try {
        const ImageData frame = ReadFrame();
        const RotatedImageData upright(frame, texture->videoRotationAngle(),
                                       texture->videoVerticallyMirrored());
        const std::vector<Pixel> cropped = CenterCrop(upright, width, height);
        std::vector<std::uint8_t> bytes(cropped.size() * 4);
        std::memcpy(bytes.data(), cropped.data(), bytes.size());
        return std::make_shared<engine::Texture2D>(width, height, std::move(bytes));
    } catch (const std::exception& error) {
        engine::Log::Info(std::to_string(uprightWidth) + " " + std::to_string(uprightHeight) + " " +
                          std::to_string(width) + " " + std::to_string(height));
        engine::Log::Error(error.what());
        throw;
    }
}

std::vector<WebCamComponent::Pixel> WebCamComponent::CenterCrop(const IImageData& input, int width,
                                                                int height) {
    const int sourceWidth = input.Width();
    const int sourceHeight = input.Height();
    if (width <= 0 || height <= 0 || width > sourceWidth || height > sourceHeight) {
        throw lua::ScriptError("CenterCrop cannot take " + std::to_string(width) + "x" +
                               std::to_string(height) + " pixels from a picture of " +
                               std::to_string(sourceWidth) + "x" + std::to_string(sourceHeight));
    }
    // When the surplus is odd, the extra column or row is lost at the high end: 2 out of 5 starts
    // at 1 and leaves 2 behind.
    const int left = (sourceWidth - width) / 2;
    const int top = (sourceHeight - height) / 2;
    std::vector<Pixel> result(static_cast<std::size_t>(width) * height);
    // Pixels are stored row by row and read through Get, which is where a rotated view does its
    // turning.
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i)
            result[static_cast<std::size_t>(i) + static_cast<std::size_t>(width) * j] =
                input.Get(left + i, top + j);
    }
    return result;
}

}  // namespace OrvexGames
