#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "Framework/Drawing/DynamicMesh.h"
#include "Framework/Drawing/IBrush.h"
#include "Framework/Drawing/IBrushMouseEvents.h"
#include "Framework/Drawing/IPlotBrush.h"
#include "platform/engine/values/Vector2.h"

namespace Game::Drawing {

// The canvas driven by the pointer: each frame it hands press, drag and
// release (in canvas space) to the current brush, which stamps quads; every
// press keeps an undo snapshot, and a stroke's end bakes the older strokes
// into the background at most every 5 seconds. It also loads a background
// image from a file or a URL.
class BaseDrawing : public DynamicMesh {
public:
    static constexpr const char* kLuaName = "Game.Drawing.BaseDrawing";
    std::string_view kindName() const noexcept override { return "BaseDrawing"; }

    // Stamps per frame at most, so that one long drag cannot stall a frame;
    // the rest of the way waits for the next frame.
    static constexpr int kMaxPlotsPerFrame = 1000;
    static constexpr double kSecondsBetweenFlattens = 5.0;

    int MaxUndoLevels = 10;

    // A null brush throws std::invalid_argument.
    void SetCurrentBrush(std::shared_ptr<IBrush> brush);
    const std::shared_ptr<IBrush>& CurrentBrush() const noexcept { return current_; }
    // Back to the newest undo snapshot, which is used up; nothing without one.
    void Undo();
    bool IsUndoBufferEmpty() const noexcept { return undoBuffer_.empty(); }
    // Appends the image at `path` (a web address, or a file in the
    // application's folders) as a background quad on a later frame; failures
    // are silent, a path that names no allowed file is logged.
    void Load(const std::string& path);
    // Empties the undo buffer too.
    void Clear() override;

    // The per-frame step; callable at any time.
    void Update() override;

    bool isDragging() const noexcept { return dragging_; }
    const std::deque<Snapshot>& undoBuffer() const noexcept { return undoBuffer_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shifts the undo snapshots past the background quad; those of states that
    // were baked no longer describe a drawing and are dropped.
    void OnFlattened(int firstTriangle, int triangles, int firstVertex, int vertices) override;

private:
    // Whether the UI has the pointer this frame.
    static bool IsPointerOverUi();
    // The pointer in canvas space; false without a main camera.
    bool PointerOnCanvas(engine::Vector2& position) const;
    void Press(engine::Vector2 position);
    // Stamps from `startPos` towards `endPos` every spacing; returns the first
    // point not yet stamped.
    engine::Vector2 Plot(engine::Vector2 startPos, engine::Vector2 endPos);

    std::shared_ptr<IBrush> current_;
    // What the current brush listens to, found once when it is set.
    IBrushMouseEvents* currentMouseEvents_ = nullptr;
    IPlotBrush* currentPlot_ = nullptr;
    std::deque<Snapshot> undoBuffer_;
    engine::Vector2 lastMousePos_;
    bool dragging_ = false;
    double lastFlattenTime_ = 0;
};

}  // namespace Game::Drawing
