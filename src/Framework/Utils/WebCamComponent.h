#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/lua/Function.h"
#include "platform/services/WebCamDevice.h"
#include "platform/services/WebCamTexture.h"

namespace lua {
template <class T>
class Class;
}  // namespace lua

namespace OrvexGames {

class TimerTask;

// Shows a device camera's live picture in a raw image, sizes its own rectangle
// to the picture on request and takes still snapshots, optionally cropped to
// an aspect ratio and turned upright.
class WebCamComponent final : public engine::Component {
public:
    static constexpr const char* kLuaName = "OrvexGames.WebCamComponent";
    static constexpr int kFrameRate = 10;
    // A picture is usable once it is wider than this.
    static constexpr int kUsableWidth = 100;

    // Four bytes R, G, B, A in memory order.
    using Pixel = std::uint32_t;

    // A picture to crop.
    class IImageData {
    public:
        virtual ~IImageData() = default;
        virtual int Width() const = 0;
        virtual int Height() const = 0;
        virtual Pixel Get(int x, int y) const = 0;
    };

    // A camera picture as the camera delivers it, row by row.
    class ImageData final : public IImageData {
    public:
        ImageData(int width, int height, std::vector<Pixel> pixels)
            : width_(width), height_(height), data(std::move(pixels)) {}
        int Width() const override { return width_; }
        int Height() const override { return height_; }
        Pixel Get(int x, int y) const override {
            return data[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width_];
        }

    private:
        int width_;
        int height_;

    public:
        std::vector<Pixel> data;
    };

    // A camera picture turned upright: a quarter turn for 90 degrees (the
    // column from the right becomes the row), the other way for -90 and 270,
    // a half turn for 180; a vertically mirrored picture is flipped first.
    class RotatedImageData final : public IImageData {
    public:
        explicit RotatedImageData(const ImageData& imageData, int rotationAngle = 90,
                                  bool verticallyMirrored = false);
        int Width() const override { return quarterTurn_ ? _imageData.Height() : _imageData.Width(); }
        int Height() const override { return quarterTurn_ ? _imageData.Width() : _imageData.Height(); }
        Pixel Get(int x, int y) const override;

    private:
        const ImageData& _imageData;
        int rotationAngle_;
        bool verticallyMirrored_;
        bool quarterTurn_;
    };

    // The Lua type as the global `key`, and the component as a kind of templates.
    static void Publish(const char* key);

    std::string_view kindName() const noexcept override { return "WebCamComponent"; }

    // Shows the picture; set in the template.
    engine::Handle<engine::RawImage> Output;
    // The running camera: made by Play, destroyed by Stop.
    std::shared_ptr<services::WebCamTexture> texture;

    static const std::vector<services::WebCamDevice>& Devices();

    // Starts the camera "front", "back" or of that name (the first one when
    // there is no such camera), at the screen's size where a side is -1.
    // Errors are logged and passed on.
    void Play(const std::string& deviceId, int width, int height);
    void Stop();
    // Suspends the calling worker until a picture is usable, then gives the
    // rectangle the picture's size and resumes it with nothing.
    lua::RawResult ResizeToTexture();
    // The current picture as the camera delivers it, or nullptr while none is usable.
    std::shared_ptr<engine::Texture2D> CreateSnapshot();
    // The upright picture cropped at its centre to the aspect ratio (width /
    // height), or nullptr while none is usable.
    std::shared_ptr<engine::Texture2D> CreateSnapshot(float aspectRatio);
    // `width` × `height` pixels from the centre of `input`, row by row.
    static std::vector<Pixel> CenterCrop(const IImageData& input, int width, int height);

    bool HasUsableFrame() const {
        return texture && !texture->isDestroyed() && texture->width() > kUsableWidth;
    }

    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    ImageData ReadFrame() const;
    void FinishResize(const std::shared_ptr<TimerTask>& task);

    // Resizes waiting for a usable picture; each resumes its worker once.
    struct ResizeWait {
        std::shared_ptr<TimerTask> task;
        lua::Ref worker;
    };
    std::vector<ResizeWait> resizeWaits_;
};

void DescribeLuaType(lua::Class<WebCamComponent>& type);

// "GetVideoRotationAngle" and "GetVideoVerticallyMirrored": what the running
// camera's picture reports.
int GetVideoRotationAngle(WebCamComponent* camera);
bool GetVideoVerticallyMirrored(WebCamComponent* camera);

}  // namespace OrvexGames
