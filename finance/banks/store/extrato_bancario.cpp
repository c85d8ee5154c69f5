/*
 * Reads the account list and the statement of one account for the bank screens.
 * ConsultarExtratoBancario is the checked entry: it validates the filter, calls Consultar through
 * the interface and refuses an empty result. Consultar itself does not check the filter; it reads
 * the company heading first and then the rows that AbrirExtratoBancario opens on the same query.
 * Each reading method opens a connection that lives only until it returns.
 */
#include "finance/banks/store/extrato_bancario.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"

namespace finance {

namespace {

QString Aparado(const platform::db::Field& f) {
    return f.AsString().trimmed();
}

// Keeps a null amount apart from a real zero by answering an empty QVariant.
QVariant ValorOuNulo(const platform::db::Field& f) {
    return f.IsNull() ? QVariant() : QVariant::fromValue(f.AsCurrency());
}

}  // namespace

TConsultaExtratoBancarioFireDAC::TConsultaExtratoBancarioFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

QVector<TContaExtratoBancario> TConsultaExtratoBancarioFireDAC::ListarContas() {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    QVector<TContaExtratoBancario> r;
    platform::db::Query q(*conexao);
    // The inner join leaves out accounts whose bank row is missing. The order follows the three
    // parts of the display text.
    q.Open(
        QStringLiteral("select C.ID_BANCO_CONTA, B.BAN_APELIDO, C.AGENCIA, C.NUMERO\r\n"
                       "from TB_BANCO_CONTA C\r\n"
                       "join TBBANCO B on B.BAN_IDBANCO = C.ID_BANCO\r\n"
                       "order by B.BAN_APELIDO, C.AGENCIA, C.NUMERO"));
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName("ID_BANCO_CONTA").AsInteger(),
                  Aparado(q.FieldByName("BAN_APELIDO")) + QStringLiteral(" / ") +
                      Aparado(q.FieldByName("AGENCIA")) + QStringLiteral(" / ") +
                      Aparado(q.FieldByName("NUMERO"))});
    q.Close();
    return r;
}

TDadosExtratoBancario TConsultaExtratoBancarioFireDAC::Consultar(
    const TFiltroExtratoBancario& Filtro) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TDadosExtratoBancario d;
    platform::db::Query q(*conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO\r\n"
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without a company row the heading stays empty and the statement is still read.
    if (!q.Eof()) {
        d.RazaoSocial = Aparado(q.FieldByName("EMP_RAZAOSOCIAL"));
        d.Endereco = Aparado(q.FieldByName("EMP_ENDERECO"));
        d.Numero = Aparado(q.FieldByName("EMP_NUMERO"));
        d.Complemento = Aparado(q.FieldByName("EMP_COMPLEMENTO"));
    }
    // The query object is used again for the statement, so the first result is closed before its
    // SQL is replaced.
    q.Close();
    AbrirExtratoBancario(q, Filtro);
    for (; !q.Eof(); q.Next()) {
        TItemExtratoBancario i;
        i.Documento = q.FieldByName("DOCUMENTO").AsString();
        const auto& venc = q.FieldByName("DT_VENCIMENTO");
        i.Vencimento = venc.IsNull() ? QVariant() : QVariant(venc.AsDate());
        i.Historico = q.FieldByName("HISTORICO").AsString();
        i.Operacao = q.FieldByName("ID_OPERACAO").AsString();
        i.Situacao = q.FieldByName("SITUACAO").AsString();
        i.TipoOperacao = q.FieldByName("TP_OPERACAO").AsString();
        i.Valor = ValorOuNulo(q.FieldByName("VALOR"));
        i.Saldo = ValorOuNulo(q.FieldByName("VL_SALDO"));
        d.Itens.append(i);
    }
    q.Close();
    return d;
}

void ConsultarExtratoBancario(IConsultaExtratoBancario& Consulta,
                              const TFiltroExtratoBancario& Filtro, TDadosExtratoBancario& Dados) {
    // The filter is checked before the query, so a bad one costs no connection.
    ValidarFiltroExtratoBancario(Filtro);
    Dados = Consulta.Consultar(Filtro);
    // Dados is already overwritten when this throws, so a caller that catches the exception finds
    // the new heading with no items, not its former content.
    if (Dados.Itens.isEmpty())
        throw framework::EInvalidOpException(kMsgNenhumLancamento);
}

// Leaves the query open on the first row; reading and closing it is the caller's part.
void AbrirExtratoBancario(platform::db::Query& Consulta, const TFiltroExtratoBancario& Filtro) {
    Consulta.SetSQL(QStringLiteral("select * from PR_BANCO_EXTRATO(:Conta, :Inicio, :Fim)"));
    Consulta.ParamByName("Conta").SetAsInteger(Filtro.Conta);
    Consulta.ParamByName("Inicio").SetAsDate(Filtro.Inicio);
    Consulta.ParamByName("Fim").SetAsDate(Filtro.Fim);
    Consulta.Open();
}

}  // namespace finance
