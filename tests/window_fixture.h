// A main window made as the program makes it, with an error display that
// records what it would show instead of opening message boxes.
#pragma once

#include <QImage>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "app/catalogue_list.h"
#include "app/form1.h"
#include "app/platform/application.h"

namespace molvana::testing {

struct ShownError {
    std::string caption;
    std::string text;
    bool operator==(const ShownError&) const = default;
};

class WindowFixture {
public:
    explicit WindowFixture(const std::vector<std::string>& catalogue = CatalogueListItems())
        : application_([this](const std::string& caption, const std::string& text) {
              errors.push_back({caption, text});
          }),
          form_(application_, catalogue) {
        application_.SetTitle("Molvana");
    }

    TForm1& form() { return form_; }

    // Shows the window and lets it get its first paint.
    void ShowAndWait() {
        form_.show();
        (void)QTest::qWaitForWindowExposed(&form_);
        QCoreApplication::processEvents();
    }

    // What the paint box shows now, drawn by its own paint handler.
    QImage PaintBoxPicture() { return form_.DrawingArea()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::vector<ShownError> errors;

private:
    Application application_;
    TForm1 form_;
};

}  // namespace molvana::testing
