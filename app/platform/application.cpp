/*
 * Turns exceptions into text for the display function given at construction, with the title as
 * caption. The title is empty until SetTitle is called, so errors before that carry no caption.
 */
#include "app/platform/application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>

#include "core/words/messages.h"

namespace molvana {

void ShowErrorBox(const std::string& caption, const std::string& text) {
    const QString qCaption = QString::fromStdString(caption);
    const QString qText = QString::fromStdString(text);
    // The queued call returns before the box opens, so the lambda holds its own copies of the
    // strings.
    QMetaObject::invokeMethod(
        qApp, [qCaption, qText] { QMessageBox::critical(nullptr, qCaption, qText); }, Qt::QueuedConnection);
}

std::string ErrorDisplayText(const std::string& message) {
    // "Disk full" becomes "Disk full." and an empty message becomes "."; back() needs the check
    // for empty first.
    if (!message.empty() && message.back() == '.') return message;
    return message + '.';
}

Application::Application(ErrorDisplay display) : display_(std::move(display)) {}

void Application::SetTitle(const std::string& title) {
    title_ = title;
    QCoreApplication::setApplicationName(QString::fromStdString(title));
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void Application::HandleException(const std::exception& error) {
    display_(title_, ErrorDisplayText(error.what()));
}

void Application::HandleUnknownException() { display_(title_, ErrorDisplayText(Message(MessageId::kUnknownError, Language::kGerman))); }

}  // namespace molvana
