#pragma once
#include "platform/services.h"

namespace platform {

// Qt's font dialog over the installed families, opened at Qt's own default.
class QtFontDialog : public FontDialog {
public:
    std::optional<ChosenFont> choose(QWidget* parent) override;
};

} // namespace platform
