// Runs event-handler bodies so that no exception crosses a Qt frame: what a
// body throws is shown in the error box (title "Squarrel") and the program
// goes on.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace sq {

// Shows the error box, or hands the text to the hook when one is set.
void ReportError(const QString& text);

// Tests set a hook that records the texts instead of showing a modal box;
// an empty hook brings the box back.
using ErrorHook = std::function<void(const QString& text)>;
void SetErrorHook(ErrorHook hook);

// The text of an exception in flight (for catch blocks).
QString ErrorText(const std::exception_ptr& error);

// Runs body; reports what it throws. True when it finished.
template <class Body>
bool Guarded(Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    ReportError(ErrorText(std::current_exception()));
    return false;
  }
}

}  // namespace sq
