// The application object: its title and the default error display, which
// shows an error raised in an event handler and lets the message loop go on.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace molvana {

// Shows one error: the caption (the application title) and the text, UTF-8.
using ErrorDisplay = std::function<void(const std::string& caption, const std::string& text)>;

// A critical message box with an OK button, shown from the message loop
// once the current event is done, so that no dialog opens inside a paint.
void ShowErrorBox(const std::string& caption, const std::string& text);

// The error text as the display shows it: with a full stop appended when it
// has none.
std::string ErrorDisplayText(const std::string& message);

class Application {
public:
    explicit Application(ErrorDisplay display = ShowErrorBox);

    // Sets the title, which also names the program to the window system.
    void SetTitle(const std::string& title);

    void HandleException(const std::exception& error);

    // Runs an event handler; whatever it throws goes to the error display
    // instead of into the event loop.
    template <typename Handler>
    void RunHandler(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            HandleException(error);
        } catch (...) {
            HandleUnknownException();
        }
    }

private:
    void HandleUnknownException();

    std::string title_;
    ErrorDisplay display_;
};

}  // namespace molvana
