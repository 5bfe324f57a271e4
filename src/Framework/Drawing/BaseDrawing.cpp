/*
 * Turns mouse input into brush strokes on a dynamic mesh, with undo and a loadable background
 * image. Update drives a stroke: a press saves a snapshot and plots the first point, each held
 * frame plots along the way to the pointer, and the release ends the stroke and may flatten the
 * mesh. Undo snapshots hold triangle and vertex counts, so whatever empties or flattens the mesh
 * must also clear or rebase them.
 */
#include "Framework/Drawing/BaseDrawing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Framework/Drawing/IBrushActivation.h"
#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/frame/Routine.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/http/MediaDownloader.h"

namespace Game::Drawing {

namespace {

// Compared with squared distances, so points closer than 1e-5 units count as the same.
constexpr float kSamePointSquared = 1e-10f;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsWebAddress(const std::string& path) { return StartsWith(path, "http://") || StartsWith(path, "https://"); }

// A file, named by path or by file address, inside the application's folders.
std::filesystem::path FileOf(const std::string& path) {
    constexpr std::string_view kFileScheme = "file://";
    // The scheme is cut off and the rest goes through the same access check as a plain path; any
    // other scheme is refused below.
    if (StartsWith(path, kFileScheme)) return OrvexGames::ScriptFileAccess::ToRead(path.substr(kFileScheme.size()));
    if (path.find("://") != std::string::npos) throw std::invalid_argument("Load: not a file or web address: " + path);
    return OrvexGames::ScriptFileAccess::ToRead(path);
}

// The image of a file, as a download of it would end; its size is checked before it is decoded.
http::MediaResponse<engine::Texture2D> ReadImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Read and decode failures come back as responses, not exceptions, so Load handles files and
    // downloads by one path.
    if (!in) return {http::HttpResult::ConnectionError, "Cannot read " + file.string(), nullptr};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto image = gfx::ImageCodec::Decode(bytes, error);
    if (!image) return {http::HttpResult::DataProcessingError, std::move(error), nullptr};
    return {http::HttpResult::Success, {}, std::move(image)};
}

}  // namespace

void BaseDrawing::OnEnable() {
    // The old snapshots count triangles and vertices of the previous mesh and mean nothing for the
    // new one.
    undoBuffer_.clear();
    DynamicMesh::OnEnable();
}

void BaseDrawing::OnDisable() {
    // A stroke cannot go on across a disable: the mesh it drew into is gone.
    dragging_ = false;
    DynamicMesh::OnDisable();
}

void BaseDrawing::SetCurrentBrush(std::shared_ptr<IBrush> brush) {
    // Checked before anything changes, so a refused call leaves the current brush active.
    if (!brush) throw std::invalid_argument("SetCurrentBrush needs a brush");
    if (auto* activation = dynamic_cast<IBrushActivation*>(current_.get())) activation->Deactivate();
    current_ = std::move(brush);
    // Both pointers are borrowed from current_ and must be renewed whenever it changes. They are
    // null for a brush without that interface, which the callers test for.
    currentMouseEvents_ = dynamic_cast<IBrushMouseEvents*>(current_.get());
    currentPlot_ = dynamic_cast<IPlotBrush*>(current_.get());
    // Activate runs before SetCanvas, so a brush cannot count on this canvas inside Activate.
    if (auto* activation = dynamic_cast<IBrushActivation*>(current_.get())) activation->Activate();
    current_->SetCanvas(this);
}

void BaseDrawing::Undo() {
    if (undoBuffer_.empty()) return;
    // Copied, because pop_back destroys the element that back refers to.
    const Snapshot newest = undoBuffer_.back();
    undoBuffer_.pop_back();
    RestoreSnapshot(newest);
}

void BaseDrawing::Clear() {
    if (!IsDrawable()) return;
    undoBuffer_.clear();
    DynamicMesh::Clear();
}

bool BaseDrawing::IsPointerOverUi() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) return false;
    if (events->IsPointerOverGameObject()) return true;
    if (engine::Input::touchCount() == 0) return false;
    const engine::Touch first = engine::Input::GetTouch(0);
    // A touch has its own pointer id, so it is asked for separately from the mouse. Only the first
    // touch counts, and only in the frame it begins.
    return first.phase == engine::TouchPhase::Began && events->IsPointerOverGameObject(first.fingerId);
}

bool BaseDrawing::PointerOnCanvas(engine::Vector2& position) const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    // Goes from screen to world to this object's own space, so moving, turning or scaling the
    // canvas does not shift the strokes. The local z is dropped.
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    const engine::Vector3 local = transform()->InverseTransformPoint(world);
    position = engine::Vector2(local.x, local.y);
    return true;
}

