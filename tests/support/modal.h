#pragma once
// Acting on a modal dialog from inside the test that opens it.
#include <functional>

class QWidget;

namespace testsupport {
// Runs act on the modal window once it is up; exec() in the test then returns.
void whenModal(std::function<void(QWidget*)> act);
} // namespace testsupport
