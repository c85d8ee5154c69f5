#pragma once
// One row of the TB_RPS family as the RPS readers take it, wherever it comes from (the
// emission's query, the editing session's cached tables, the clone's statement): a value by
// column name, null as a null QVariant. The readers of the rules are written once on it.

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace nfse {

class ILinhaRPS {
public:
    virtual ~ILinhaRPS() = default;
    // The column's value; a null QVariant for null. An unknown column raises.
    virtual QVariant Valor(const QString& AColuna) const = 0;
};

// The rows of one child table of an RPS (its documents, units, charges ...), read by index in
// their order; reading moves nothing.
class ILinhasRPS {
public:
    virtual ~ILinhasRPS() = default;
    virtual int Quantidade() const = 0;
    // The column's value in the row; a null QVariant for null. An unknown column raises.
    virtual QVariant Valor(int ALinha, const QString& AColuna) const = 0;
};

// One row of a set of rows.
class TLinhaDoConjuntoRPS : public ILinhaRPS {
public:
    TLinhaDoConjuntoRPS(const ILinhasRPS& AConjunto, int ALinha)
        : conjunto_(AConjunto), linha_(ALinha) {}
    QVariant Valor(const QString& AColuna) const override {
        return conjunto_.Valor(linha_, AColuna);
    }

private:
    const ILinhasRPS& conjunto_;
    int linha_;
};

// Rows held in memory (what a query read, or a test's fixture rows).
class TLinhasMemoriaRPS : public ILinhasRPS {
public:
    explicit TLinhasMemoriaRPS(const QStringList& AColunas) : colunas_(AColunas) {}
    // A row of values in the order of the columns.
    void Adicionar(const QVariantList& AValores);
    int Quantidade() const override { return linhas_.size(); }
    // A column not among the columns raises EArgumentException.
    QVariant Valor(int ALinha, const QString& AColuna) const override;

private:
    QStringList colunas_;
    QVector<QVariantList> linhas_;
};

// The value of a column as stored (text not trimmed); null reads as an empty text, 0 or
// "no date".
QString TextoDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);
int InteiroDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);
platform::base::Currency MoedaDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);
platform::base::TDateTime DataHoraDaLinha(const ILinhaRPS& ALinha, const QString& AColuna);

}  // namespace nfse
