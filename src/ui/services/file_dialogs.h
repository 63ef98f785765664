#pragma once

#include <QString>

class QWidget;

namespace desktop {

// The system's open-file dialog, behind a seam tests can answer.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's full path, in the system's own separators, or an
    // empty string when cancelled. Opens in `startFolder` and shows hidden
    // folders.
    virtual QString openFileName(QWidget* parent, const QString& startFolder) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& startFolder) override;
};

} // namespace desktop
