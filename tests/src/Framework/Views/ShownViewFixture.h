#pragma once

#include "ViewFixture.h"

namespace views_test {

// The main template shown as the Lua global "view".
class ShownViewFixture : public ViewFixture {
protected:
    ShownViewFixture();
};

}  // namespace views_test
