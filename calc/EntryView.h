// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

enum class EditBox { edteAge, edteWeight, edtmAge, edtmWeight, edtmHeight };
enum class HeightList { cbHeightFeet, cbHeightInches };
enum class MaleButton { rbeMale, rbmMale };
enum class ErrorNote { lblErrorEnglish, lblErrorMetric };

// What the calculation reads of the entry controls of both tabs.
class EntryView
{
  public:
    virtual ~EntryView() = default;
    virtual std::string Text(EditBox box) const = 0;  // UTF-8
    virtual int ItemIndex(HeightList list) const = 0; // -1 when nothing is chosen
    virtual bool Checked(MaleButton button) const = 0;
};

// pcSystem's tab of English units; the other one is metric.
inline constexpr int EnglishTabIndex = 0;

// What the recalculation cycle reads and writes beyond the entries.
class CycleView : public EntryView
{
  public:
    virtual int TabIndex() const = 0; // of pcSystem
    virtual int imgTableLeft() const = 0;
    virtual int imgTableTop() const = 0;
    virtual std::string DecimalSeparator() const = 0; // UTF-8, usually "." or ","
    virtual void SetlblTextCaption(std::string_view caption) = 0;
    virtual void SetVisible(ErrorNote note, bool visible) = 0;
};

} // namespace kelvaro
