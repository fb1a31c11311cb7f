// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kelvaro {

struct TfrmMainState;

// What a screen reader hears of a recalculation: the chart's band as the
// chart's description, and as news the balloon's sentence with the band, or
// the page's red note with its units in words, or nothing.
struct ResultSpeech
{
    QString chartDescription;
    QString news;
};

// sentence: the balloon's text; note: the current page's red note while it shows, else empty.
ResultSpeech SpeakResult(const TfrmMainState& state, const QString& sentence, const QString& note);

} // namespace kelvaro
