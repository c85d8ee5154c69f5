/*
 * Reads the rows of the invoice check report together with the company's heading data.
 * ConsultarConferenciaNF validates the filter, calls the query interface and turns an empty result
 * into an exception, so its callers get at least one row. The FireDAC class behind that interface
 * runs two queries in turn on one connection.
 */
#include "purchasing/entries/store/conferencia_nf.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace purchasing {

using platform::db::Connection;
using platform::db::Query;

namespace {

QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace

TConsultaConferenciaNFFireDAC::TConsultaConferenciaNFFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TDadosConferenciaNF TConsultaConferenciaNFFireDAC::Consultar(const TFiltroConferenciaNF& f) {
    TDadosConferenciaNF d;
    Connection c(FDefinicao);
    {
        // The inner scope ends this query before the second one starts. Without a company row the
        // heading fields stay empty.
        Query q(c);
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_COMPLEMENTO from TBEMPRESA where EMP_IDEMPRESA = 1"));
        if (!q.Eof()) {
            d.RazaoSocial = Texto(q.Fields(0).Value());
            d.Endereco = Texto(q.Fields(1).Value());
            d.Numero = Texto(q.Fields(2).Value());
            d.Complemento = Texto(q.Fields(3).Value());
        }
        q.Close();
    }
    // With no document range the flag sent is 1, which makes the first half of the condition true
    // for every row; the two limits are still bound but have no effect.
    const bool semDocumento = f.DocumentoInicial < 1;
    Query q(c);
    q.Open(QStringLiteral(
               "select TIPO_DOCUMENTO, DATA_ENTRADA, NUMERO_INICIAL, CFOP, RAZAO_SOCIAL, "
               "VALOR_TOTAL, VALOR_BASE_ICMS, VALOR_ICMS, VALOR_BASE_ICMSST, VALOR_ICMSST, "
               "VALOR_ISENTAS, VALOR_OUTRAS, VALOR_BASEREDUZIDA from SP_NF_CONFERENCIA(?, ?, ?) "
               "where (? = 1 or IDNF between ? and ?) order by DATA_ENTRADA, NUMERO_INICIAL, "
               "CFOP"),
           {f.Inicio, f.Fim, f.TipoLancamento, semDocumento ? 1 : 0, f.DocumentoInicial,
            f.DocumentoFinal});
    // A typed null becomes an invalid QVariant, so empty amounts look the same whatever their
    // column type.
    const auto v = [&q](int i) {
        const QVariant x = q.Fields(i).Value();
        return x.isNull() ? QVariant() : x;
    };
    // Values are placed by position: the select list, these indexes and the members of
    // TItemConferenciaNF must keep the same order. A null number or CFOP becomes 0.
    for (; !q.Eof(); q.Next())
        d.Itens.append({Texto(v(0)), v(1), v(2).toInt(), v(3).toInt(), Texto(v(4)), v(5), v(6),
                        v(7), v(8), v(9), v(10), v(11), v(12)});
    q.Close();
    return d;
}

TDadosConferenciaNF ConsultarConferenciaNF(IConsultaConferenciaNF& Consulta,
                                           const TFiltroConferenciaNF& f) {
    if (!f.Inicio.isValid() || !f.Fim.isValid())
        throw framework::EArgumentException(QString::fromUtf8("Informe as datas inicial e final."));
    if (f.Inicio > f.Fim)
        throw framework::EArgumentException(
            QString::fromUtf8("A data final deve ser igual ou posterior à inicial."));
    // Checked even when no range is wanted; the defaults 0 and 0 pass.
    if (f.DocumentoFinal < f.DocumentoInicial)
        throw framework::EArgumentException(
            QString::fromUtf8("O documento final deve ser igual ou posterior ao inicial."));
    TDadosConferenciaNF d = Consulta.Consultar(f);
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(kMsgNenhumaNotaConferencia);
    return d;
}

}  // namespace purchasing
