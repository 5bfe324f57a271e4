#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/resources/RenderTexture.h"

namespace lua {
template <class T>
class Class;
}  // namespace lua

namespace Game::Drawing {

// A screenshot of the canvas: the capture once it is complete, and the script
// function to tell when it is. The capture belongs to the request.
class ScreenshotRequest : public std::enable_shared_from_this<ScreenshotRequest> {
public:
    static constexpr const char* kLuaName = "Game.Drawing.ScreenshotRequest";
    using Completion = std::function<void(const std::shared_ptr<ScreenshotRequest>&)>;

    static constexpr int kMaxSide = 16'384;

    explicit ScreenshotRequest(Completion onCompleted);

    // The capture, or nullptr before completion.
    const std::shared_ptr<engine::RenderTexture>& Texture() const noexcept { return texture_; }
    // Whether the capture is there; it stays true after Release.
    bool IsReady() const noexcept { return texture_ != nullptr; }
    // Frees the capture's pixels; the request remains.
    void Release();

    // Writes the capture as a PNG file of x × y pixels (-1: the capture's width or
    // height): the capture's height at the requested aspect, the window of that width
    // placed by `center` (0 left, 0.5 middle, 1 right) or, when the capture is
    // narrower, the capture placed so in black columns; rescaled bilinearly when the
    // sizes differ. Sizes of 0, below -1 or above 16,384, a centre outside 0 to 1,
    // and a released or unfinished request throw std::invalid_argument; a file that
    // cannot be written throws std::runtime_error and leaves no file behind.
    void Save(const std::string& path, int x, int y, float center) const;

    // The capture is complete: keeps it and calls the function once.
    void ScreenshotCompleted(std::shared_ptr<engine::RenderTexture> texture);

private:
    std::shared_ptr<engine::RenderTexture> texture_;
    Completion onCompleted_;
};

void DescribeLuaType(lua::Class<ScreenshotRequest>& type);

}  // namespace Game::Drawing
