#include "app/picture_files.h"

#include <QFile>
#include <QFileDialog>

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>

#include "core/error/error.h"
#include "export/messages.h"
#include "io/atomic_file.h"
#include "io/file_target.h"
#include "io/system_reasons.h"
#include "app/window_text.h"

namespace molvana {

namespace {

struct FileFilter {
    MessageId text;
    Format format;
};

constexpr FileFilter kFileFilters[] = {
    {MessageId::kPngFilter, Format::kPng},
    {MessageId::kSvgFilter, Format::kSvg},
    {MessageId::kPdfFilter, Format::kPdf},
};

QString ExtensionOf(Format format) { return QString::fromLatin1(Extension(format)); }

// Whether the folder a file would be made in exists, links followed.
bool FolderOfTargetExists(const QString& path) {
    FileTarget target;
    if (ResolveTarget(QFile::encodeName(path).toStdString(), target) != 0) return false;
    struct stat info;
    return ::stat(FolderOf(target.path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The program's own words for the reasons a user can act on; any other in
// the system's German words.
QString GermanReason(const QString& path, int error) {
    // A folder such as /proc exists but takes no new files.
    if (error == ENOENT && FolderOfTargetExists(path))
        return WindowText(MessageId::kFolderTakesNoFiles);
    return QString::fromStdString(SystemReasonInPlainGerman(error));
}

[[noreturn]] void CannotSave(const QString& path, const QString& reason) {
    throw std::runtime_error(
        WindowText(MessageId::kCannotSave, {path, reason}).toStdString());
}

}  // namespace

QString GermanWriteReason(const QString& path, const Error& error) {
    // A pipe, a device or a socket would make the window wait for a reader
    // (or take the picture nowhere): refused before it is opened.
    if (IsSpecialFileRefusal(error))
        return WindowText(MessageId::kNotARegularFile);
    // Such as /dev/stdout, or a link to it: the picture would go wherever
    // the window's own output goes.
    if (IsOpenStreamRefusal(error))
        return WindowText(MessageId::kNameIsOwnOutput);
    if (error.SystemError() != 0) return GermanReason(path, error.SystemError());
    return QString::fromStdString(GermanErrorText(error));
}

QString AskPictureFileName(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, WindowText(MessageId::kSavePictureAs));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileFilter& filter : kFileFilters) filters << WindowText(filter.text);
    dialog.setNameFilters(filters);
    dialog.selectFile(suggestedPath);
    // A name typed without an extension gets that of the chosen format, so
    // the dialog's question before replacing a file names the right one.
    dialog.setDefaultSuffix(ExtensionOf(Format::kPng));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosenFilter) {
        for (const FileFilter& filter : kFileFilters)
            if (chosenFilter == WindowText(filter.text)) dialog.setDefaultSuffix(ExtensionOf(filter.format));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void SavePicture(const ShownPair& pair, const QString& path, CaptionStyle caption) {
    const std::optional<Format> format = FormatOfFileName(path.toStdString());
    if (!format) CannotSave(path, WindowText(MessageId::kOnlyPictureFormats));
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), PictureBytes(ShownPictureRequest(pair, caption, *format)),
                            SpecialFiles::kRefuse);
    } catch (const Error& e) {
        CannotSave(path, GermanWriteReason(path, e));
    }
}

}  // namespace molvana
