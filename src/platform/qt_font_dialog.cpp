#include "platform/qt_font_dialog.h"

#include <QFontDialog>

namespace platform {

std::optional<ChosenFont> QtFontDialog::choose(QWidget* parent, const QFont& current)
{
    // The dialog lists QFontDatabase's families, i.e. real installed fonts:
    // the alias names are no fonts and do not appear there, so the caller
    // hands in a family that is installed.
    QFontDialog dialog(current, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont font = dialog.selectedFont();
    ChosenFont chosen;
    chosen.family = font.family();
    chosen.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : -1;
    return chosen;
}

} // namespace platform
