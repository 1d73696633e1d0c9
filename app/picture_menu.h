// Copy, save and print the drawing area's picture, and show it on a
// projector: a context menu on the drawing area (also opened by the menu key
// when a list has focus) and the keys Ctrl+C, Ctrl+S, Ctrl+P and F11
// anywhere in the window. Each acts on both panes, the picture as the window
// shows it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPrinter;

namespace molvana {

class Application;
class TForm1;

class PictureMenu : public QObject {
public:
    PictureMenu(TForm1& form, Application& application);

    QMenu* Menu() const { return menu_; }
    QAction* CopyAction() const { return copy_; }
    QAction* SaveAction() const { return save_; }
    QAction* PrintAction() const { return print_; }
    QAction* PresentAction() const { return present_; }

    // The dialogs, replaceable so that tests need none. AskFileName gets the
    // suggested path and returns the chosen one with the format of the
    // chosen filter as an extension, or an empty string when cancelled.
    // AskPrinter sets up the printer and returns whether to print.
    std::function<QString(const QString& suggestedPath)> AskFileName;
    std::function<bool(QPrinter& printer)> AskPrinter;

    void Copy();
    void Save();
    void Print();
    void Present();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddAction(const QString& text, const QKeySequence& keys, void (PictureMenu::*handler)());
    QString AskFileNameByDialog(const QString& suggestedPath);

    TForm1& form_;
    Application& application_;
    QMenu* menu_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QAction* present_;
    QString lastFolder_;
};

}  // namespace molvana
