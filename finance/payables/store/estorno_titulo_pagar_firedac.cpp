/*
 * Reverses the payment of a payable title. Estornar works in one transaction: it locks the title,
 * has ConfirmarOrigemBaixaPagar find out whether the payment went through the cash book or a bank
 * account, sets the title back to open and posts a credit of the same value in that place. If the
 * origin cannot be determined, nothing is changed. The order matters, because the search for the
 * origin needs the previous reversal date, which the update overwrites.
 */
#include "finance/payables/store/estorno_titulo_pagar_firedac.h"

#include "finance/banks/store/movimentos_bancarios.h"
#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

namespace finance {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

// Gathers the evidence, and ClassificarOrigemBaixa decides from it. Without a bank account the
// answer is cash at once; otherwise debits of the settlement day are counted on both sides. The
// caller should hold the title's lock so that the evidence still applies when it writes.
TOrigemBaixa ConfirmarOrigemBaixaPagar(Query& q, const TEstornoTituloPagar& e, int Conta,
                                       const QDateTime& UltimoEstorno) {
    if (Conta <= 0)
        return TOrigemBaixa::obCaixa;
    const QDate dia = e.Quitacao.date();
    const QString diaTexto = dia.toString(QStringLiteral("yyyy-MM-dd"));
    // The range runs from midnight up to, but not including, the next midnight, so entries with a
    // time of day count. Only debits match, which leaves out the credits that earlier reversals
    // posted under the same module and title.
    q.SetSQL(QStringLiteral(
        "select count(*) from TBCAIXA\r\n"
        "where CXA_TIPO = 'D' and CXA_ORIGEM_MODULO = 'CONTAP' and CXA_ORIGEM_MODULO_ID = "
        ":Titulo\r\n"
        "  and CXA_VALOR = :Valor and CXA_DTCADASTRO >= cast(cast(:Dia as varchar(10)) as date)\r\n"
        "  and CXA_DTCADASTRO < dateadd(1 day to cast(cast(:Dia as varchar(10)) as date))"));
    q.ParamByName("Titulo").SetAsString(QString::number(e.Titulo));
    q.ParamByName("Valor").SetAsCurrency(e.Valor);
    q.ParamByName("Dia").SetAsString(diaTexto);
    q.Open();
    const int caixa = q.Fields(0).Value().toInt();
    q.Close();
    // The bank query does not filter by title or value; each document text of that day is checked
    // for the title below.
    q.SetSQL(
        QStringLiteral("select trim(DOCUMENTO) from TB_BANCO_MOVIMENTO\r\n"
                       "where ID_CONTA = :Conta and TP_OPERACAO = 'D' and ID_OPERACAO = 'DEB'\r\n"
                       "  and DT_LANCAMENTO = cast(cast(:Dia as varchar(10)) as date)"));
    q.ParamByName("Conta").SetAsInteger(Conta);
    q.ParamByName("Dia").SetAsString(diaTexto);
    q.Open();
    int banco = 0;
    bool algumCortado = false;
    while (!q.Eof()) {
        bool cortado = false;
        if (DocumentoCitaTitulo(VariantParaTexto(q.Fields(0).Value()), e.Titulo, cortado))
            ++banco;
        algumCortado = algumCortado || cortado;
        q.Next();
    }
    q.Close();
    // Two cases leave doubt. If the title was last reversed on or after the settlement day, that
    // day's debits may belong to the payment already reversed. If a document was cut and none
    // cites the title, its number may have been in the lost part; one clear citation removes that
    // doubt.
    const bool ambigua =
        (UltimoEstorno.isValid() && UltimoEstorno.date() >= dia) || (algumCortado && banco == 0);
    return ClassificarOrigemBaixa(ambigua, caixa, banco);
}

TEstornoTituloPagarFireDAC::TEstornoTituloPagarFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

void TEstornoTituloPagarFireDAC::Estornar(const TEstornoTituloPagar& e) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        auto q = std::make_unique<Query>(*conexao);
        transacao.Start();
        q->SetSQL(
            QStringLiteral("select PAG_IDBANCOPAGTO, PAG_DTESTORNO from TBCONTAP where "
                           "PAG_IDPAGAR = :Titulo with lock"));
        q->ParamByName("Titulo").SetAsInteger(e.Titulo);
        q->Open();
        if (q->Eof())
            throw DbError(QString::fromUtf8("O título não foi encontrado."));
        // A null bank reads as 0, which leads to the cash book.
        const int conta = q->Fields(0).Value().toInt();
        const QDateTime ultimoEstorno = VariantParaData(q->Fields(1).Value());
        q->Close();
        const TOrigemBaixa origem = ConfirmarOrigemBaixaPagar(*q, e, conta, ultimoEstorno);
        if (origem == TOrigemBaixa::obDesconhecida)
            throw DbError(kMsgOrigemBaixaIncerta);
        // The conditions repeat what the user saw: still settled, at the same moment and for the
        // same net value, for example 100 + 5 interest - 2 discount = 103. Any difference updates
        // no row and is refused below.
        q->SetSQL(QStringLiteral(
            "update TBCONTAP set PAG_SITUACAO = 'A', PAG_DTESTORNO = current_date, "
            "PAG_USUARIO_ESTORNO = :Usuario\r\n"
            "where PAG_IDPAGAR = :Titulo and PAG_SITUACAO = 'L' and PAG_DTQUITACAO = "
            ":Quitacao\r\n"
            "  and coalesce(PAG_VALOR, 0) + coalesce(PAG_VLRJURO, 0) - coalesce(PAG_VLRDESCONTO, "
            "0) = :Valor"));
        q->ParamByName("Usuario").SetAsString(e.Usuario);
        q->ParamByName("Titulo").SetAsInteger(e.Titulo);
        q->ParamByName("Quitacao").SetAsDateTime(e.Quitacao);
        q->ParamByName("Valor").SetAsCurrency(e.Valor);
        q->ExecSQL();
        if (q->RowsAffected() != 1)
            throw DbError(kMsgTituloAlteradoEstorno);
        const QString historico = HistoricoEstornoPagar(e.Titulo, e.Historico);
        // An unknown origin was refused above, so the credit goes to the bank account or to the
        // cash book.
        if (origem == TOrigemBaixa::obBanco) {
            InserirMovimentoBancarioConciliado(*q, conta, e.Natureza, historico,
                                               QString::number(e.Titulo), QStringLiteral("C"),
                                               e.Valor, e.UsuarioCodigo);
        } else {
            TLancamentoCaixa l;
            l.Tipo = QStringLiteral("C");
            l.Natureza = e.Natureza;
            l.Emissao = QDateTime(QDate::currentDate(), QTime(0, 0));
            l.Valor = e.Valor;
            l.Historico = historico;
            InserirLancamentoCaixa(*conexao, l, QStringLiteral("CONTAP"),
                                   QString::number(e.Titulo));
        }
        // The query is released before the commit, and the hook runs inside the try so that a lost
        // commit is recognised.
        q.reset();
        Confirmar(transacao);
    } catch (const std::exception& ex) {
        if (transacao.OutcomeOf(ex) == platform::db::WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            throw EEstornoIndeterminado(kMsgEstornoIndeterminado + platform::db::ErrorText(ex));
        }
        // Also undoes the reopened title when posting the credit fails, so the two never part.
        transacao.Rollback();
        throw;
    }
    conexao->Close();
}

std::unique_ptr<IEstornoTituloPagar> CriarEstornoTituloPagar() {
    return std::make_unique<TEstornoTituloPagarFireDAC>();
}

void CarregarNaturezasEstorno(platform::db::MemoryTable& Naturezas) {
    CarregarConsultaEmTabela(Naturezas,
                             QStringLiteral("select NTL_IDNATLANCAMENTO, NTL_DESCRICAO from "
                                            "TBNATLANCAMENTO order by NTL_DESCRICAO"));
}

}  // namespace finance
