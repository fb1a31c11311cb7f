// SPDX-License-Identifier: MIT
#include "ui/accessibility/ResultSpeech.h"

#include "calc/BmiBand.h"
#include "calc/FormState.h"
#include "ui/accessibility/UnitsInWords.h"

namespace kelvaro {

// Builds both texts from one state, so the chart's description and the news name the same band.
ResultSpeech SpeakResult(const TfrmMainState& state, const QString& sentence, const QString& note)
{
    // Without a result the description is empty, and an empty note gives empty news.
    if (!state.FShowResult)
        return {{}, UnitsInWords(note)};
    const std::string_view name = BmiBandName(state.FBMI);
    // A string_view need not end in a null, so its size is passed too.
    const QString band = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return {band, sentence + QStringLiteral(". ") + band + QLatin1Char('.')};
}

} // namespace kelvaro
