// SPDX-License-Identifier: MIT
#pragma once

#include "calc/EntryView.h"

#include <map>
#include <string>

namespace kelvaro::testing {

// Plain controls for the calculation: what a test sets, the code reads; what
// the code writes, the test inspects.
struct FakeCycleView : CycleView
{
    std::map<EditBox, std::string> texts;
    int feetIndex = -1;
    int inchIndex = -1;
    bool englishMale = false;
    bool metricMale = false;
    int tabIndex = 0;
    int tableLeft = 289;
    int tableTop = 45;
    std::string separator = ".";

    std::string caption = "BMI";
    bool englishNoteVisible = false;
    bool metricNoteVisible = false;

    std::string Text(EditBox box) const override
    {
        const auto it = texts.find(box);
        return it == texts.end() ? std::string() : it->second;
    }
    int ItemIndex(HeightList list) const override
    {
        return list == HeightList::cbHeightFeet ? feetIndex : inchIndex;
    }
    bool Checked(MaleButton button) const override
    {
        return button == MaleButton::rbeMale ? englishMale : metricMale;
    }
    int TabIndex() const override { return tabIndex; }
    int imgTableLeft() const override { return tableLeft; }
    int imgTableTop() const override { return tableTop; }
    std::string DecimalSeparator() const override { return separator; }
    void SetlblTextCaption(std::string_view text) override { caption = text; }
    void SetVisible(ErrorNote note, bool visible) override
    {
        (note == ErrorNote::lblErrorEnglish ? englishNoteVisible : metricNoteVisible) = visible;
    }

    // Metric tab entries, as a person types them.
    void metric(std::string age, std::string weight, std::string height, bool male = false)
    {
        tabIndex = 1;
        texts[EditBox::edtmAge] = std::move(age);
        texts[EditBox::edtmWeight] = std::move(weight);
        texts[EditBox::edtmHeight] = std::move(height);
        metricMale = male;
    }
    // English tab entries; feet and inches as the lists' item indices.
    void english(std::string age, std::string pounds, int feet, int inches, bool male = false)
    {
        tabIndex = 0;
        texts[EditBox::edteAge] = std::move(age);
        texts[EditBox::edteWeight] = std::move(pounds);
        feetIndex = feet;
        inchIndex = inches;
        englishMale = male;
    }
};

} // namespace kelvaro::testing
