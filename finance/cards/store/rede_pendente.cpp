/*
 * Links a pending network to a card and reads the two lists behind that choice.
 * VincularRedePendente checks the card; Vincular then locks the pending pair, runs the database
 * procedure and commits through Confirmar, all on one connection made for the call. Its failures
 * meet in one handler, which separates an unknown commit outcome from a plain failure.
 */
#include "finance/cards/store/rede_pendente.h"

#include "finance/cards/store/controle_cartao.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace finance {

using platform::db::DbError;
using platform::db::Query;

namespace {

void Carregar(platform::db::MemoryTable& Destino, const QString& Definicao, const QString& SQL) {
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    q.Open(SQL);
    // Filled apart from Destino, so a query that fails leaves the caller's table as it was.
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    Destino = t;
    Destino.First();
}

}  // namespace

TVinculoRedeFireDAC::TVinculoRedeFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// Virtual so that a derived class can act around the commit; until Commit runs, the row lock is
// still held.
void TVinculoRedeFireDAC::Confirmar(platform::db::WriteTransaction& Transacao) {
    AntesDeConfirmarCartao();
    Transacao.Commit();
}

void TVinculoRedeFireDAC::Vincular(const QString& Meio, const QString& Rede, int Cartao) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        Query q(*conexao);
        // The lock serialises two users linking the same pair: the second finds it gone.
        q.SetSQL(QStringLiteral(
            "select MEIO from TB_PDV_CARTAO_REDE_PENDENTE where MEIO = :MEIO and REDE = "
            ":REDE\r\nwith lock"));
        q.ParamByName("MEIO").SetValue(Meio.trimmed());
        q.ParamByName("REDE").SetValue(Rede.trimmed());
        q.Open();
        const bool pendente = !q.Eof();
        q.Close();
        // Thrown inside the try, so the handler below ends the transaction before the caller sees
        // it.
        if (!pendente)
            throw DbError(kMsgRedeNaoPendente);
        q.SetSQL(
            QStringLiteral("execute procedure PR_PDV_CARTAO_REDE_VINCULAR(:MEIO, :REDE, "
                           ":CARTAO)"));
        // The pair checked above, so that the link and the removal touch the locked row.
        q.ParamByName("MEIO").SetValue(Meio.trimmed());
        q.ParamByName("REDE").SetValue(Rede.trimmed());
        q.ParamByName("CARTAO").SetValue(Cartao);
        q.ExecSQL();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // The link may already be stored, so there is no rollback, and a separate exception tells
        // the caller to check before resending.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            throw EVinculoRedeIndeterminado(kMsgVinculoRedeIndeterminado);
        transacao.Rollback();
        throw;
    }
}

void VincularRedePendente(TVinculoRedeFireDAC& Vinculo, const QString& Meio, const QString& Rede,
                          int Cartao) {
    // Stops only codes below 1; an unknown card such as 99 goes on to the database.
    if (Cartao < 1)
        throw framework::EArgumentException(kMsgSelecioneCadastroRede);
    Vinculo.Vincular(Meio, Rede, Cartao);
}

void CarregarRedesPendentes(platform::db::MemoryTable& Destino, const QString& Definicao) {
    Carregar(Destino, Definicao,
             QStringLiteral("select MEIO, REDE, CNPJ, MOTIVO\r\nfrom "
                            "TB_PDV_CARTAO_REDE_PENDENTE\r\norder by MEIO, REDE"));
}

void CarregarCartoesRede(platform::db::MemoryTable& Destino, const QString& Definicao) {
    Carregar(Destino, Definicao,
             QStringLiteral("select CRT_IDCARTAO, CRT_DESCRICAO as DESCRICAO from TBCARTAO "
                            "order by CRT_DESCRICAO"));
}

}  // namespace finance
