/*
 * Builds each box on the stack and runs it with exec(), so a call returns only when the user has
 * answered. warning() and caution() share showOk() and differ in title and icon, while question()
 * sets up its own two buttons. Both ways go through prepare() for the common settings.
 */
#include "platform/qt_message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace platform {

namespace {

void prepare(QMessageBox& box, const QString& title, QMessageBox::Icon icon, const QString& text)
{
    box.setWindowTitle(title);
    box.setIcon(icon);
    // Without this Qt guesses the format, and a message containing tags could be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
}

void showOk(QWidget* parent, const QString& title, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(parent);
    prepare(box, title, icon, text);
    box.setStandardButtons(QMessageBox::Ok);
    // button() gives null until setStandardButtons() has made the button, so the label is set
    // after it.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void QtMessageBoxes::warning(QWidget* parent, const QString& text)
{
    showOk(parent, QStringLiteral("警告 !!"), QMessageBox::NoIcon, text);
}

void QtMessageBoxes::caution(QWidget* parent, const QString& text)
{
    showOk(parent, QStringLiteral("注意!!"), QMessageBox::Warning, text);
}

bool QtMessageBoxes::question(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    prepare(box, QStringLiteral("問い合わせ"), QMessageBox::Question, text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);   // closing the box is not a yes
    return box.exec() == QMessageBox::Yes;
}

} // namespace platform
