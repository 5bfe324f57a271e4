/*
 * Shows the main template from a worker, then discards the log of that setup.
 */
#include "ShownViewFixture.h"

namespace views_test {

ShownViewFixture::ShownViewFixture() {
    Template("shell/Prefabs/Main.prefab", kMainTemplate);
    LoadCatalog();
    InWorker("view = V.Show('shell/Prefabs/Main.prefab')");
    Tick(2);
    TakeLog();
}

}  // namespace views_test
