#pragma once
#include "platform/services.h"

namespace platform {

// The program's three message boxes, modal, with Japanese titles and buttons.
// Texts are always shown as plain text.
class QtMessageBoxes : public MessageBoxes {
public:
    void warning(QWidget* parent, const QString& text) override;
    void caution(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
};

} // namespace platform
