/*
 * Answers a rating request with a single log line.
 */
#include "Framework/UI/CorvaneRatingDialog.h"

#include "platform/engine/frame/Log.h"

void CorvaneRatingDialog::Show() { engine::Log::Info("Requested Review"); }
