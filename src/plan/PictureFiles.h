#pragma once

#include <QImage>
#include <QString>

namespace cindral {

class FileDialogService;
class MessageService;

// The picture file dialog of the object dialog: "Insert Picture", bitmaps, metafiles, PNG or
// JPEG pictures. The
// chosen file's full path, or "" when nothing usable was chosen (cancelled, a blank or pattern
// name, a name of 4 characters or fewer, a file that does not exist). A name with another
// extension than .bmp, .wmf, .png, .jpg or .jpeg is refused with a message and the dialog opens again.
QString ChoosePictureFile(FileDialogService& dialogs, MessageService& messages, const QString& current);

// Reads a picture file: a Windows metafile (by its extension ".wmf") drawn through libwmf, any
// other file through Qt. A null image when the file cannot be read.
QImage ReadPictureFile(const QString& path);

// A picture object's caption: the file's name as the file system finds it; "Image file
// missing." when there is no such file.
QString PictureFileCaption(const QString& path);

}  // namespace cindral
