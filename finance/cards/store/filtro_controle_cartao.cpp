/*
 * Builds and runs the query behind the card-control list from a filter, and lists the card
 * descriptions to choose from. ConsultarControleCartao validates the filter, adds one SQL
 * condition and its bound value for each field in use, then runs the text on a connection of its
 * own. A filled NSU takes the place of all other conditions, in the validation as well as in the
 * query. The result reaches the caller's table only after the whole read has succeeded.
 */
#include "finance/cards/store/filtro_controle_cartao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

namespace finance {

using platform::db::Query;

namespace {

// Returns one of three fixed column names. The transaction date leaves the switch and shares the
// final return, so there is no default case and the compiler can warn when a new enum value is not
// handled.
QString ColunaData(TDataFiltroControleCartao Campo) {
    switch (Campo) {
        case TDataFiltroControleCartao::dfVencimento:
            return QStringLiteral("CTC_DTVENCIMENTO");
        case TDataFiltroControleCartao::dfLiquidacao:
            return QStringLiteral("CTC_DTLIQUIDACAO");
        case TDataFiltroControleCartao::dfTransacao:
            break;
    }
    return QStringLiteral("CTC_DTTRANSACAO");
}

}  // namespace

void ValidarFiltroControleCartao(const TFiltroControleCartao& f) {
    // With an NSU the period is not used, so an inverted one is accepted. A period with only one
    // valid date is not compared, and equal dates pass as a period of one day.
    if (f.NSU.trimmed().isEmpty() && f.Inicio.isValid() && f.Fim.isValid() && f.Inicio > f.Fim)
        throw framework::EArgumentException(kMsgPeriodoInvertidoCartao);
}

void ConsultarControleCartao(platform::db::MemoryTable& Destino, const TFiltroControleCartao& f,
                             const QString& Definicao) {
    ValidarFiltroControleCartao(f);
    QString sql = QStringLiteral(
        "select CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_CARTAO, CRT_FINANCEIRA, CTC_CARTIPO, "
        "CTC_TERMINAL,\r\n  CTC_NSU, CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE, "
        "CTC_VALOR, CTC_ECFNUMERO, CTC_ECFCUPOM,\r\n  CTC_DTTRANSACAO, CTC_DTVENCIMENTO, "
        "CTC_DTLIQUIDACAO, CTC_DTCANCELAMENTO, CTC_IDCLIENTE,\r\n  CTC_CLIRAZAOSOCIAL, "
        "CTC_CLICNPJCPF, CTC_ORIGEM_MODULO, CTC_ORIGEM_MODULO_ID\r\nfrom VWVENDACARTAO where 1 "
        "= 1");
    // Filled together with the SQL text, so that each parameter added to the query has its value
    // here.
    QVariantMap parametros;
    const QString nsu = f.NSU.trimmed();
    if (!nsu.isEmpty()) {
        // The column holds at most 30 characters: a longer NSU cannot match.
        if (nsu.size() <= 30) {
            sql += QStringLiteral("\r\nand CTC_NSU = :NSU");
            parametros.insert(QStringLiteral("NSU"), nsu);
        } else {
            // A condition that is false for each row gives an empty result that still has its
            // columns.
            sql += QStringLiteral("\r\nand 1 = 0");
        }
    } else {
        if (!f.Situacao.isEmpty()) {
            sql += QStringLiteral("\r\nand CTC_SITUACAO = :SITUACAO");
            parametros.insert(QStringLiteral("SITUACAO"), f.Situacao);
        }
        if (!f.Tipo.isEmpty()) {
            sql += QStringLiteral("\r\nand CTC_CARTIPO = :TIPO");
            parametros.insert(QStringLiteral("TIPO"), f.Tipo);
        }
        // The period applies only when both dates are valid. The upper limit is the day after the
        // end, excluded: an end of 2026-03-31 becomes "< 2026-04-01", which takes in the whole
        // last day. A column name cannot be a bound value, so it goes into the text, from
        // ColunaData and not from user input; arg replaces both occurrences of %1.
        if (f.Inicio.isValid() && f.Fim.isValid()) {
            sql += QStringLiteral("\r\nand %1 >= :INICIO and %1 < :DIA_SEGUINTE")
                       .arg(ColunaData(f.CampoData));
            parametros.insert(QStringLiteral("INICIO"), f.Inicio);
            parametros.insert(QStringLiteral("DIA_SEGUINTE"), f.Fim.addDays(1));
        }
        if (!f.Cartao.isEmpty()) {
            sql += QStringLiteral("\r\nand CTC_CARTAO = :CARTAO");
            parametros.insert(QStringLiteral("CARTAO"), f.Cartao);
        }
    }
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    q.SetSQL(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    // Rows are copied into a local table first, so an error while opening or reading leaves
    // Destino as it was.
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    Destino = t;
    Destino.First();
}

QStringList ListarDescricoesCartoes(const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    q.Open(QStringLiteral("select CRT_DESCRICAO from TBCARTAO order by CRT_DESCRICAO"));
    QStringList lista;
    while (!q.Eof()) {
        lista << q.Fields(0).AsString();
        q.Next();
    }
    q.Close();
    return lista;
}

}  // namespace finance
