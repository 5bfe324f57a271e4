#pragma once

namespace content {

// None while an operation runs; it ends Succeeded or Failed.
enum class OperationStatus { None, Succeeded, Failed };

}  // namespace content
