#pragma once

#include <QString>

class QWidget;

namespace desktop {

// The system's open-file dialog, behind a seam tests can answer.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's full path, or an empty string when cancelled.
    virtual QString openFileName(QWidget* parent) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    QString openFileName(QWidget* parent) override;
};

} // namespace desktop
