#pragma once

// A brush told when it becomes the current one and when it stops being it.
class IBrushActivation {
public:
    virtual ~IBrushActivation() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};
