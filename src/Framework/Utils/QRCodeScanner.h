#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Utils/WebCamComponent.h"
#include "platform/engine/scene/Handle.h"
#include "platform/services/BarcodeDecoder.h"

namespace lua {
template <class T>
class Class;
}  // namespace lua

namespace OrvexGames {

class TimerTask;

// Reads barcodes from the pictures of a camera component once per frame and
// hands each decoded text to its listener, at every frame that decodes.
class QRCodeScanner : public std::enable_shared_from_this<QRCodeScanner> {
public:
    static constexpr const char* kLuaName = "OrvexGames.QRCodeScanner";
    // Pictures narrower or lower than this are skipped.
    static constexpr int kMinimumSide = 100;

    static std::shared_ptr<QRCodeScanner> Create(WebCamComponent* webCamComponent);
    ~QRCodeScanner();
    QRCodeScanner(const QRCodeScanner&) = delete;
    QRCodeScanner& operator=(const QRCodeScanner&) = delete;

    // Scans the camera's running picture from the next frame on; an earlier
    // scan of this scanner stops.
    void Start(std::function<void(std::string)> onResult);
    void Stop();

    // One frame of the scan: what the camera shows now, decoded when it can be.
    void ScanFrame();

private:
    explicit QRCodeScanner(WebCamComponent* webCamComponent);

    services::BarcodeDecoder barcodeReader;
    engine::Handle<WebCamComponent> webCamComponent;
    std::optional<std::string> result;
    std::shared_ptr<TimerTask> timer;
    // Made at the first usable picture, of its size, and kept.
    std::vector<std::uint8_t> colorData;
    int width_ = 0;
    int height_ = 0;
    // The camera picture the scan started on.
    std::shared_ptr<services::WebCamTexture> scanned_;
    // Shared, so a listener that stops the scan does not free itself while it runs.
    std::shared_ptr<const std::function<void(std::string)>> onResult_;
};

void DescribeLuaType(lua::Class<QRCodeScanner>& type);

}  // namespace OrvexGames
