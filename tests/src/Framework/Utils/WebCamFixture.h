#pragma once

#include <string>

#include "Framework/Utils/WebCamComponent.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/services/CameraFrame.h"
#include "support/ShellEngine.h"

namespace webcam_test {

// The shell's Lua state with the camera's types and the timer, a device with
// a back and a front camera, and the global `camera`: a camera component with
// its output image on a UI object.
class WebCamFixture : public testing_support::ShellEngine {
protected:
    WebCamFixture();

    // What the named camera delivers from now on.
    static void Show(const std::string& device, services::CameraFrame picture);
    void Tick(int frames = 1) { Frames(frames, 0.1f); }
    // Runs the chunk in a new worker.
    void InWorker(const std::string& code);
    std::string Notes() { return Run("return table.concat(notes, ',')"); }

    engine::GameObject* object = nullptr;
    OrvexGames::WebCamComponent* camera = nullptr;
    engine::RawImage* output = nullptr;
};

}  // namespace webcam_test
