/*
 * Builds the query for the items of a payment receipt and fills the three in-memory tables the
 * receipt prints from. Titles and cheques sit in two views with different column names, so each
 * has its own select, and the selects that are needed are joined into one list. The loader reads
 * the company and the customer first, punctuates the customer's documents in the loaded row, and
 * ends with the items. Both item selects also filter by the customer of the settlement, so a code
 * that belongs to another customer yields no row.
 */
#include "finance/settlement/store/comprovante_pagamento.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/inscricao_estadual.h"

#include <QStringList>

namespace finance {

namespace {

// Each select names the columns of the titles, so that the union reads as one list.
const char* const kSelecaoTitulos =
    "select REC_IDRECEBER, cast('TIT' as char(3)) as REC_TIPO, REC_IDCLIENTE, REC_SITUACAO,\r\n"
    "  cast(null as integer) as CHR_IDBANCO, cast(null as varchar(5)) as CHR_AGENCIA,\r\n"
    "  cast(null as varchar(15)) as CHR_CONTA, cast(REC_NUMDOCUMENTO as varchar(15)) as "
    "REC_NUMDOCUMENTO,\r\n"
    "  REC_HISTORICO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_VALOR_AMORTIZADO,\r\n"
    "  REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, "
    "REC_DTVENCDESCONTO,\r\n"
    "  REC_DTCADASTRO, REC_DTQUITACAO, ID_TBCONTAR_PAGAMENTO, REC_VALOR_RESTANTE,\r\n"
    "  cast(coalesce(REC_VLRJURO, 0) as numeric(18,4)) as calc_VlrJuros,\r\n"
    "  cast(coalesce(REC_VLRDESCONTO, 0) as numeric(18,4)) as calc_VlrDescontos,\r\n"
    "  cast(REC_VALOR - coalesce(REC_VALOR_AMORTIZADO, 0) - coalesce(REC_VALOR_RESTANTE, 0) +\r\n"
    "    coalesce(REC_VLRJURO, 0) - coalesce(REC_VLRDESCONTO, 0) as numeric(18,4)) as "
    "calc_VlrTotal\r\n"
    "from VWCONTAR where REC_IDRECEBER IN (%1) AND (REC_IDCLIENTE=:Cliente)";

// A union pairs columns by position, so this list must match the titles' select in number, order
// and type. The amortized and remaining values are fixed at 0 for a cheque, and its total is value
// plus interest less discount: 100 + 5 - 2 = 103. A title of 100 with 20 amortized, 30 remaining,
// 5 interest and 2 discount gives 100 - 20 - 30 + 5 - 2 = 53. The left calls cut each text to the
// width of its cast, which would fail on a longer value.
const char* const kSelecaoCheques =
    "select CHR_IDCHEQUEREC as REC_IDRECEBER, cast('CHR' as char(3)) as REC_TIPO,\r\n"
    "  CHR_IDCLIENTE as REC_IDCLIENTE, CHR_SITUACAO as REC_SITUACAO, CHR_IDBANCO,\r\n"
    "  cast(left(CHR_AGENCIA, 5) as varchar(5)) as CHR_AGENCIA,\r\n"
    "  cast(left(CHR_CONTA, 15) as varchar(15)) as CHR_CONTA,\r\n"
    "  cast(left(CHR_NUMCHEQUE, 15) as varchar(15)) as REC_NUMDOCUMENTO,\r\n"
    "  CHR_HISTORICO as REC_HISTORICO, CHR_DTEMISSAO as REC_DTEMISSAO,\r\n"
    "  CHR_DTVENCIMENTO as REC_DTVENCIMENTO, CHR_VALOR as REC_VALOR,\r\n"
    "  cast(0.00 as numeric(18,4)) as REC_VALOR_AMORTIZADO, CHR_TPJURO as REC_TPJURO,\r\n"
    "  CHR_TPTAXAJURO as REC_TPTAXAJURO, CHR_VLRJURO as REC_VLRJURO,\r\n"
    "  CHR_TPDESCONTO as REC_TPDESCONTO, CHR_VLRDESCONTO as REC_VLRDESCONTO,\r\n"
    "  CHR_DTVENCDESCONTO as REC_DTVENCDESCONTO, CHR_DTCADASTRO as REC_DTCADASTRO,\r\n"
    "  CHR_DTQUITACAO as REC_DTQUITACAO, cast(0 as bigint) as ID_TBCONTAR_PAGAMENTO,\r\n"
    "  cast(0 as numeric(18,4)) as REC_VALOR_RESTANTE,\r\n"
    "  cast(coalesce(CHR_VLRJURO, 0) as numeric(18,4)) as calc_VlrJuros,\r\n"
    "  cast(coalesce(CHR_VLRDESCONTO, 0) as numeric(18,4)) as calc_VlrDescontos,\r\n"
    "  cast(CHR_VALOR + coalesce(CHR_VLRJURO, 0) - coalesce(CHR_VLRDESCONTO, 0) as "
    "numeric(18,4)) as calc_VlrTotal\r\n"
    "from VWCHQRECEBIDO where (CHR_IDCHEQUEREC IN (%1)) AND (CHR_IDCLIENTE = :Cliente)";

}  // namespace

// The order by goes by position, 2 being REC_TIPO and 11 REC_DTVENCIMENTO, so a column inserted
// ahead of them in the selects shifts these numbers too.
QString ConsultaItensComprovante(const QVector<std::int64_t>& Titulos,
                                 const QVector<std::int64_t>& Cheques) {
    // The codes are the request's validated integers written in decimal, never typed text.
    QStringList partes;
    // An empty list leaves its select out, because IN () is not valid SQL; with a single part the
    // join adds no union.
    if (!Titulos.isEmpty())
        partes << QString::fromLatin1(kSelecaoTitulos).arg(JuntarCodigos(Titulos));
    // A union drops equal rows, but the kind differs between the selects, so a title and a cheque
    // with the same code both stay.
    if (!Cheques.isEmpty())
        partes << QString::fromLatin1(kSelecaoCheques).arg(JuntarCodigos(Cheques));
    // Kind (the cheques "CHR" before the titles "TIT"), then due date.
    return partes.join(QStringLiteral("\r\nunion\r\n")) + QStringLiteral("\r\norder by 2, 11");
}

void CarregarDadosComprovante(const TBaixaTitulos& Baixa, int Empresa,
                              platform::db::MemoryTable& DadosEmpresa,
                              platform::db::MemoryTable& Cliente,
                              platform::db::MemoryTable& Itens) {
    CarregarConsultaEmTabela(
        DadosEmpresa, QStringLiteral("select * from TBEMPRESA where EMP_IDEMPRESA = :Empresa"),
        {{QStringLiteral("Empresa"), Empresa}});
    // The phone's first 1 keeps the subselect to one value for a customer with several phones. The
    // two empty calc columns reserve room for the punctuated texts, which are longer than the
    // digits: the 14 of a CNPJ become 18 characters.
    CarregarConsultaEmTabela(
        Cliente,
        QStringLiteral(
            "select C.*, (select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = "
            "C.CLI_IDCLIENTE) as CLI_FONE,\r\n"
            "  cast('' as varchar(30)) as calc_CNPJ, cast('' as varchar(30)) as calc_InscEst\r\n"
            "from TBCLIENTE C where C.CLI_IDCLIENTE = :Cliente"),
        {{QStringLiteral("Cliente"), Baixa.Cliente}});
    if (Cliente.RecordCount() > 0) {
        for (const char* campo : {"calc_CNPJ", "calc_InscEst"}) {
            const int i = Cliente.FieldIndex(QLatin1String(campo));
            if (i >= 0) {
                // The calc columns come from expressions of the query and not from stored fields,
                // so their flags are cleared before the SetValue calls below write to them.
                Cliente.FieldDefRef(i).readOnly = false;
                Cliente.FieldDefRef(i).required = false;
            }
        }
        Cliente.First();
        const QString documento = VariantParaTexto(Cliente.Value(QStringLiteral("CLI_CNPJCPF")));
        if (!documento.isEmpty())
            Cliente.SetValue(QStringLiteral("calc_CNPJ"),
                             platform::fxutil::FormatarCPFouCNPJ(documento));
        // The state goes along because each Brazilian state punctuates its registration in its own
        // way.
        const QString inscricao = VariantParaTexto(Cliente.Value(QStringLiteral("CLI_INSCESTRG")));
        if (!inscricao.isEmpty())
            Cliente.SetValue(
                QStringLiteral("calc_InscEst"),
                platform::fxutil::FormatarIE(
                    inscricao, VariantParaTexto(Cliente.Value(QStringLiteral("CLI_ENDUF")))));
    }
    // With both lists empty the query would be nothing but its order by, so one code is passed to
    // keep a whole select.
    if (Baixa.Titulos.isEmpty() && Baixa.Cheques.isEmpty()) {
        // Nothing settled: the items keep the columns of the titles and no row.
        CarregarConsultaEmTabela(Itens, ConsultaItensComprovante({0}, {}),
                                 {{QStringLiteral("Cliente"), Baixa.Cliente}});
        return;
    }
    CarregarConsultaEmTabela(Itens, ConsultaItensComprovante(Baixa.Titulos, Baixa.Cheques),
                             {{QStringLiteral("Cliente"), Baixa.Cliente}});
}

}  // namespace finance
