/*
 * Writes the scripted outcome and delay into the shared Google state and reads back what sign-ins
 * recorded there.
 */
#include "platform/services/GoogleSignInAnswers.h"

#include <algorithm>

#include "platform/services/detail/GoogleSignInState.h"

namespace services {

void GoogleSignInAnswers::SetOutcome(Outcome outcome) { detail::Google().outcome = std::move(outcome); }
// Zero and negative delays become 1, so the stored value is at least one frame.
void GoogleSignInAnswers::SetDelayFrames(int frames) { detail::Google().delayFrames = std::max(frames, 1); }
const std::vector<GoogleSignInConfiguration>& GoogleSignInAnswers::SignIns() { return detail::Google().signIns; }
int GoogleSignInAnswers::SignOuts() { return detail::Google().signOuts; }

}  // namespace services