void BaseDrawing::Update() {
    if (!current_ || !IsDrawable()) return;
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    // Excludes the frame of the press, which has its own branch; a frame that is neither pressed
    // nor held is the release.
    const bool held = !pressed && engine::Input::GetMouseButton(0);
    // With no press and no stroke there is nothing to do: the UI is not asked.
    if (!pressed && !dragging_) return;
    // A press over the UI ends here before Press runs, so it starts no stroke.
    if (IsPointerOverUi()) return;
    engine::Vector2 position;
    if (!PointerOnCanvas(position)) return;
    if (pressed) {
        Press(position);
    } else if (held) {
        if (currentMouseEvents_ != nullptr) currentMouseEvents_->MouseDrag(position);
        // Plot returns the point it got to, not the pointer position, so the distance left over
        // counts towards the next frame's spacing.
        lastMousePos_ = Plot(lastMousePos_, position);
        UploadMesh();
    } else {
        if (currentMouseEvents_ != nullptr) currentMouseEvents_->MouseUp(position);
        UploadMesh();
        dragging_ = false;
        // Flattening waits for the end of a stroke and for the minimum interval since the last
        // one, which OnFlattened records.
        if (engine::Time::realtimeSinceStartup() - lastFlattenTime_ > kSecondsBetweenFlattens) {
            Flatten(CaptureSnapshot());
        }
    }
}

void BaseDrawing::Press(engine::Vector2 position) {
    // Taken before the brush draws, so that Undo returns to the state before this stroke. The loop
    // below drops the oldest first: with MaxUndoLevels 2, a third snapshot pushes out the first,
    // and 0 or less keeps none.
    undoBuffer_.push_back(*CaptureSnapshot());
    ForceNewDrawingBatch();
    while (static_cast<int>(undoBuffer_.size()) > std::max(MaxUndoLevels, 0)) undoBuffer_.pop_front();
    if (currentMouseEvents_ != nullptr) currentMouseEvents_->MouseDown(position);
    // Plots at once, so a click without any drag still leaves a mark.
    if (currentPlot_ != nullptr) currentPlot_->Plot(position);
    UploadMesh();
    dragging_ = true;
    lastMousePos_ = position;
}

// Plots at even spacing from startPos towards endPos and returns the first point not yet plotted.
// With spacing 2, from (0,0) to (5,0), it plots at 0 and 2 and returns (4,0), since the remaining
// 1 is less than a step.
engine::Vector2 BaseDrawing::Plot(engine::Vector2 startPos, engine::Vector2 endPos) {
    IPlotBrush* brush = currentPlot_;
    if (brush == nullptr) return endPos;
    // Bounds the work of one call; a longer way is continued in the next frame from the returned
    // point.
    for (int plots = 0; plots < kMaxPlotsPerFrame; ++plots) {
        // Read again for each step, so a spacing the brush changes while plotting applies from the
        // next step.
        const float spacing = static_cast<float>(brush->MinDistBetweenPlots());
        const engine::Vector2 towards = endPos - startPos;
        const float distanceSquared = towards.sqrMagnitude();
        const engine::Vector2 next = distanceSquared == 0 || distanceSquared <= spacing * spacing
                                         ? endPos
                                         : startPos + towards / std::sqrt(distanceSquared) * spacing;
        if ((next - endPos).sqrMagnitude() < kSamePointSquared) return startPos;
        // A step that does not move (no spacing, or beyond float precision) would never end.
        if (!((next - startPos).sqrMagnitude() > 0)) return startPos;
        brush->Plot(startPos);
        startPos = next;
    }
    return startPos;
}

// Rebases the undo snapshots after a flatten and drops those that fall inside the flattened part.
// With firstTriangle 2 and triangles 100, a snapshot of 130 triangles becomes 32 and stays, while
// one of 60 becomes -38 and is removed; vertices follow the same rule.
void BaseDrawing::OnFlattened(int firstTriangle, int triangles, int firstVertex, int vertices) {
    for (Snapshot& snapshot : undoBuffer_) {
        snapshot.Triangles += firstTriangle - triangles;
        snapshot.Vertices += firstVertex - vertices;
    }
    std::erase_if(undoBuffer_, [&](const Snapshot& snapshot) {
        return snapshot.Triangles < firstTriangle || snapshot.Vertices < firstVertex;
    });
    lastFlattenTime_ = engine::Time::realtimeSinceStartup();
}

void BaseDrawing::Load(const std::string& path) {
    // Shared by the routine and the download callback; the optional stays empty until a result is
    // there.
    auto response = std::make_shared<std::optional<http::MediaResponse<engine::Texture2D>>>();
    bool started = false;
    // Runs in two steps, told apart by started: the first reads the file or starts the download,
    // the second applies the result.
    StartRoutine(engine::Routine::FromSteps([this, path, response, started]() mutable {
        if (!started) {
            started = true;
            // Files are read here: the HTTP client fetches web addresses only.
            if (!IsWebAddress(path)) {
                *response = ReadImage(FileOf(path));
                return engine::Wait::NextFrame();
            }
            http::MediaDownloader* downloader = http::MediaDownloader::Installed();
            if (downloader == nullptr) throw std::logic_error("Load: there is no downloader for textures");
            // The routine may be gone when the download ends; the response outlives it.
            downloader->GetTexture(path, [response](http::MediaResponse<engine::Texture2D> done) {
                *response = std::move(done);
            });
            return engine::Wait::Until([response] { return response->has_value(); });
        }
        auto& done = **response;
        // A failed load ends the routine without touching the current background.
        if (done.result == http::HttpResult::Success && done.media) {
            SetBackgroundTexture(std::move(done.media), FlattenedShader != nullptr);
        }
        return engine::Wait::Done();
    }));
}

}  // namespace Game::Drawing
