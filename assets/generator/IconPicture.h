// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace kelvaro::assetgen {

// The application icon: a yellow tape-measure roll with its tape pulled out,
// drawn for one square size.
QImage RenderIcon(int size, qreal scale);

} // namespace kelvaro::assetgen
