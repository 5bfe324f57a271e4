#pragma once

namespace Game::Drawing {
class DynamicMesh;
}

// A tool of the drawing surface: it draws on the canvas it is given.
class IBrush {
public:
    virtual ~IBrush() = default;
    virtual void SetCanvas(Game::Drawing::DynamicMesh* canvas) = 0;
};
