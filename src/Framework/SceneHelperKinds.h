#pragma once

// The template kinds of the scene helpers: "VirtualInput" ("cursorUP" and
// "cursorDown", sprites; "canvas", a reference), "InputRecorder" and
// "DevCleaner" ("ChildrenToKeep", a list of references).
class SceneHelperKinds {
public:
    static void Register();
};
