// The message box and the picture export, behind small interfaces so that tests
// can stand in for the person at the dialog.
#pragma once

#include <QImage>
#include <string>

namespace ostrevan {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the text in a modal message box; character 13 breaks lines.
    virtual void Show(const std::string& text) = 0;
};

class PictureExporter {
public:
    virtual ~PictureExporter() = default;
    // Offers the save dialog and writes the picture to the chosen file.
    // True only when a file was written.
    virtual bool Export(const QImage& picture) = 0;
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
// none); true when the file was completely written.
bool WritePicture(const QImage& picture, const std::string& path);

}  // namespace ostrevan
