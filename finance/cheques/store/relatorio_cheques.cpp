/*
 * Collects the data of the received-cheque report: the company's heading and the cheques that
 * match the filter. ObterDadosRelatorioCheques checks the filter, asks the query interface for the
 * data and refuses an empty result, so its rules hold for whichever implementation is passed in.
 * LocalizarCliente turns what the user typed into the customer code that the filter takes. The
 * database implementation keeps nothing but its connection definition between calls. It reads the
 * cheques by field position, which ties its reading loop to the column order of the select.
 */
#include "finance/cheques/store/relatorio_cheques.h"

#include "finance/cheques/store/filtro_cheques_recebidos.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

namespace finance {

using platform::db::Query;

namespace {

// The registration moment is cut to its date because the period is tested with "between" on plain
// dates. Uncut, a cheque registered on 31/01 at 15:00 would fall outside a period that ends on
// 31/01.
QString ColunaPeriodo(TDataRelatorioCheques t) {
    switch (t) {
        case TDataRelatorioCheques::drcEmissao:
            return QStringLiteral("CHR_DTEMISSAO");
        case TDataRelatorioCheques::drcVencimento:
            return QStringLiteral("CHR_DTVENCIMENTO");
        case TDataRelatorioCheques::drcCadastro:
            break;
    }
    return QStringLiteral("cast(CHR_DTCADASTRO as date)");
}

// Gives one of a few fixed column names, as the result goes into the SQL text and cannot be bound.
QString ColunaOrdem(TOrdemRelatorioCheques o) {
    switch (o) {
        case TOrdemRelatorioCheques::orcCodigo:
            return QStringLiteral("CHR_IDCHEQUEREC");
        case TOrdemRelatorioCheques::orcVencimento:
            return QStringLiteral("CHR_DTVENCIMENTO");
        case TOrdemRelatorioCheques::orcFornecedor:
            return QStringLiteral("CHR_FORRAZAOSOCIAL");
        case TOrdemRelatorioCheques::orcEmissao:
            break;
    }
    return QStringLiteral("CHR_DTEMISSAO");
}

// Leaves the query open on its first row; the caller reads it and closes it.
void MontarConsultaRelatorioCheques(Query& q, const TFiltroRelatorioCheques& f) {
    // Consultar reads these twelve columns by position, 0 to 11. Adding or moving one here means
    // renumbering there.
    QString sql = QStringLiteral(
        "select CHR_IDCHEQUEREC, CHR_IDNATLANCAMENTO, CHR_NTLDESCRICAO, CHR_AGENCIA, CHR_CONTA, "
        "CHR_IDBANCO, CHR_IDCLIENTE, CHR_CLIRAZAOSOCIAL,\r\n  CHR_NUMCHEQUE, CHR_DTEMISSAO, "
        "CHR_DTVENCIMENTO, CHR_VALOR\r\nfrom VWCHQRECEBIDO where 1 = 1");
    QVariantMap p;
    switch (f.Situacao) {
        case TSituacaoRelatorioCheques::srcAbertas:
            sql += QStringLiteral("\r\nand CHR_SITUACAO = 'A'");
            break;
        case TSituacaoRelatorioCheques::srcLiquidadas:
            sql += QStringLiteral("\r\nand CHR_SITUACAO = 'L'");
            break;
        case TSituacaoRelatorioCheques::srcVencidas:
            sql += QStringLiteral("\r\nand CHR_SITUACAO = 'A' and CHR_DTVENCIMENTO <= :Hoje");
            p.insert(QStringLiteral("Hoje"), f.Hoje);
            break;
        case TSituacaoRelatorioCheques::srcTodas:
            break;
    }
    // Any code from 0 up restricts the report. The list's filter differs: there 0 also means any
    // customer.
    if (f.Cliente >= 0) {
        sql += QStringLiteral("\r\nand CHR_IDCLIENTE = :Cliente");
        p.insert(QStringLiteral("Cliente"), f.Cliente);
    }
    if (f.Inicio.isValid() && f.Fim.isValid()) {
        sql += QStringLiteral("\r\nand %1 between :Inicio and :Fim").arg(ColunaPeriodo(f.TipoData));
        p.insert(QStringLiteral("Inicio"), f.Inicio);
        p.insert(QStringLiteral("Fim"), f.Fim);
    }
    // The detailed layout keeps each customer's cheques together and, within them, each nature's.
    // The code after each name keeps apart two customers or natures of the same name; the chosen
    // order applies inside the group. In both layouts the cheque's key settles ties, so the
    // sequence is repeatable.
    if (f.Analitico)
        sql += QStringLiteral(
                   "\r\norder by CHR_CLIRAZAOSOCIAL, CHR_IDCLIENTE, CHR_NTLDESCRICAO, "
                   "CHR_IDNATLANCAMENTO, %1, CHR_IDCHEQUEREC")
                   .arg(ColunaOrdem(f.Ordem));
    else
        sql += QStringLiteral("\r\norder by %1, CHR_IDCHEQUEREC").arg(ColunaOrdem(f.Ordem));
    q.SetSQL(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
}

}  // namespace

TConsultaRelatorioChequesFireDAC::TConsultaRelatorioChequesFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TClienteRelatorioCheques TConsultaRelatorioChequesFireDAC::LocalizarCliente(const QString& Chave) {
    QString limpo = Chave.trimmed();
    // The document is compared without punctuation: 123.456.789-09 is looked up as 12345678909.
    limpo.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    bool ok = false;
    const int codigo = limpo.toInt(&ok);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    q.SetSQL(QStringLiteral(
        "select first 1 CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE\r\nwhere CLI_IDCLIENTE = "
        ":Codigo or CLI_CNPJCPF = :Documento\r\norder by case when CLI_IDCLIENTE = :Codigo then 0 "
        "else 1 end, CLI_IDCLIENTE"));
    // A CPF such as 12345678909 does not fit an int, so the conversion fails and -1 takes the
    // code's place, leaving the document to decide. A short number is tried both ways, and the
    // ordering puts a match by code first.
    q.ParamByName("Codigo").SetValue(ok ? codigo : -1);
    q.ParamByName("Documento").SetValue(limpo);
    q.Open();
    if (q.Eof())
        throw framework::EArgumentException(kMsgClienteNaoCadastradoCheques);
    TClienteRelatorioCheques c;
    c.Codigo = q.Fields(0).Value().toInt();
    c.Nome = VariantParaTexto(q.Fields(1).Value());
    q.Close();
    return c;
}

TDadosRelatorioCheques TConsultaRelatorioChequesFireDAC::Consultar(
    const TFiltroRelatorioCheques& f) {
    TDadosRelatorioCheques d;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO\r\n"
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without a company row the heading stays empty and the report goes on.
    if (!q.Eof()) {
        d.RazaoSocial = VariantParaTexto(q.Fields(0).Value());
        d.Endereco = VariantParaTexto(q.Fields(1).Value());
        d.Numero = VariantParaTexto(q.Fields(2).Value());
        d.Complemento = VariantParaTexto(q.Fields(3).Value());
    }
    // The same query object is used again for the cheques, so its first result is closed before
    // new SQL is set.
    q.Close();
    MontarConsultaRelatorioCheques(q, f);
    for (; !q.Eof(); q.Next()) {
        TItemRelatorioCheques i;
        i.Codigo = q.Fields(0).Value().toLongLong();
        i.CodigoNatureza = q.Fields(1).Value().toInt();
        i.Natureza = VariantParaTexto(q.Fields(2).Value());
        i.Agencia = VariantParaTexto(q.Fields(3).Value());
        i.Conta = VariantParaTexto(q.Fields(4).Value());
        // Bank, customer code, dates and value stay variants, so a null remains distinct from 0.
        // The nature's code goes through toInt, where a null becomes 0.
        i.Banco = q.Fields(5).Value();
        i.CodigoCliente = q.Fields(6).Value();
        i.Cliente = VariantParaTexto(q.Fields(7).Value());
        i.Numero = VariantParaTexto(q.Fields(8).Value());
        i.Emissao = q.Fields(9).Value();
        i.Vencimento = q.Fields(10).Value();
        i.Valor = q.Fields(11).Value();
        d.Itens.append(i);
    }
    q.Close();
    return d;
}

TDadosRelatorioCheques ObterDadosRelatorioCheques(IConsultaRelatorioCheques& Consulta,
                                                  const TFiltroRelatorioCheques& f) {
    if (f.Inicio.isValid() && f.Fim.isValid() && f.Inicio > f.Fim)
        throw framework::EArgumentException(kMsgPeriodoInvertidoCheques);
    // A half-filled period does not count as a condition here, in line with the query, which
    // ignores it.
    if (f.Situacao == TSituacaoRelatorioCheques::srcTodas && f.Cliente < 0 &&
        (!f.Inicio.isValid() || !f.Fim.isValid()))
        throw framework::EArgumentException(kMsgCondicaoBuscaCheques);
    TDadosRelatorioCheques d = Consulta.Consultar(f);
    // A caller that gets data back can count on at least one cheque.
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(kMsgSemRegistrosCheques);
    return d;
}

}  // namespace finance
