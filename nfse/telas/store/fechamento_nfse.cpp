/*
 * Reads the NFS-e of a period from the database and adds them up into two groups, in force and
 * cancelled. ConsultarFechamento is the entry: it refuses a missing or reversed period, asks the
 * query object for the rows, refuses an empty result and only then sums. The query object fills
 * the company name and the rows but leaves both totals at zero, so an implementation of the
 * interface that also summed would count its notes twice.
 */
#include "nfse/telas/store/fechamento_nfse.h"

#include "framework/forms/core/periodo_relatorio.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QDate>

namespace nfse {

namespace msg = mensagens_fechamento_nfse;

namespace {

// Consultar reads these columns by position, so a change of their order must be made there too.
// The condition on ID_NFSE also drops rows where it is null, and the left join keeps a note whose
// customer row is missing.
const QString kNotas = QStringLiteral(
    "select R.ID_NFSE, R.ID_RPS, R.DTHR_EMISSAO, R.DTHR_CANCELAMENTO,\r\n"
    "  coalesce(nullif(trim(R.NFSE_TOMADOR_NOME), ''), C.CLI_RAZAOSOCIAL) as TOMADOR,\r\n"
    "  (select sum(I.VALOR_SERVICO) from TB_RPS_ITENS I where I.ID_RPS = R.ID_RPS) as "
    "SERVICOS,\r\n"
    "  R.VLR_ISS, R.VLR_LIQUIDO\r\n"
    "from TB_RPS R left join TBCLIENTE C on C.CLI_IDCLIENTE = R.ID_CLIENTE\r\n"
    "where R.ID_NFSE > 0 and R.DTHR_EMISSAO >= ? and R.DTHR_EMISSAO < ?\r\n"
    "order by R.DTHR_EMISSAO, R.ID_NFSE, R.ID_RPS");

// SQL gives null, not zero, for a sum over no lines.
Currency Moeda(const platform::db::Field& f) {
    return f.IsNull() ? Currency() : f.AsCurrency();
}

QDate Dia(TDateTime d) {
    return platform::base::TDateTimeToDateTime(d).date();
}

void Somar(TTotaisFechamentoNFSe& t, const TNotaFechamentoNFSe& n) {
    ++t.Quantidade;
    t.Servicos += n.Servicos;
    t.ISS += n.ISS;
    t.Liquido += n.Liquido;
}

}  // namespace

TConsultaFechamentoNFSeFireDAC::TConsultaFechamentoNFSeFireDAC(const QString& ADefinicao)
    : FDefinicao(ADefinicao) {}

TDadosFechamentoNFSe TConsultaFechamentoNFSeFireDAC::Consultar(
    const TPeriodoFechamentoNFSe& APeriodo) {
    TDadosFechamentoNFSe d;
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(FDefinicao);
    // The name is read on the same connection as the notes.
    d.Empresa = conexao
                    ->ExecScalar(QStringLiteral(
                        "select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1"))
                    .toString();
    // Declared after the connection, so it is destroyed before it. For 1 to 31 March the bounds
    // are 1 March and 1 April.
    platform::db::Query q(*conexao);
    // Both bounds as dates: the whole end day in, the next day's midnight out.
    q.Open(kNotas, {Dia(APeriodo.Inicio), Dia(APeriodo.Fim).addDays(1)});
    for (; !q.Eof(); q.Next()) {
        TNotaFechamentoNFSe n;
        n.Numero = q.Fields(0).AsInteger();
        n.RPS = q.Fields(1).AsInteger();
        n.Emissao = platform::base::DateTimeToTDateTime(q.Fields(2).AsDateTime());
        n.Cancelada = !q.Fields(3).IsNull();
        n.Tomador = q.Fields(4).AsString();
        n.Servicos = Moeda(q.Fields(5));
        n.ISS = Moeda(q.Fields(6));
        n.Liquido = Moeda(q.Fields(7));
        d.Notas.append(n);
    }
    q.Close();
    return d;
}

TDadosFechamentoNFSe ConsultarFechamento(IConsultaFechamentoNFSe& AConsulta,
                                         const TPeriodoFechamentoNFSe& APeriodo) {
    // Zero is the default of both fields and counts as not informed.
    if (!(APeriodo.Inicio > 0) || !(APeriodo.Fim > 0))
        throw platform::base::ERecusa(msg::kInformeDatas);
    // Only the days are compared: 14:00 to 08:00 of the same day is accepted.
    if (Dia(APeriodo.Inicio) > Dia(APeriodo.Fim))
        throw platform::base::ERecusa(msg::kOrdemDatas);
    TDadosFechamentoNFSe d = AConsulta.Consultar(APeriodo);
    // A period with nothing but cancelled notes passes, since they are in the list too.
    if (d.Notas.isEmpty())
        throw framework::ERelatorio(msg::kNenhumaNFSe);
    // A note enters exactly one of the two totals.
    for (const TNotaFechamentoNFSe& n : d.Notas)
        Somar(n.Cancelada ? d.Canceladas : d.Vigentes, n);
    return d;
}

}  // namespace nfse
