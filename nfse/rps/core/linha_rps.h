#pragma once
// One row of the TB_RPS family as the RPS readers take it, wherever it comes from (the
// emission's query, the editing session's cached tables, the clone's statement): a value by
// column name, null as a null QVariant. The readers of the rules are written once on it.

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QString>
#include <QVariant>

namespace nfse {

class ILinhaRPS {
public:
    virtual ~ILinhaRPS() = default;
    // The column's value; a null QVariant for null. An unknown column raises.
    virtual QVariant Valor(const QString& AColuna) const = 0;
};

// The value of a column as stored (text not trimmed); null reads as an empty text, 0 or
// "no date".
QString TextoDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);
int InteiroDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);
platform::base::Currency MoedaDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);
platform::base::TDateTime DataHoraDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);

}  // namespace nfse
