#pragma once

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "tax/correspondencia/core/correspondencia.h"

namespace tax {

// The CST a PIS or COFINS CST becomes for the company: the final CST stored for it, the CST
// itself when the final one is blank, empty text when there is no row. An invalid CST raises
// "CST de Pis/Cofins inválido!". Read on a connection of its own.
QString GetCstCorrespondente(const platform::db::ConnectionParams& Banco, int CST);

// Every row of VW_CORRESPONDENCIA_FISCAL (CST, DESCRICAO, SIMPLES_NACIONAL, CST_ENTRADA,
// CSOSN_ENTRADA), in code order.
void CarregarCorrespondenciasFiscais(platform::db::Connection& Conexao,
                                     platform::db::MemoryTable& Destino);

// Replaces TB_CONFIG_CORR_CSTCSOSN as a whole, in one transaction. A failure before the
// commit is rolled back and raised; false when the commit's outcome is unknown.
bool GravarCorrespondenciasCST(const platform::db::ConnectionParams& Banco,
                               const QVector<TCorrespondenciaCST>& Linhas);

// The CST/CSOSN page's saving: refused while a previous save is undetermined, which a lost
// commit makes it.
class TGravacaoCorrespondenciaCST {
public:
    explicit TGravacaoCorrespondenciaCST(platform::db::ConnectionParams Banco);
    virtual ~TGravacaoCorrespondenciaCST() = default;
    // Raises the failure's text; after a lost commit raises the undetermined save's text and
    // every later call is refused.
    void Gravar(const QVector<TCorrespondenciaCST>& Linhas);
    bool Indeterminada() const { return FGravacaoIndeterminada; }
    // The table's replacement (GravarCorrespondenciasCST).
    bool GravarTabela(const QVector<TCorrespondenciaCST>& Linhas);

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    platform::db::ConnectionParams FBanco;
    bool FGravacaoIndeterminada = false;
};

}  // namespace tax
