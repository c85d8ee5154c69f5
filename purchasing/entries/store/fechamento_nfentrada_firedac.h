#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/write_transaction.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"
#include "purchasing/entries/core/retorno_nfentrada.h"

namespace purchasing {

// Closes an open entry in one "nowait" transaction: the header locked, the items checked,
// for models 01, 02 and 55 the product cost, NCM, CEST and stock and the DF-e mark, a cash
// purchase's cash-book debit, the situation "F" and the procedures of grade, firearms and
// (when asked) payables. A lost commit raises EFechamentoNFEntradaIndeterminado.
class TRepositorioFechamentoNFEntradaFireDAC : public IRepositorioFechamentoNFEntrada {
public:
    explicit TRepositorioFechamentoNFEntradaFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao)
        : FDefinicao(Definicao) {}
    bool Fechar(const TDadosFechamentoNFEntrada& Dados, QStringList& Inconsistencias) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    QString FDefinicao;
};

// Reopens a closed entry in one "nowait" transaction: refused while a firearm of it was sold
// or, when its payables are to go, while one of them is settled; the stock back for models
// 01, 02 and 55, a cash purchase's cash-book credit, the situation "A", the grade return,
// the payables deleted when asked, the firearm registrations removed, the DF-e mark cleared
// and the ICMS-base flags taken again from the supplier. A lost commit raises
// ERetornoNFEntradaIndeterminado.
class TRepositorioRetornoNFEntradaFireDAC : public IRepositorioRetornoNFEntrada {
public:
    explicit TRepositorioRetornoNFEntradaFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao)
        : FDefinicao(Definicao) {}
    bool Retornar(const TDadosRetornoNFEntrada& Dados) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    QString FDefinicao;
};

}  // namespace purchasing
