#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lua {

// One frame of a Lua call stack, innermost first in a stack.
struct StackFrame {
    std::string function;              // empty when Lua knows no name
    std::optional<std::string> chunk;  // chunk name of the source; none for host functions
    int line = 0;
    bool hasLocation = false;

    bool operator==(const StackFrame&) const = default;
};

using CallStack = std::vector<StackFrame>;

// A runtime error of the interpreter: a message, the Lua call stack where it
// passed through Lua (none while it has not), and optionally the error it wraps.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message, std::shared_ptr<const ScriptError> inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    std::string Message() const { return what(); }
    const std::optional<CallStack>& Stack() const { return stack_; }
    void SetStack(CallStack stack) { stack_ = std::move(stack); }
    const ScriptError* Inner() const { return inner_.get(); }

private:
    std::optional<CallStack> stack_;
    std::shared_ptr<const ScriptError> inner_;
};

// A compile error of a script text, with the place the compiler reported.
class SyntaxError : public std::runtime_error {
public:
    SyntaxError(std::string chunk, std::optional<int> line, std::optional<int> column, const std::string& message)
        : std::runtime_error(message), chunk_(std::move(chunk)), line_(line), column_(column) {}

    const std::string& Chunk() const { return chunk_; }
    std::optional<int> Line() const { return line_; }
    std::optional<int> Column() const { return column_; }
    std::string Message() const { return what(); }

private:
    std::string chunk_;
    std::optional<int> line_;
    std::optional<int> column_;
};

// Runs `body`; a host error it throws reaches the script as a script error of
// the same text, for host code whose failures are the script's own.
template <class F>
auto AsScriptError(F&& body) {
    try {
        return body();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& error) {
        throw ScriptError(error.what());
    }
}

}  // namespace lua
