#pragma once

#include <QString>

#include "platform/report/report_definition.h"

namespace dfe::nfe {

// The summary line of the DANFE receipt stub: "EMISSÃO: <date>  -  DEST. / REM.: <name>  -
// VALOR TOTAL: R$ <total>", or the text the user set instead.
struct TResumoCanhoto {
    QString personalizado;  // the user's own text, printed as it is
    QString emissao, nome, total;
    bool Vazio() const { return personalizado.isEmpty() && total.isEmpty(); }
};

// The element with the summary fitted to its length (its width, or its height when turned):
// the recipient's name is shortened first, ending in "...", and the total is never cut.
platform::report::Element ResumoCanhoto(platform::report::Element e, const TResumoCanhoto& r);

}  // namespace dfe::nfe
