#pragma once

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "tax/cfop/core/fluxo_cfop.h"

namespace platform::db {
class WriteTransaction;
}

namespace tax {

namespace mensagens_cfop {
inline const QString kExcluidoOutraSessao =
    QString::fromUtf8("O CFOP foi excluído em outra sessão.");
inline const QString kAlteradoOutraSessao =
    QString::fromUtf8("O CFOP foi alterado em outra sessão. Reabra o registro para atualizá-lo.");
inline const QString kNaoConfirmou =
    QString::fromUtf8("O banco não confirmou a alteração de um registro.");
inline const QString kAindaExiste =
    QString::fromUtf8("O CFOP ainda existe após a exclusão na transação.");
inline const QString kGravadoAusente =
    QString::fromUtf8("O CFOP gravado não foi encontrado na transação.");
inline const QString kGravadoDiverge =
    QString::fromUtf8("Os dados do CFOP gravados pelo banco divergem dos dados informados.");
inline const QString kCommitSemConfirmacao =
    QString::fromUtf8("Commit sem confirmação. Consulte o CFOP antes de encerrar a conferência.");
inline const QString kEmUso =
    QString::fromUtf8("O CFOP %1 está em uso e não pode ser excluído nem ter o código alterado.");
}  // namespace mensagens_cfop

// A column elsewhere that holds a CFOP code. The list is fixed; an entry whose table or
// column the database lacks is left out of the check.
struct TReferenciaCFOP {
    const char* Tabela;
    const char* Coluna;
};
const QVector<TReferenciaCFOP>& ReferenciasCFOP();

// TBCFOP on the list window's connection: read committed, "nowait", no reconnection; the
// connection is opened on demand and closed after every call.
class TRepositorioCFOP : public IRepositorioCFOP {
public:
    explicit TRepositorioCFOP(platform::db::Connection& Conexao);

    bool Buscar(int Codigo, TDadosCFOP& Dados) override;
    void Gravar(TAcaoCFOP Acao, const TDadosCFOP& Original, TResultadoCFOP& Resultado,
                const TDadosCFOP& Dados) override;

    // Copies every row of the select into Destino; the connection is closed in every case.
    void CarregarCache(platform::db::MemoryTable& Destino, const QString& SQL);
    // The list: code, short and full description, type and scope, with their display texts
    // (CFOP_CODIGO_TEXTO "5.102", CFOP_TIPO_TEXTO, CFOP_OPERACAO_TEXTO).
    void CarregarLista(platform::db::MemoryTable& Destino);
    bool TabelaExiste(const QString& Tabela);

protected:
    virtual void Confirmar();
    virtual void FecharConexao();

private:
    void LerLinha(platform::db::Query& Consulta, const QString& Complemento, int Codigo,
                  bool& Achou, TDadosCFOP& Dados);
    void VerificarUso(platform::db::Query& Consulta, int Codigo);

    platform::db::Connection& FConexao;
    platform::db::WriteTransaction* FTransacao = nullptr;
};

// Reads the twenty columns of the current row; NULL leaves a field absent; the description
// comes from CFOP_DESC_TEXTO when the query has it.
TDadosCFOP LerDadosCFOP(const platform::db::Query& Consulta);

}  // namespace tax
