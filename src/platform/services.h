// The message box and the picture export, behind small interfaces so that tests
// can stand in for the person at the dialog.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace ostrevan {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the text in a modal message box; character 13 breaks lines.
    virtual void Show(const std::string& text) = 0;
};

// What became of one picture export.
struct ExportOutcome {
    bool written = false;  // true only when a file was completely written
    std::string reason;    // why no file was written; empty when the dialog was cancelled
};

class PictureExporter {
public:
    virtual ~PictureExporter() = default;
    // Offers the save dialog and writes the picture to the chosen file.
    virtual ExportOutcome Export(const QImage& picture) = 0;
};

// The services in use; the Qt dialogs unless a stand-in was set.
MessageService& Messages();
PictureExporter& Exporter();
// nullptr restores the Qt dialogs. The caller keeps ownership.
void SetMessageService(MessageService* service);
void SetPictureExporter(PictureExporter* exporter);

// Shows one text in the message box.
void MsgBox(const std::string& text);

// Writes the picture to a file in the format its suffix names (png when it has
// none); true when the file was completely written. On failure an existing file
// is left untouched and `reason`, when given, says why nothing was written.
bool WritePicture(const QImage& picture, const std::string& path, std::string* reason = nullptr);

// The save dialog's file name with the chosen format's suffix added, unless
// it already ends in a suffix of a format the dialog offers (png, bmp, jpg, jpeg).
std::string PathWithFormatSuffix(const std::string& path, const std::string& suffix);

// The message box's text: character 13 breaks lines.
QString MessageBoxText(const std::string& text);

}  // namespace ostrevan
