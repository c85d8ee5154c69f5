#pragma once
// The RPS row readers on the platform's query (the current row) and on a row of a cached table
// (the editing session's datasets).

#include "nfse/rps/core/linha_rps.h"

namespace platform::db {
class Query;
class CachedTable;
}  // namespace platform::db

namespace nfse {

class TLinhaConsultaRPS : public ILinhaRPS {
public:
    explicit TLinhaConsultaRPS(const platform::db::Query& AConsulta) : consulta_(AConsulta) {}
    QVariant Valor(const QString& AColuna) const override;

private:
    const platform::db::Query& consulta_;
};

class TLinhaTabelaRPS : public ILinhaRPS {
public:
    TLinhaTabelaRPS(const platform::db::CachedTable& ATabela, int ALinha)
        : tabela_(ATabela), linha_(ALinha) {}
    QVariant Valor(const QString& AColuna) const override;

private:
    const platform::db::CachedTable& tabela_;
    int linha_;
};

}  // namespace nfse
