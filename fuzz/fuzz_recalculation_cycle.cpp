// SPDX-License-Identifier: MIT
// Input: a header line, then the five edit texts, each ended by "\n" or by the
// end of the input (missing ones are empty, anything after the fifth is unused):
//
//   <tab> <feet> <inches> <flags>\n
//   <edteAge>\n<edteWeight>\n<edtmAge>\n<edtmWeight>\n<edtmHeight>
//
// The header fields are decimal integers separated by spaces, wrapping to int,
// so "-1", "4294967295" (also -1) or "2147483648" all reach the view; a missing
// or unreadable field is 0. tab is pcSystem's TabIndex, feet and inches the
// ItemIndex of the two height lists. flags:
//   bit 0      rbeMale checked
//   bit 1      rbmMale checked
//   bit 2      both red notes visible before the first run
//   bits 3-4   decimal separator: 0 ".", 1 ",", 2 U+066B, 3 "."
//   bits 5-6   extra runs, each on the other tab than the run before
//   bit 7      lblText refuses its caption (throws)
// The texts may hold any byte but "\n": NULs, UTF-8, stray bytes, any length.
//
// Checks after every run: nothing escapes; the run succeeds exactly when the
// entries pass the checks by the reference reading, and then with the expected
// kilograms and centimetres; both red notes are written, metric first, and are
// visible exactly when the run failed; a success gives a well-formed sentence
// whose numbers match the state, and BMI, BMR and balloon anchor within their
// ranges for the chart at (289, 45); a failure leaves the sentence and the
// anchor as they were; and running a tab again without changing its entries
// gives the same outcome.
#include "calc/RecalculationCycle.h"
#include "fuzz/CycleInput.h"
#include "fuzz/ExpectedEntries.h"
#include "fuzz/FuzzCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using kelvaro::TfrmMainState;
using kelvaro::fuzz::Entries;
using kelvaro::fuzz::FuzzCycleView;

bool within(auto value, auto low, auto high)
{
    return value >= low && value <= high;
}

// Reads "<digits><separator><digit>" off the front of text, as tenths.
std::optional<int> takeOneDecimal(std::string_view& text, std::string_view separator)
{
    const auto digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits == 0 || digits > 3 || !text.substr(digits).starts_with(separator))
        return std::nullopt;
    const std::size_t tenthAt = digits + separator.size();
    if (tenthAt >= text.size() || text[tenthAt] < '0' || text[tenthAt] > '9')
        return std::nullopt;
    const int tenths = std::stoi(std::string(text.substr(0, digits))) * 10 + (text[tenthAt] - '0');
    text.remove_prefix(tenthAt + 1);
    return tenths;
}

void checkSuccess(const TfrmMainState& state, const FuzzCycleView& view, const Entries& expected)
{
    FUZZ_CHECK(state.FWeightKg == expected.weightKg && state.FHeightCm == expected.heightCm);
    FUZZ_CHECK(within(state.FBMI, 10, 71.2) && within(state.FBMR, 344, 3258));
    FUZZ_CHECK(within(state.FBalloonX, 317, 657) && within(state.FBalloonY, 78, 343));

    constexpr std::string_view prefix = "Your Body Mass Index (BMI) is ";
    std::string_view caption = view.caption;
    FUZZ_CHECK(caption.starts_with(prefix));
    caption.remove_prefix(prefix.size());
    const auto tenths = takeOneDecimal(caption, view.separator);
    FUZZ_CHECK(tenths && abs(*tenths - state.FBMI * 10) <= 0.5);
    FUZZ_CHECK(caption == ", and your BMR is " + std::to_string(state.FBMR));
}

// What a run leaves that a second run over the same entries must repeat.
struct Outcome
{
    bool shown;
    std::string caption;
    kelvaro::Extended bmi;
    std::int32_t bmr, x, y;

    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const TfrmMainState& state, const FuzzCycleView& view)
{
    if (!state.FShowResult)
        return {false, {}, 0, 0, 0, 0};
    return {true, view.caption, state.FBMI, state.FBMR, state.FBalloonX, state.FBalloonY};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto input = kelvaro::fuzz::ParseCycleInput({reinterpret_cast<const char*>(data), size});
    FuzzCycleView& view = input.view;
    TfrmMainState state;
    std::optional<Outcome> byTab[2]; // English, Metric

    int tab = view.tabIndex;
    for (int run = 0; run < input.runs; ++run) {
        view.tabIndex = tab;
        const bool english = tab == 0;
        const std::string captionBefore = view.caption;
        const auto xBefore = state.FBalloonX, yBefore = state.FBalloonY;

        kelvaro::tmCalculateTimer(state, view);

        const auto expected = kelvaro::fuzz::ExpectedEntries(view, english);
        FUZZ_CHECK(state.FShowResult == (expected && !view.captionFails));
        FUZZ_CHECK(view.englishNoteVisible == !state.FShowResult &&
                   view.metricNoteVisible == !state.FShowResult);
        if (state.FShowResult)
            checkSuccess(state, view, *expected);
        else
            FUZZ_CHECK(view.caption == captionBefore && state.FBalloonX == xBefore &&
                       state.FBalloonY == yBefore);

        auto& seen = byTab[english ? 0 : 1];
        const Outcome now = outcomeOf(state, view);
        FUZZ_CHECK(!seen || *seen == now);
        seen = now;
        tab = english ? 1 : 0;
    }
    return 0;
}
