/*
 * Supplies the SQL for notes and Z reductions and turns the rows read into the figures the export
 * writes. A master query and its line query repeat the same period filter and leading sort keys,
 * because the lines are walked in step with their masters; change both together. Line rows arrive
 * as TLinhaValores, and the functions here classify each one by tax code and compute amounts in
 * Currency, with rounding chosen step by step. The reduction functions all read the same coupon
 * lines, so a column renamed in that query must be renamed in each of them.
 */
#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include "platform/base/exact_numeric.h"
#include "platform/fxutil/texto.h"

#include <map>
#include <optional>

// The rows of the integration file: the lines of a note and their detail, the queries of the
// notes and of the reductions, and the totals and items of a reduction.
namespace tools::fiscalexport {

using platform::db::Query;

// Looks the name up as given, then in capitals, and raises if neither is known. Positions in
// Indices are used unchecked, so a column registered there must already have its value in the row,
// including those added by Acrescentar.
QVariant TLinhaValores::Valor(const QString& coluna) const {
    // The optional separates a column that is absent from one that is present but null: a null
    // value is returned as it is and does not fall through to the constants or to the error.
    const auto procurar = [this](const QString& nome) -> std::optional<QVariant> {
        const auto it = colunas_->Indices.constFind(nome);
        if (it != colunas_->Indices.constEnd()) {
            return valores_[static_cast<std::size_t>(*it)];
        }
        // Constants are consulted after the statement's own columns, so a column that is really
        // delivered wins over a constant of the same name.
        const auto constante = colunas_->Constantes.constFind(nome);
        if (constante != colunas_->Constantes.constEnd()) {
            return *constante;
        }
        return std::nullopt;
    };
    // The name as the layouts give it (capitals) first.
    if (auto v = procurar(coluna)) {
        return *std::move(v);
    }
    if (auto v = procurar(coluna.toUpper())) {
        return *std::move(v);
    }
    throw platform::base::EErro(QStringLiteral("Campo '%1' não encontrado.").arg(coluna));
}

namespace {

// The table-B code decides whenever it is filled; the CSOSN is looked at only when that code is
// blank. Codes in neither list fall to O, so a new code has to be added here to be classified
// otherwise.
QChar TipoTributacao(const QString& cstB, const QString& csosn) {
    const QString c = cstB.trimmed();
    if (c.isEmpty()) {
        const QString s = csosn.trimmed();
        if (s == u"101" || s == u"102" || s == u"103") {
            return u'T';
        }
        if (s == u"201" || s == u"202" || s == u"203" || s == u"500") {
            return u'F';
        }
        if (s == u"300") {
            return u'I';
        }
        if (s == u"400") {
            return u'N';
        }
        return u'O';
    }
    if (c == u"00" || c == u"20") {
        return u'T';
    }
    if (c == u"10" || c == u"30" || c == u"60" || c == u"70") {
        return u'F';
    }
    if (c == u"40") {
        return u'I';
    }
    if (c == u"41" || c == u"50") {
        return u'N';
    }
    if (c == u"51") {
        return u'D';
    }
    return u'O';
}

}  // namespace

// Builds the detail figures of one line from the columns of SqlLinhasNota. `saida` must match the
// statement that produced the row: exits compute the exempt and other amounts, entries read them
// from columns that only the entry statement selects.
TDetalheLinhaNota DetalheLinhaNota(const ILinhaDados& l, bool saida) {
    using platform::base::Currency;
    const auto valor = [&l](const QString& coluna) { return ValorQuatroDecimais(l.Valor(coluna)); };
    TDetalheLinhaNota d;
    // CST is the origin digit and the table-B code: the code is what follows the digit.
    const QString cst = l.Valor(QStringLiteral("CST")).toString();
    // "060" gives "60" and so F. The query puts '0' for a null origin, so one digit precedes the
    // code; a line with no table-B code arrives as "0", leaves an empty string here and is
    // classified by its CSOSN.
    d.TipoTributacao = TipoTributacao(cst.mid(1), l.Valor(QStringLiteral("CSOSN")).toString());
    const QString cfop = l.Valor(QStringLiteral("CFOP")).toString();
    // An empty CFOP leaves the field a null variant instead of 0, so it stays distinct from a real
    // code.
    if (!cfop.isEmpty()) {
        d.Cfop = cfop.toInt();
    }
    const Currency aliquota = valor(QStringLiteral("ICMS_PCALIQUOTA"));
    const QChar inicio = cfop.isEmpty() ? QChar() : cfop.front();
    const bool interestadual = inicio == u'2' || inicio == u'3' || inicio == u'6' || inicio == u'7';
    d.AliquotaIcme = interestadual ? aliquota : Currency();
    // The rate goes to one side only: CFOP 6102 at 12 gives ICME 12 and ICMS 0, while 5102 at 18
    // gives ICME 0 and ICMS 18. A missing CFOP counts as internal.
    d.AliquotaIcms = d.AliquotaIcme == Currency() ? aliquota : Currency();
    d.Desconto = valor(QStringLiteral("VL_DESCONTO"));
    // The total is net of the discount, and the differences below start from it: 100 with a
    // discount of 10 counts as 90.
    d.Total = valor(QStringLiteral("VL_TOTAL")) - d.Desconto;
    d.BaseIcms = valor(QStringLiteral("ICMS_VLBC"));
    d.Icms = valor(QStringLiteral("ICMS_VLIMPOSTO"));
    d.BaseIcmsSt = valor(QStringLiteral("ICMSST_VLBC"));
    d.IcmsSt = valor(QStringLiteral("ICMSST_VLIMPOSTO"));
    const Currency pcBase = valor(QStringLiteral("PC_BASEICMS"));
    const Currency cem = Currency::FromRaw(100 * Currency::kScale);
    // A reduced base needs a percentage strictly between 0 and 100 and a base above zero. A net
    // total of 100 with a base of 60 at 60 percent leaves 40 as the reduced part. The queries
    // replace a null percentage by 0 on exits and 100 on entries, both outside the range, so
    // neither counts as a reduction.
    d.BaseReduzida = pcBase > Currency() && pcBase < cem && d.BaseIcms > Currency()
                         ? d.Total - d.BaseIcms
                         : Currency();
    // TipoTributacao yields exactly one character, so the string is not empty here.
    const QChar tipo = d.TipoTributacao.front();
    d.Diferimento = tipo == u'D' ? d.Total - d.BaseIcms : Currency();
    if (saida) {
        const bool isenta = tipo == u'I' || tipo == u'N';
        d.Isentas = isenta ? d.Total - d.BaseIcms : Currency();
        d.Outras = isenta || tipo == u'D' ? Currency() : d.Total - d.BaseIcms - d.BaseReduzida;
    } else {
        d.Isentas = valor(QStringLiteral("NFD_VLRISENTAS"));
        d.Outras = valor(QStringLiteral("NFD_VLROUTRAS"));
        d.SemAproveitamentoCredito = valor(QStringLiteral("NFD_VLRSEMAPROVCREDITO"));
    }
    return d;
}

// The three ways of having no flag (null CFOP, text that is not a number, code not in the map) all
// end in the "S" at the bottom.
QString MovimentacaoFisica(const QHash<int, QString>& movimenta, const QVariant& cfop) {
    if (!cfop.isNull()) {
        bool ok = false;
        const int codigo = cfop.toInt(&ok);
        const auto it = ok ? movimenta.constFind(codigo) : movimenta.constEnd();
        if (it != movimenta.constEnd()) {
            return *it;
        }
    }
    return QStringLiteral("S");
}

// Null flags are left out of the map on purpose: a CFOP registered without a flag is then simply
// not found, and MovimentacaoFisica answers "S" for it.
QHash<int, QString> LerMovimentacaoCfop(platform::db::Connection& conexao) {
    QHash<int, QString> movimenta;
    Query q(conexao);
    q.Open(
        QStringLiteral("select CFOP_IDCFOP, CFOP_MOVIMENTA_ESTOQUE from TBCFOP "
                       "where CFOP_MOVIMENTA_ESTOQUE is not null"));
    for (; !q.Eof(); q.Next()) {
        movimenta.insert(q.Fields(0).AsInteger(), q.Fields(1).AsString());
    }
    q.Close();
    return movimenta;
}

// CHAVE_ID and CHAVE_SERIE are written with the same expressions as the series and number in
// SqlMestreNota, so that the keys compare equal. The exit date is a timestamp, hence the upper
// bound "before the day after DataFinal": a note issued at 23:30 on the last day is still in the
// period. CUPOM_COO is left null when there is no coupon, since ComplementoNota tests for null.
QString SqlLinhasNota(bool saida) {
    if (saida) {
        return QStringLiteral(
            "select n.NFS_IDNFSAIDA CHAVE_ID, cast(n.NFS_SERIE as varchar(3)) CHAVE_SERIE, "
            "i.NFSI_IDPRODUTO ID_PRODUTO, i.NFSI_QUANTIDADE QUANTIDADE, i.NFSI_VLRTOTAL VL_TOTAL, "
            "i.NFSI_VLRDESCONTO VL_DESCONTO, "
            "coalesce(cast(i.NFSI_IDCSTA as varchar(1)), '0') || coalesce(trim(i.NFSI_IDCSTB), '') "
            "CST, coalesce(trim(i.NFSI_SN_CSOSN), '') CSOSN, "
            "cast(i.NFSI_IDCFOP as varchar(4)) CFOP, i.NFSI_VLRBASEICMS ICMS_VLBC, "
            "i.NFSI_VLRALIQUOTA ICMS_PCALIQUOTA, i.NFSI_VLRICMS ICMS_VLIMPOSTO, "
            "i.NFSI_ST_VLRBASEICMS ICMSST_VLBC, i.NFSI_ST_ALIQUOTA ICMSST_PCALIQUOTA, "
            "i.NFSI_ST_VLRICMS ICMSST_VLIMPOSTO, i.NFSI_IPI_VLRBASE IPI_VLBC, "
            "i.NFSI_IPI_ALIQUOTA IPI_PCALIQUOTA, i.NFSI_IPI_VLRIMPOSTO IPI_VLIMPOSTO, "
            "coalesce(trim(i.NFSI_PIS_SITUACAO), '') NF_PIS_SITUACAO, "
            "i.NFSI_PIS_ALIQUOTA NF_PIS_ALIQUOTA, i.NFSI_PIS_VLRBASE NF_PIS_BC, "
            "i.NFSI_PIS_VLRIMPOSTO NF_PIS_VALOR, "
            "coalesce(trim(i.NFSI_COFINS_SITUACAO), '') NF_COFINS_SITUACAO, "
            "i.NFSI_COFINS_ALIQUOTA NF_COFINS_ALIQUOTA, i.NFSI_COFINS_VLRBASE NF_COFINS_BC, "
            "i.NFSI_COFINS_VLRIMPOSTO NF_COFINS_VALOR, coalesce(i.NFSI_BASEICMS, 0) PC_BASEICMS, "
            "i.NFSI_CUPOM_COO CUPOM_COO "
            "from TBNFSAIDA n "
            "join TBNFSAIDAITEM i on i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = "
            "n.NFS_SERIE "
            "where n.NFS_DTEMISSAO >= :DataInicial "
            "and n.NFS_DTEMISSAO < dateadd(1 day to cast(:DataFinal as timestamp)) "
            "and n.NFS_SITUACAO in ('E', 'C') "
            "order by n.NFS_DTEMISSAO, n.NFS_SERIE, n.NFS_IDNFSAIDA, i.NFSI_IDNFSAIDAITEM");
    }
    // Entries are keyed by the id alone in the join. The IPI base and rate are derived from the
    // amount: a total of 110, a discount of 10 and an IPI of 5 give a base of 100 and a rate of 5.
    // The rate is computed only when the net total is above zero, which also keeps the division
    // from failing on a line discounted in full.
    return QStringLiteral(
        "select n.NFE_IDNFENTRADA CHAVE_ID, trim(coalesce(n.NFE_SERIE, '')) CHAVE_SERIE, "
        "i.NFEI_IDPRODUTO ID_PRODUTO, i.NFEI_QUANTIDADE QUANTIDADE, i.NFEI_VLRTOTAL VL_TOTAL, "
        "i.NFEI_VLRDESCONTO VL_DESCONTO, "
        "coalesce(cast(i.NFEI_IDCSTA as varchar(1)), '0') || coalesce(trim(i.NFEI_IDCSTB), '') "
        "CST, coalesce(trim(i.NFEI_IDCSOSN), '') CSOSN, cast(i.NFEI_IDCFOP as varchar(4)) CFOP, "
        "i.NFEI_ICMS_VBC ICMS_VLBC, i.NFEI_VLRALIQUOTA ICMS_PCALIQUOTA, "
        "i.NFEI_ICMS_VICMS ICMS_VLIMPOSTO, i.NFEI_VLRBASEICMSST ICMSST_VLBC, "
        "i.NFEI_ICMSST_PICMSST ICMSST_PCALIQUOTA, i.NFEI_VLRICMSST ICMSST_VLIMPOSTO, "
        "cast(iif(coalesce(i.NFEI_VLRIPI, 0) > 0, "
        "i.NFEI_VLRTOTAL - coalesce(i.NFEI_VLRDESCONTO, 0), 0) as numeric(18, 4)) IPI_VLBC, "
        "cast(iif(coalesce(i.NFEI_VLRIPI, 0) > 0 and "
        "i.NFEI_VLRTOTAL - coalesce(i.NFEI_VLRDESCONTO, 0) > 0, "
        "i.NFEI_VLRIPI * 100 / (i.NFEI_VLRTOTAL - coalesce(i.NFEI_VLRDESCONTO, 0)), 0) "
        "as numeric(18, 4)) IPI_PCALIQUOTA, "
        "coalesce(i.NFEI_VLRIPI, 0) IPI_VLIMPOSTO, "
        "coalesce(trim(i.NFEI_PIS_CST), '') NF_PIS_SITUACAO, i.NFEI_PIS_ALIQUOTA NF_PIS_ALIQUOTA, "
        "i.NFEI_PIS_BC NF_PIS_BC, i.NFEI_PIS_VALOR NF_PIS_VALOR, "
        "coalesce(trim(i.NFEI_COFINS_CST), '') NF_COFINS_SITUACAO, "
        "i.NFEI_COFINS_ALIQUOTA NF_COFINS_ALIQUOTA, i.NFEI_COFINS_BC NF_COFINS_BC, "
        "i.NFEI_COFINS_VALOR NF_COFINS_VALOR, coalesce(i.NFEI_BASEICMS, 100) PC_BASEICMS, "
        "coalesce(i.NFEI_VLRISENTASNTRIBUTADA, 0) NFD_VLRISENTAS, "
        "coalesce(i.NFEI_VLROUTRAS, 0) NFD_VLROUTRAS, "
        "coalesce(i.NFEI_VLRSEMAPROVCREDITO, 0) NFD_VLRSEMAPROVCREDITO "
        "from TBNFENTRADA n "
        "join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA "
        "where n.NFE_DTENTRADA between :DataInicial and :DataFinal and n.NFE_SITUACAO = 'F' "
        "order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA, i.NFEI_IDNFENTRADAITEM");
}

namespace {

using platform::base::Currency;
using platform::base::DivideHalfAwayFromZero;

// a x b / 100 of two amounts of four decimals, rounded half away from zero to four, as the
// procedures' numeric(18, 4) assignments round it.
Currency Taxa(Currency a, Currency b) {
    // The product is widened to 128 bits because it carries both scales: 1,000,000,000 at 100
    // percent is 10^13 times 10^6 in raw units, beyond 64 bits. Dividing by the scale and by 100
    // returns to four decimals: 100 at 18 is 1,000,000 x 180,000 / 1,000,000 = 180,000 raw, that
    // is 18.0000.
    const __int128 produto = static_cast<__int128>(a.Raw()) * b.Raw();
    return Currency::FromRaw(static_cast<std::int64_t>(
        DivideHalfAwayFromZero(produto, static_cast<__int128>(Currency::kScale) * 100)));
}

// An amount assigned to a numeric(18, 2): rounded half away from zero to two decimals.
Currency DuasCasas(Currency v) {
    // Half goes away from zero on both sides: 2.345 becomes 2.35 and -2.345 becomes -2.35.
    return v.RoundHalfAwayFromZero(2);
}

// Reads a column as a fixed four-decimal amount, so the sums and rates below avoid binary
// fractions; an unknown name raises through Valor.
Currency Coluna(const TLinhaValores& l, const QString& nome) {
    return ValorQuatroDecimais(l.Valor(nome));
}

// The rate of a four-digit code ("1800" is 18.00).
Currency AliquotaCodigo(const QString& codigo) {
    // Multiplied before dividing, so the hundredths are kept: 1800 x 10000 / 100 = 180000 raw,
    // which is 18.0000. Callers check first that the code is of kind T; text that is not a number
    // would give a rate of 0.
    return Currency::FromRaw(static_cast<std::int64_t>(codigo.toInt()) * Currency::kScale / 100);
}

}  // namespace

// Capitals are made before the filter, so that a letter typed in lower case reaches it in the form
// the result holds.
QString DigitosDocumento(const QString& texto) {
    return platform::fxutil::DigitosDocumento(platform::fxutil::MaiusculasASCII(texto));
}

// Compares the whole trimmed model, so an empty or unlisted one is written as "NF".
QString EspecieDocumento(const QString& modelo) {
    const QString m = modelo.trimmed();
    if (m == u"55") {
        return QStringLiteral("NFE");
    }
    if (m == u"65") {
        return QStringLiteral("NFCE");
    }
    if (m == u"57") {
        return QStringLiteral("CTE");
    }
    if (m == u"59") {
        return QStringLiteral("CFE");
    }
    return QStringLiteral("NF");
}

// The participant is a left join, so a note whose customer is not registered still comes out, with
// a null document. The items are not joined either: a note without lines is still a master row. An
// exit with no exit date takes its issue date as NFS_DTENTRADA, and situation C is what marks the
// note cancelled.
QString SqlMestreNota(bool saida) {
    if (saida) {
        return QStringLiteral(
            "select n.NFS_IDNFSAIDA, 'S' NFS_TIPO, cast(n.NFS_DTEMISSAO as date) NFS_DTEMISSAO, "
            "coalesce(n.NFS_DTSAIDA, cast(n.NFS_DTEMISSAO as date)) NFS_DTENTRADA, "
            "c.CLI_CNPJCPF DOCUMENTO_PARTICIPANTE, upper(trim(c.CLI_ENDUF)) NFS_ENDUF, "
            "n.NFS_IDNFSAIDA NFS_NUMERO, n.NFS_IDNFSAIDA NFS_NUMEROFIM, "
            "trim(n.NFS_IDTIPODOCUMENTO) NFS_IDTIPODOCUMENTO, 'P' NFS_TPEMITENTE, "
            "iif(n.NFS_SITUACAO = 'C', 'S', 'N') NFS_CANCELADO, "
            "cast(n.NFS_SERIE as varchar(3)) NFS_SERIE, '' NFS_SUBSERIE, "
            "coalesce(n.NFS_APRAZO, 'N') NFS_APRAZO, 'N' NFS_MEEP, 2 NFS_BENOPINTERESTADUAIS, "
            "n.NFS_VLRFRETE, n.NFS_VLRSEGURO, n.NFS_VLRDESPESA, n.NFS_VLRIPI, n.NFS_VLRDESCONTO, "
            "n.NFS_VLRBASEICMS, n.NFS_VLRICMS, n.NFS_VLRBASEST NFS_VLRBASEICMSST, "
            "n.NFS_VLRST NFS_VLRICMSST, n.NFS_VLRPRODUTO, n.NFS_VLRNOTAFISCAL, "
            "iif(n.NFS_REF_COO is not null, 'S', 'N') REFERENCIA_CUPOM, "
            "trim(coalesce(n.NFS_NFE_CHAVE, '')) NFS_CHAVENFE "
            "from TBNFSAIDA n left join TBCLIENTE c on c.CLI_IDCLIENTE = n.NFS_IDCLIENTE "
            "where n.NFS_DTEMISSAO >= :DataInicial "
            "and n.NFS_DTEMISSAO < dateadd(1 day to cast(:DataFinal as timestamp)) "
            "and n.NFS_SITUACAO in ('E', 'C') "
            "order by n.NFS_DTEMISSAO, n.NFS_SERIE, n.NFS_IDNFSAIDA");
    }
    // The order must stay that of the entry lines in SqlLinhasNota, by entry date and then id. A
    // missing final number repeats the note's number, and a supplier not found gives "N" in
    // NFE_MEEP, since a null comparison takes the second branch of iif.
    return QStringLiteral(
        "select n.NFE_IDNFENTRADA, 'E' NFE_TIPO, n.NFE_DTEMISSAO, n.NFE_DTENTRADA, "
        "f.FOR_CNPJCPF DOCUMENTO_PARTICIPANTE, upper(trim(f.FOR_ENDUF)) NFE_ENDUF, n.NFE_NUMERO, "
        "coalesce(n.NFE_NUMEROFIM, n.NFE_NUMERO) NFE_NUMEROFIM, "
        "trim(n.NFE_IDTIPODOCUMENTO) NFE_IDTIPODOCUMENTO, "
        "coalesce(n.NFE_TPEMITENTE, 'T') NFE_TPEMITENTE, coalesce(n.NFE_CANCELADO, 'N') "
        "NFE_CANCELADO, trim(coalesce(n.NFE_SERIE, '')) NFE_SERIE, "
        "trim(coalesce(n.NFE_SUBSERIE, '')) NFE_SUBSERIE, coalesce(n.NFE_APRAZO, 'N') NFE_APRAZO, "
        "iif(f.FOR_MEEPP = 'S', 'S', 'N') NFE_MEEP, "
        "coalesce(n.NFE_BENOPINTERESTADUAIS, 2) NFE_BENOPINTERESTADUAIS, "
        "n.NFE_VLRFRETE, n.NFE_VLRSEGURO, n.NFE_VLRDESPESA, n.NFE_VLRIPI, n.NFE_VLRDESCONTO, "
        "n.NFE_VLRBASEICMS, n.NFE_VLRICMS, n.NFE_VLRBASEICMSST, n.NFE_VLRICMSST, "
        "n.NFE_VLRPRODUTO, n.NFE_VLRNOTAFISCAL, trim(coalesce(n.NFE_CHAVE, '')) NFE_CHAVENFE "
        "from TBNFENTRADA n left join TBFORNECEDOR f on f.FOR_IDFORNECEDOR = n.NFE_IDFORNECEDOR "
        "where n.NFE_DTENTRADA between :DataInicial and :DataFinal and n.NFE_SITUACAO = 'F' "
        "order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA");
}

// The prefix selects the column family, so the same steps serve NFS_ and NFE_ rows. The raw
// participant document and the model are read from the master row; the lines matter only for the
// coupon mark of exits.
void ComplementoNota(bool saida, const ILinhaDados& nota, const std::vector<TLinhaValores>& linhas,
                     TLinhaMemoria& colunas) {
    const QString p = saida ? QStringLiteral("NFS_") : QStringLiteral("NFE_");
    colunas.Definir(
        p + QStringLiteral("CNPJCPF"),
        DigitosDocumento(nota.Valor(QStringLiteral("DOCUMENTO_PARTICIPANTE")).toString()));
    colunas.Definir(p + QStringLiteral("ESPECIE"),
                    EspecieDocumento(nota.Valor(p + QStringLiteral("IDTIPODOCUMENTO")).toString()));
    // The entry statements select neither REFERENCIA_CUPOM nor CUPOM_COO, so going on with an
    // entry would raise on the unknown column.
    if (!saida) {
        return;
    }
    // The note's own reference settles it without reading the lines; otherwise the search stops at
    // the first line with a coupon number. A number of 0 counts as a coupon, because the test is
    // for null.
    bool cupom = nota.Valor(QStringLiteral("REFERENCIA_CUPOM")).toString() == u"S";
    for (std::size_t i = 0; !cupom && i < linhas.size(); ++i) {
        cupom = !linhas[i].Valor(QStringLiteral("CUPOM_COO")).isNull();
    }
    colunas.Definir(QStringLiteral("NFS_NFCUPOMFISCAL"),
                    cupom ? QStringLiteral("S") : QStringLiteral("N"));
}

// Gives only the columns stored with the reduction; the other amounts are added by TotaisReducao.
// RDZ_IDREDUCAO closes the order, so two reductions of one printer and moment keep a fixed
// sequence, the same one SqlLinhasReducao uses.
QString SqlMestreReducao() {
    return QStringLiteral(
        "select r.RDZ_IDREDUCAO, cast(r.RDZ_DTEMISSAO as date) RDZ_DTEMISSAO, r.RDZ_NUMSERIE, "
        "r.RDZ_NUMSEQUENCIA, r.RDZ_CONTREDUCAO, r.RDZ_CONTREINICIO, r.RDZ_COOINICIAL, "
        "r.RDZ_COOFINAL, r.RDZ_GTINICIAL, r.RDZ_GTFINAL, r.RDZ_VLRVENDABRUTA "
        "from TBREDUCAOZ r "
        "where r.RDZ_DTEMISSAO >= :DataInicial "
        "and r.RDZ_DTEMISSAO < dateadd(1 day to cast(:DataFinal as timestamp)) "
        "order by r.RDZ_DTEMISSAO, r.RDZ_NUMSEQUENCIA, r.RDZ_IDREDUCAO");
}

// VL_TOTAL is the net amount and VL_CALCULADO the gross: 100 less discounts of 5 and 2 plus a
// surcharge of 1 gives 94, with VL_DESCONTO 7 and VL_ACRESCIMO 1. Coupons are joined inner, so a
// reduction without coupons has no rows here; product and tax settings are joined left, so an
// unregistered product keeps its line with zero percentages. VALIDA is 1 only if neither coupon
// nor line is cancelled. The plan names aliases and indexes, so renaming one of them makes the
// statement fail to prepare.
QString SqlLinhasReducao() {
    return QStringLiteral(
        "select r.RDZ_IDREDUCAO CHAVE_ID, c.CUF_COOCUPOM COO_CUPOM, i.CFI_IDPRODUTO ID_PRODUTO, "
        "i.CFI_QUANTIDADE QUANTIDADE, i.CFI_VLRUNITARIO VL_UNITARIO, "
        "coalesce(i.CFI_VLRTOTAL, 0) - coalesce(i.CFI_VLRDESCONTO, 0) "
        "- coalesce(i.CFI_VLRDESCONTO_RATEIO, 0) + coalesce(i.CFI_VLRACRESCIMO, 0) "
        "+ coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0) VL_TOTAL, "
        "coalesce(i.CFI_VLRTOTAL, 0) VL_CALCULADO, "
        "coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0) VL_DESCONTO, "
        "coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0) VL_ACRESCIMO, "
        "coalesce(cast(p.PROD_IDCSTA as varchar(1)), '0') || coalesce(p.PROD_IDCSTB, '00') CST, "
        "coalesce(trim(p.PROD_CSOSN), '') CSOSN, cast(coalesce(i.CFOP, 5102) as varchar(4)) CFOP, "
        "upper(trim(coalesce(i.CFI_SITTRIBUTARIA, ''))) SIT_TRIB, "
        "coalesce(p.PROD_VLRISS, 0) PC_ISS, "
        "coalesce(pis.CST, '') PIS_SITUACAO, coalesce(pis.PC_ALIQUOTA, 0) PIS_ALIQUOTA, "
        "coalesce(pis.PC_BC, 0) PIS_PCBC, coalesce(cof.CST, '') COFINS_SITUACAO, "
        "coalesce(cof.PC_ALIQUOTA, 0) COFINS_ALIQUOTA, coalesce(cof.PC_BC, 0) COFINS_PCBC, "
        "iif(coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N', 1, 0) "
        "VALIDA "
        "from TBREDUCAOZ r "
        "join TBCUPOMFISCAL c on c.CUF_ECF = r.RDZ_NUMSEQUENCIA "
        "and c.CUF_DTEMISSAO >= cast(cast(r.RDZ_DTEMISSAO as date) as timestamp) "
        "and c.CUF_DTEMISSAO < dateadd(1 day to cast(cast(r.RDZ_DTEMISSAO as date) as timestamp)) "
        "join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL "
        "left join TBPRODUTO p on p.PROD_IDPRODUTO = i.CFI_IDPRODUTO "
        "left join TB_CONFIG_PIS pis on pis.ID = p.PROD_CFG_PIS "
        "left join TB_CONFIG_COFINS cof on cof.ID = p.PROD_CFG_COFINS "
        "where r.RDZ_DTEMISSAO >= :DataInicial "
        "and r.RDZ_DTEMISSAO < dateadd(1 day to cast(:DataFinal as timestamp)) "
        "and c.DFE_MODELO is null "
        // The coupons of the printer and day by their index, then their lines by key (left to
        // itself the optimiser may walk every coupon line for every reduction).
        "plan sort (join (join (join (join (join (r index (IDX_TBREDUCAOZ_EMISSAO), "
        "c index (IDX_TBCUPOMFISCAL_ECF_EMISSAO)), i index (PK_TBCUPOMFISCALITEM)), "
        "p index (PK_TBPRODUTO)), pis index (PK_TB_CONFIG_PIS)), "
        "cof index (PK_TB_CONFIG_COFINS))) "
        "order by r.RDZ_DTEMISSAO, r.RDZ_NUMSEQUENCIA, r.RDZ_IDREDUCAO, c.CUF_COOCUPOM, "
        "c.CUF_IDCPFISCAL, i.CFI_IDITEM");
}

// Spaces and letter case do not matter. An unrecognised code gives a null QChar, which callers
// treat as belonging to no kind.
QChar TipoCodigoReducao(const QString& codigo) {
    const QString c = codigo.trimmed().toUpper();
    const auto digito = [&c](int i) { return c.at(i) >= u'0' && c.at(i) <= u'9'; };
    // A code starting with a digit is a rate or nothing: "1800" is T, while "180" and "18A0" are
    // empty. The size is tested before the other digits because at() needs a valid position.
    if (!c.isEmpty() && digito(0)) {
        return c.size() == 4 && digito(1) && digito(2) && digito(3) ? QChar(u'T') : QChar();
    }
    if (c == u"F" || c == u"F1") {
        return u'F';
    }
    if (c == u"I" || c == u"I1") {
        return u'I';
    }
    if (c == u"N" || c == u"N1") {
        return u'N';
    }
    // "ISS" needs its own test since it starts with I; the exempt codes above are compared whole
    // and do not catch it. Codes starting with S are accepted whatever follows.
    if (c == u"ISS" || c.startsWith(u'S')) {
        return u'S';
    }
    return {};
}

// Adds up one reduction's lines, valid and cancelled apart. The rounding inside the loop is part
// of the result: two lines of 0.125 give 0.13 and then 0.255, kept as 0.26, where a single
// rounding at the end would give 0.25.
void TotaisReducao(const std::vector<TLinhaValores>& linhas, TLinhaMemoria& totais) {
    Currency contabil, descontos, acrescimos, cancelamentos, substituicao, isentas, naoTributadas,
        iss;
    // Each sum is a numeric(18, 2) of the procedure: rounded at every line it takes.
    const auto somar = [](Currency& soma, Currency v) { soma = DuasCasas(soma + v); };
    for (const TLinhaValores& l : linhas) {
        const Currency desconto = Coluna(l, QStringLiteral("VL_DESCONTO"));
        const Currency acrescimo = Coluna(l, QStringLiteral("VL_ACRESCIMO"));
        // Rebuilt from gross, discount and surcharge, this equals the line's VL_TOTAL: 100 - 7 + 1
        // = 94.
        const Currency operacao = Coluna(l, QStringLiteral("VL_CALCULADO")) - desconto + acrescimo;
        // A cancelled line feeds the cancellations alone; its discount and surcharge stay out of
        // their totals.
        if (l.Valor(QStringLiteral("VALIDA")).toInt() != 1) {
            somar(cancelamentos, operacao);
            continue;
        }
        somar(contabil, operacao);
        somar(descontos, desconto);
        somar(acrescimos, acrescimo);
        // Taxed lines (T) fall to the default: they count in the accounting total and are split by
        // rate in AliquotasReducao, not here.
        switch (TipoCodigoReducao(l.Valor(QStringLiteral("SIT_TRIB")).toString()).unicode()) {
            case u'F':
                somar(substituicao, operacao);
                break;
            case u'I':
                somar(isentas, operacao);
                break;
            case u'N':
                somar(naoTributadas, operacao);
                break;
            case u'S':
                somar(iss, operacao);
                break;
            default:
                break;
        }
    }
    const auto v = [](Currency c) { return QVariant::fromValue(c); };
    // Every column is defined even when its sum is zero, so a reduction without lines still
    // answers them all.
    totais.Definir(QStringLiteral("RDZ_ESPECIE"), QStringLiteral("CF"))
        .Definir(QStringLiteral("RDZ_MODELO"), QStringLiteral("2D"))
        .Definir(QStringLiteral("RDZ_VLRCONTABIL"), v(contabil))
        .Definir(QStringLiteral("RDZ_VLRDESCONTOS"), v(descontos))
        .Definir(QStringLiteral("RDZ_VLRACRESCIMO"), v(acrescimos))
        .Definir(QStringLiteral("RDZ_VLRCANCELAMENTOS"), v(cancelamentos))
        .Definir(QStringLiteral("RDZ_VLRSUBSTITUICAO"), v(substituicao))
        .Definir(QStringLiteral("RDZ_VLRISENTAS"), v(isentas))
        .Definir(QStringLiteral("RDZ_VLRNTRIBUTADAS"), v(naoTributadas))
        .Definir(QStringLiteral("RDZ_VLRISS"), v(iss));
}

// Groups the valid taxed lines by code and hands over one row per rate. Unlike TotaisReducao, it
// sums at four decimals and rounds once per rate: two lines of 0.125 give a base of 0.25.
void AliquotasReducao(const std::vector<TLinhaValores>& linhas,
                      const std::function<void(const ILinhaDados&)>& cada) {
    // By the code's characters, as the procedure orders them.
    std::map<QString, Currency> bases;
    for (const TLinhaValores& l : linhas) {
        const QString codigo = l.Valor(QStringLiteral("SIT_TRIB")).toString();
        // The query already trims and capitalises the code, so equal rates share one key. "0000"
        // is also a rate, and gives a row with zero tax.
        if (l.Valor(QStringLiteral("VALIDA")).toInt() == 1 && TipoCodigoReducao(codigo) == u'T') {
            bases[codigo] += Coluna(l, QStringLiteral("VL_TOTAL"));
        }
    }
    for (const auto& [codigo, soma] : bases) {
        // The tax is taken from the rounded base, then rounded itself: 33.33 at 18 is 5.9994,
        // written as 6.00.
        const Currency base = DuasCasas(soma);
        const Currency aliquota = AliquotaCodigo(codigo);
        const TLinhaMemoria linha{
            {QStringLiteral("RDI_ALIQUOTA"), QVariant::fromValue(aliquota)},
            {QStringLiteral("RDI_BASECALCULO"), QVariant::fromValue(base)},
            {QStringLiteral("RDI_IMPOSTO"), QVariant::fromValue(DuasCasas(Taxa(base, aliquota)))},
        };
        // The row lives only for this call; a receiver that needs it later must copy it.
        cada(linha);
    }
}

// Fills `item` from one coupon line: columns copied as they are, then the taxes computed from the
// net total. When it returns false, `item` has not been touched.
bool ItemReducao(const TLinhaValores& l, TLinhaMemoria& item) {
    if (l.Valor(QStringLiteral("VALIDA")).toInt() != 1) {
        return false;
    }
    const auto v = [](Currency c) { return QVariant::fromValue(c); };
    // MOVIMENTACAO_FISICA is not a column of SqlLinhasReducao: it must have been added to the row
    // beforehand, or the copy raises. The other names must match the aliases of that query.
    static const QString kCopiadas[] = {
        QStringLiteral("COO_CUPOM"),       QStringLiteral("ID_PRODUTO"),
        QStringLiteral("QUANTIDADE"),      QStringLiteral("VL_UNITARIO"),
        QStringLiteral("VL_TOTAL"),        QStringLiteral("VL_CALCULADO"),
        QStringLiteral("VL_DESCONTO"),     QStringLiteral("CST"),
        QStringLiteral("CSOSN"),           QStringLiteral("CFOP"),
        QStringLiteral("SIT_TRIB"),        QStringLiteral("MOVIMENTACAO_FISICA"),
        QStringLiteral("PIS_SITUACAO"),    QStringLiteral("PIS_ALIQUOTA"),
        QStringLiteral("COFINS_SITUACAO"), QStringLiteral("COFINS_ALIQUOTA"),
    };
    for (const QString& coluna : kCopiadas) {
        item.Definir(coluna, l.Valor(coluna));
    }
    const Currency total = Coluna(l, QStringLiteral("VL_TOTAL"));
    const QString codigo = l.Valor(QStringLiteral("SIT_TRIB")).toString();
    const QChar tipo = TipoCodigoReducao(codigo);
    Currency icmsBase, icmsAliquota, issBase, issAliquota;
    // A line bears ICMS or service tax, not both. The ICMS rate is in the code itself (50 with
    // "1200" gives 6.0000), while the service tax rate comes from the product. Other kinds keep
    // zero bases and rates, hence zero taxes.
    if (tipo == u'T') {
        icmsBase = total;
        icmsAliquota = AliquotaCodigo(codigo);
    } else if (tipo == u'S') {
        issBase = total;
        issAliquota = Coluna(l, QStringLiteral("PC_ISS"));
    }
    // The contribution bases are a percentage of the net total, rounded to four decimals before
    // the rate is applied: 10.01 at 60 percent is 6.0060, and 1.65 percent of that is 0.099099,
    // kept as 0.0991. A product without settings has percentage 0 and so no contribution.
    const Currency pisBase = Taxa(total, Coluna(l, QStringLiteral("PIS_PCBC")));
    const Currency cofinsBase = Taxa(total, Coluna(l, QStringLiteral("COFINS_PCBC")));
    // Substitution and IPI are written as explicit zeros, since the coupon lines read carry no
    // such amounts. Taxes stay at four decimals here, unlike the rate rows of AliquotasReducao,
    // which end at two.
    item.Definir(QStringLiteral("ICMS_VLBC"), v(icmsBase))
        .Definir(QStringLiteral("ICMS_PCALIQUOTA"), v(icmsAliquota))
        .Definir(QStringLiteral("ICMS_VLIMPOSTO"), v(Taxa(icmsBase, icmsAliquota)))
        .Definir(QStringLiteral("ICMSST_VLBC"), v(Currency()))
        .Definir(QStringLiteral("ICMSST_PCALIQUOTA"), v(Currency()))
        .Definir(QStringLiteral("ICMSST_VLIMPOSTO"), v(Currency()))
        .Definir(QStringLiteral("IPI_VLBC"), v(Currency()))
        .Definir(QStringLiteral("IPI_PCALIQUOTA"), v(Currency()))
        .Definir(QStringLiteral("IPI_VLIMPOSTO"), v(Currency()))
        .Definir(QStringLiteral("ISSQN_VLBC"), v(issBase))
        .Definir(QStringLiteral("ISSQN_PCALIQUOTA"), v(issAliquota))
        .Definir(QStringLiteral("ISSQN_VLIMPOSTO"), v(Taxa(issBase, issAliquota)))
        .Definir(QStringLiteral("PIS_BC"), v(pisBase))
        .Definir(QStringLiteral("PIS_VALOR"),
                 v(Taxa(pisBase, Coluna(l, QStringLiteral("PIS_ALIQUOTA")))))
        .Definir(QStringLiteral("COFINS_BC"), v(cofinsBase))
        .Definir(QStringLiteral("COFINS_VALOR"),
                 v(Taxa(cofinsBase, Coluna(l, QStringLiteral("COFINS_ALIQUOTA")))));
    return true;
}

}  // namespace tools::fiscalexport
