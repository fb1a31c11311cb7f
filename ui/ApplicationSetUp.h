// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// Everything the program sets up once for the application, before its first
// window: names and icon, the Tahoma the form is laid out for, the form's
// style and what assistive technology is told. main(), the tests and the
// benchmark all start from here. Call once after the QApplication exists.
void SetUpApplication();

} // namespace kelvaro
