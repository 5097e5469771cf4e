#pragma once
#include "platform/services.h"

namespace platform {

// Qt's font dialog over the installed families, opened on the given font.
class QtFontDialog : public FontDialog {
public:
    std::optional<ChosenFont> choose(QWidget* parent, const QFont& current) override;
};

} // namespace platform
