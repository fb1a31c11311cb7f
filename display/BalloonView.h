// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

enum class BalloonPart { imgBaloonLeft, imgBaloonRight, lblText };

// What the balloon tick reads and writes of the window.
class BalloonView
{
  public:
    virtual ~BalloonView() = default;
    virtual int Left(BalloonPart part) const = 0;
    virtual int Top(BalloonPart part) const = 0;
    virtual void SetLeft(BalloonPart part, int left) = 0;
    virtual void SetTop(BalloonPart part, int top) = 0;
    virtual void SetVisible(BalloonPart part, bool visible) = 0;
    virtual int imgBaloonLeftWidth() const = 0;
    virtual int ClientWidth() const = 0;
};

} // namespace kelvaro
