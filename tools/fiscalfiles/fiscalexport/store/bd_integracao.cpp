#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/exact_numeric.h"
#include "platform/db/transaction_options.h"
#include "platform/fxutil/texto.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tools::fiscalexport {

using platform::db::Query;

namespace {

// The item columns the notes' lines do not carry: the service tax is never on a note.
QHash<QString, QVariant> ConstantesItemNota() {
    const QVariant zero = QVariant::fromValue(platform::base::Currency());
    return {{QStringLiteral("ISSQN_VLBC"), zero},
            {QStringLiteral("ISSQN_PCALIQUOTA"), zero},
            {QStringLiteral("ISSQN_VLIMPOSTO"), zero}};
}

// The grouped detail of a note (set 0) from its lines (set 1): the lines summed by CFOP,
// taxation kind and rates, in that order, as a grouped select would give them.
void AgruparDetalheNota(bool saida, const std::vector<TLinhaValores>& linhas,
                        const std::function<void(const ILinhaDados&)>& cada) {
    using platform::base::Currency;
    // Nulls first, numbers by value, texts by their characters.
    struct TChave {
        std::optional<qint64> cfop;
        QString tipo;
        qint64 icme, icms;
        bool operator<(const TChave& o) const {
            if (cfop != o.cfop) {
                return cfop < o.cfop;
            }
            if (const int r = QString::compare(tipo, o.tipo); r != 0) {
                return r < 0;
            }
            return icme != o.icme ? icme < o.icme : icms < o.icms;
        }
    };
    std::map<TChave, TDetalheLinhaNota> grupos;
    for (const TLinhaValores& l : linhas) {
        const TDetalheLinhaNota d = DetalheLinhaNota(l, saida);
        const TChave chave{
            d.Cfop.isNull() ? std::nullopt : std::optional<qint64>(d.Cfop.toLongLong()),
            d.TipoTributacao, d.AliquotaIcme.Raw(), d.AliquotaIcms.Raw()};
        auto [it, novo] = grupos.try_emplace(chave, d);
        if (novo) {
            continue;
        }
        TDetalheLinhaNota& g = it->second;
        g.Total = g.Total + d.Total;
        g.BaseReduzida = g.BaseReduzida + d.BaseReduzida;
        g.BaseIcms = g.BaseIcms + d.BaseIcms;
        g.Icms = g.Icms + d.Icms;
        g.BaseIcmsSt = g.BaseIcmsSt + d.BaseIcmsSt;
        g.IcmsSt = g.IcmsSt + d.IcmsSt;
        g.Isentas = g.Isentas + d.Isentas;
        g.Outras = g.Outras + d.Outras;
        g.Diferimento = g.Diferimento + d.Diferimento;
        g.Desconto = g.Desconto + d.Desconto;
        g.SemAproveitamentoCredito = g.SemAproveitamentoCredito + d.SemAproveitamentoCredito;
    }
    const auto v = [](const Currency& c) { return QVariant::fromValue(c); };
    for (const auto& [chave, g] : grupos) {
        const TLinhaMemoria saidaGrupo{
            {QStringLiteral("NF_IDCFOP"), g.Cfop},
            {QStringLiteral("NF_TIPOTRIBUTACAO"), g.TipoTributacao},
            {QStringLiteral("NF_ALIQUOTAICME"), v(g.AliquotaIcme)},
            {QStringLiteral("NF_ALIQUOTAICMS"), v(g.AliquotaIcms)},
            {QStringLiteral("NF_VLRTOTAL"), v(g.Total)},
            {QStringLiteral("NF_VLRBASEREDUZIDA"), v(g.BaseReduzida)},
            {QStringLiteral("NF_VLRBASEICMS"), v(g.BaseIcms)},
            {QStringLiteral("NF_VLRICMS"), v(g.Icms)},
            {QStringLiteral("NF_VLRBASEICMSST"), v(g.BaseIcmsSt)},
            {QStringLiteral("NF_VLRICMSST"), v(g.IcmsSt)},
            {QStringLiteral("NF_VLRISENTAS"), v(g.Isentas)},
            {QStringLiteral("NF_VLROUTRAS"), v(g.Outras)},
            {QStringLiteral("NF_VLRDIFERIMENTO"), v(g.Diferimento)},
            {QStringLiteral("NF_VLRDESCONTO"), v(g.Desconto)},
            {QStringLiteral("NF_VLRSEMAPROVCREDITO"), v(g.SemAproveitamentoCredito)},
        };
        cada(saidaGrupo);
    }
}

// The two nested sets of the notes from one reading of their lines: the grouped detail
// (0), derived from the items (1).
// The lines' stock flag from the CFOPs held in memory.
std::pair<QString, std::function<QVariant(const TLinhaValores&)>> ColunaMovimentacao(
    std::shared_ptr<const QHash<int, QString>> movimenta) {
    return {QStringLiteral("MOVIMENTACAO_FISICA"), [movimenta](const TLinhaValores& l) -> QVariant {
                return MovimentacaoFisica(*movimenta, l.Valor(QStringLiteral("CFOP")));
            }};
}

std::vector<TDetalheMesclado> DetalhesNota(bool saida,
                                           std::shared_ptr<const QHash<int, QString>> movimenta) {
    TDetalheMesclado itens;
    itens.Sql = SqlLinhasNota(saida);
    itens.Chave = saida
                      ? QStringList{QStringLiteral("NFS_IDNFSAIDA"), QStringLiteral("NFS_SERIE")}
                      : QStringList{QStringLiteral("NFE_IDNFENTRADA"), QStringLiteral("NFE_SERIE")};
    itens.ChaveDetalhe = {QStringLiteral("CHAVE_ID"), QStringLiteral("CHAVE_SERIE")};
    itens.Constantes = ConstantesItemNota();
    itens.Calculadas.push_back(ColunaMovimentacao(std::move(movimenta)));
    TDetalheMesclado agrupado;
    agrupado.Origem = 1;
    agrupado.Derivar = [saida](const std::vector<TLinhaValores>& linhas, const ILinhaDados&,
                               const std::function<void(const ILinhaDados&)>& cada) {
        AgruparDetalheNota(saida, linhas, cada);
    };
    return {std::move(agrupado), std::move(itens)};
}

// The nested sets of the reductions from one reading of their coupons' lines (2): the
// rates (0) and the items (1).
std::vector<TDetalheMesclado> DetalhesReducao(
    std::shared_ptr<const QHash<int, QString>> movimenta) {
    TDetalheMesclado linhas;
    linhas.Sql = SqlLinhasReducao();
    linhas.Calculadas.push_back(ColunaMovimentacao(std::move(movimenta)));
    linhas.Chave = {QStringLiteral("RDZ_IDREDUCAO")};
    linhas.ChaveDetalhe = {QStringLiteral("CHAVE_ID")};
    TDetalheMesclado aliquotas;
    aliquotas.Origem = 2;
    aliquotas.Derivar = [](const std::vector<TLinhaValores>& l, const ILinhaDados&,
                           const std::function<void(const ILinhaDados&)>& cada) {
        AliquotasReducao(l, cada);
    };
    TDetalheMesclado itens;
    itens.Origem = 2;
    itens.Derivar = [](const std::vector<TLinhaValores>& l, const ILinhaDados&,
                       const std::function<void(const ILinhaDados&)>& cada) {
        TLinhaMemoria item;
        for (const TLinhaValores& linha : l) {
            if (ItemReducao(linha, item)) {
                cada(item);
            }
        }
    };
    return {std::move(aliquotas), std::move(itens), std::move(linhas)};
}

// The number of master rows of a stage with nested sets (Z reductions, entries, exits).
QString Quantidade(const char* origem) {
    return QStringLiteral(
               "select QUANTIDADE from SP_MRLEXP_QUANTIDADE('%1', :DataInicial, :DataFinal)")
        .arg(QLatin1String(origem));
}

// The order of a grouped select's rows: each grouping value in turn, numbers by value, texts
// by their characters, nulls first.
int Comparar(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    }
    const auto numero = [](const QVariant& v, bool& ok) -> double {
        if (v.metaType() == QMetaType::fromType<platform::base::Currency>()) {
            ok = true;
            return v.value<platform::base::Currency>().ToDouble();
        }
        if (v.metaType().id() == QMetaType::QString) {
            ok = false;
            return 0;
        }
        return v.toDouble(&ok);
    };
    bool okA = false;
    bool okB = false;
    const double na = numero(a, okA);
    const double nb = numero(b, okB);
    if (okA && okB) {
        return na < nb ? -1 : (na > nb ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString());
}

}  // namespace

QVariant TLinhaValores::Valor(const QString& coluna) const {
    const auto procurar = [this](const QString& nome) -> std::optional<QVariant> {
        const auto it = colunas_->Indices.constFind(nome);
        if (it != colunas_->Indices.constEnd()) {
            return valores_[static_cast<std::size_t>(*it)];
        }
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

TDetalheLinhaNota DetalheLinhaNota(const ILinhaDados& l, bool saida) {
    using platform::base::Currency;
    const auto valor = [&l](const QString& coluna) { return ValorQuatroDecimais(l.Valor(coluna)); };
    TDetalheLinhaNota d;
    // CST is the origin digit and the table-B code: the code is what follows the digit.
    const QString cst = l.Valor(QStringLiteral("CST")).toString();
    d.TipoTributacao = TipoTributacao(cst.mid(1), l.Valor(QStringLiteral("CSOSN")).toString());
    const QString cfop = l.Valor(QStringLiteral("CFOP")).toString();
    if (!cfop.isEmpty()) {
        d.Cfop = cfop.toInt();
    }
    const Currency aliquota = valor(QStringLiteral("ICMS_PCALIQUOTA"));
    const QChar inicio = cfop.isEmpty() ? QChar() : cfop.front();
    const bool interestadual = inicio == u'2' || inicio == u'3' || inicio == u'6' || inicio == u'7';
    d.AliquotaIcme = interestadual ? aliquota : Currency();
    d.AliquotaIcms = d.AliquotaIcme == Currency() ? aliquota : Currency();
    d.Desconto = valor(QStringLiteral("VL_DESCONTO"));
    d.Total = valor(QStringLiteral("VL_TOTAL")) - d.Desconto;
    d.BaseIcms = valor(QStringLiteral("ICMS_VLBC"));
    d.Icms = valor(QStringLiteral("ICMS_VLIMPOSTO"));
    d.BaseIcmsSt = valor(QStringLiteral("ICMSST_VLBC"));
    d.IcmsSt = valor(QStringLiteral("ICMSST_VLIMPOSTO"));
    const Currency pcBase = valor(QStringLiteral("PC_BASEICMS"));
    const Currency cem = Currency::FromRaw(100 * Currency::kScale);
    d.BaseReduzida = pcBase > Currency() && pcBase < cem && d.BaseIcms > Currency()
                         ? d.Total - d.BaseIcms
                         : Currency();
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
    const __int128 produto = static_cast<__int128>(a.Raw()) * b.Raw();
    return Currency::FromRaw(static_cast<std::int64_t>(
        DivideHalfAwayFromZero(produto, static_cast<__int128>(Currency::kScale) * 100)));
}

// An amount assigned to a numeric(18, 2): rounded half away from zero to two decimals.
Currency DuasCasas(Currency v) {
    return v.RoundHalfAwayFromZero(2);
}

Currency Coluna(const TLinhaValores& l, const QString& nome) {
    return ValorQuatroDecimais(l.Valor(nome));
}

// The rate of a four-digit code ("1800" is 18.00).
Currency AliquotaCodigo(const QString& codigo) {
    return Currency::FromRaw(static_cast<std::int64_t>(codigo.toInt()) * Currency::kScale / 100);
}

}  // namespace

QString DigitosDocumento(const QString& texto) {
    return platform::fxutil::DigitosDocumento(platform::fxutil::MaiusculasASCII(texto));
}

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

void ComplementoNota(bool saida, const ILinhaDados& nota, const std::vector<TLinhaValores>& linhas,
                     TLinhaMemoria& colunas) {
    const QString p = saida ? QStringLiteral("NFS_") : QStringLiteral("NFE_");
    colunas.Definir(
        p + QStringLiteral("CNPJCPF"),
        DigitosDocumento(nota.Valor(QStringLiteral("DOCUMENTO_PARTICIPANTE")).toString()));
    colunas.Definir(p + QStringLiteral("ESPECIE"),
                    EspecieDocumento(nota.Valor(p + QStringLiteral("IDTIPODOCUMENTO")).toString()));
    if (!saida) {
        return;
    }
    bool cupom = nota.Valor(QStringLiteral("REFERENCIA_CUPOM")).toString() == u"S";
    for (std::size_t i = 0; !cupom && i < linhas.size(); ++i) {
        cupom = !linhas[i].Valor(QStringLiteral("CUPOM_COO")).isNull();
    }
    colunas.Definir(QStringLiteral("NFS_NFCUPOMFISCAL"),
                    cupom ? QStringLiteral("S") : QStringLiteral("N"));
}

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

QChar TipoCodigoReducao(const QString& codigo) {
    const QString c = codigo.trimmed().toUpper();
    const auto digito = [&c](int i) { return c.at(i) >= u'0' && c.at(i) <= u'9'; };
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
    if (c == u"ISS" || c.startsWith(u'S')) {
        return u'S';
    }
    return {};
}

void TotaisReducao(const std::vector<TLinhaValores>& linhas, TLinhaMemoria& totais) {
    Currency contabil, descontos, acrescimos, cancelamentos, substituicao, isentas, naoTributadas,
        iss;
    // Each sum is a numeric(18, 2) of the procedure: rounded at every line it takes.
    const auto somar = [](Currency& soma, Currency v) { soma = DuasCasas(soma + v); };
    for (const TLinhaValores& l : linhas) {
        const Currency desconto = Coluna(l, QStringLiteral("VL_DESCONTO"));
        const Currency acrescimo = Coluna(l, QStringLiteral("VL_ACRESCIMO"));
        const Currency operacao = Coluna(l, QStringLiteral("VL_CALCULADO")) - desconto + acrescimo;
        if (l.Valor(QStringLiteral("VALIDA")).toInt() != 1) {
            somar(cancelamentos, operacao);
            continue;
        }
        somar(contabil, operacao);
        somar(descontos, desconto);
        somar(acrescimos, acrescimo);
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

void AliquotasReducao(const std::vector<TLinhaValores>& linhas,
                      const std::function<void(const ILinhaDados&)>& cada) {
    // By the code's characters, as the procedure orders them.
    std::map<QString, Currency> bases;
    for (const TLinhaValores& l : linhas) {
        const QString codigo = l.Valor(QStringLiteral("SIT_TRIB")).toString();
        if (l.Valor(QStringLiteral("VALIDA")).toInt() == 1 && TipoCodigoReducao(codigo) == u'T') {
            bases[codigo] += Coluna(l, QStringLiteral("VL_TOTAL"));
        }
    }
    for (const auto& [codigo, soma] : bases) {
        const Currency base = DuasCasas(soma);
        const Currency aliquota = AliquotaCodigo(codigo);
        const TLinhaMemoria linha{
            {QStringLiteral("RDI_ALIQUOTA"), QVariant::fromValue(aliquota)},
            {QStringLiteral("RDI_BASECALCULO"), QVariant::fromValue(base)},
            {QStringLiteral("RDI_IMPOSTO"), QVariant::fromValue(DuasCasas(Taxa(base, aliquota)))},
        };
        cada(linha);
    }
}

bool ItemReducao(const TLinhaValores& l, TLinhaMemoria& item) {
    if (l.Valor(QStringLiteral("VALIDA")).toInt() != 1) {
        return false;
    }
    const auto v = [](Currency c) { return QVariant::fromValue(c); };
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
    if (tipo == u'T') {
        icmsBase = total;
        icmsAliquota = AliquotaCodigo(codigo);
    } else if (tipo == u'S') {
        issBase = total;
        issAliquota = Coluna(l, QStringLiteral("PC_ISS"));
    }
    const Currency pisBase = Taxa(total, Coluna(l, QStringLiteral("PIS_PCBC")));
    const Currency cofinsBase = Taxa(total, Coluna(l, QStringLiteral("COFINS_PCBC")));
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

QVariant TOrigemConsulta::TLinhaComplementada::Valor(const QString& coluna) const {
    const auto it = proprias_.Colunas.constFind(coluna);
    return it != proprias_.Colunas.constEnd() ? *it : base_.Valor(coluna);
}

QVariant TLinhaConsulta::Valor(const QString& coluna) const {
    if (indices_.isEmpty()) {
        for (int i = 0; i < consulta_.FieldCount(); ++i) {
            indices_.insert(consulta_.Fields(i).Name().toUpper(), i);
        }
    }
    auto it = indices_.constFind(coluna);
    if (it == indices_.constEnd()) {
        it = indices_.constFind(coluna.toUpper());
    }
    if (it == indices_.constEnd()) {
        throw platform::base::EErro(QStringLiteral("Campo '%1' não encontrado.").arg(coluna));
    }
    return consulta_.Fields(*it).Value();
}

TOrigemConsulta::TOrigemConsulta(platform::db::Connection& conexao, QString sqlMestre,
                                 std::vector<TDetalheMesclado> detalhes, QString sqlQuantidade,
                                 TComplementoMestre complemento)
    : conexao_(conexao),
      sqlMestre_(std::move(sqlMestre)),
      detalhes_(std::move(detalhes)),
      sqlQuantidade_(std::move(sqlQuantidade)),
      consultasDetalhe_(detalhes_.size()),
      linhasDetalhe_(detalhes_.size()),
      guardadasDetalhe_(detalhes_.size()),
      ordemGuardada_(detalhes_.size(), -1),
      colunasDetalhe_(detalhes_.size()),
      derivados_(detalhes_.size(), false),
      complemento_(std::move(complemento)) {
    for (const TDetalheMesclado& d : detalhes_) {
        if (d.Origem >= 0 && d.Origem < static_cast<int>(detalhes_.size())) {
            derivados_[static_cast<std::size_t>(d.Origem)] = true;
        }
    }
}

TOrigemConsulta::~TOrigemConsulta() = default;

Query& TOrigemConsulta::Preparada(std::unique_ptr<Query>& q, const QString& sql) {
    if (!q) {
        auto nova = std::make_unique<Query>(conexao_);
        nova->SetSQL(sql);
        nova->Prepare();
        q = std::move(nova);
    }
    return *q;
}

namespace {

// The period goes to the :DataInicial and :DataFinal parameters, whatever their case.
void VincularPeriodo(Query& q, const QDate& inicio, const QDate& fim) {
    for (const QString& nome : q.ParamNames()) {
        if (nome.compare(QLatin1String("DATAINICIAL"), Qt::CaseInsensitive) == 0) {
            q.ParamByName(nome).SetAsDate(inicio);
        } else if (nome.compare(QLatin1String("DATAFINAL"), Qt::CaseInsensitive) == 0) {
            q.ParamByName(nome).SetAsDate(fim);
        }
    }
}

}  // namespace

void TOrigemConsulta::AbrirMestre() {
    Query& q = Preparada(mestre_, sqlMestre_);
    VincularPeriodo(q, inicio_, fim_);
    q.Open();
    ++execucoes_;
    if (!linha_) {
        linha_ = std::make_unique<TLinhaConsulta>(q);
    }
    primeira_ = true;
    ordemMestre_ = 0;
    for (std::size_t i = 0; i < guardadasDetalhe_.size(); ++i) {
        guardadasDetalhe_[i].clear();
        ordemGuardada_[i] = -1;
    }
}

void TOrigemConsulta::Abrir(const QDate& inicio, const QDate& fim) {
    inicio_ = inicio;
    fim_ = fim;
    quantidade_ = 0;
    guardadas_.clear();
    posicaoGuardada_ = -1;
    guardadasAbertas_ = false;
    if (sqlQuantidade_.isEmpty()) {
        // Read whole, counted and closed: the rows stay in memory for the stage.
        AbrirMestre();
        Query& q = *mestre_;
        QStringList nomes;
        for (int i = 0; i < q.FieldCount(); ++i) {
            nomes << q.Fields(i).Name().toUpper();
        }
        for (; !q.Eof(); q.Next()) {
            TLinhaMemoria l;
            for (int i = 0; i < nomes.size(); ++i) {
                l.Definir(nomes.at(i), q.Fields(i).Value());
            }
            guardadas_.push_back(std::move(l));
        }
        q.Close();
        quantidade_ = static_cast<int>(guardadas_.size());
        guardadasAbertas_ = true;
        return;
    }
    Query& c = Preparada(contagem_, sqlQuantidade_);
    VincularPeriodo(c, inicio, fim);
    c.Open();
    ++execucoes_;
    quantidade_ = c.Fields(0).AsInteger();
    c.Close();
    AbrirMestre();
    AbrirDetalhes();
}

void TOrigemConsulta::AbrirDetalhes() {
    for (std::size_t i = 0; i < detalhes_.size(); ++i) {
        if (detalhes_[i].Origem >= 0) {
            continue;
        }
        Query& d = Preparada(consultasDetalhe_[i], detalhes_[i].Sql);
        if (d.Active()) {
            d.Close();
        }
        VincularPeriodo(d, inicio_, fim_);
        d.Open();
        ++execucoes_;
        if (!linhasDetalhe_[i]) {
            linhasDetalhe_[i] = std::make_unique<TLinhaConsulta>(d);
        }
    }
}

void TOrigemConsulta::Fechar() {
    guardadas_.clear();
    posicaoGuardada_ = -1;
    guardadasAbertas_ = false;
    if (mestre_ && mestre_->Active()) {
        mestre_->Close();
    }
    for (auto& d : consultasDetalhe_) {
        if (d && d->Active()) {
            d->Close();
        }
    }
    primeira_ = false;
}

void TOrigemConsulta::Reiniciar() {
    if (guardadasAbertas_) {
        posicaoGuardada_ = -1;
        return;
    }
    if (mestre_ && mestre_->Active()) {
        mestre_->Close();
    }
    // The nested sets start again with the master rows, so that they stay in step.
    AbrirMestre();
    AbrirDetalhes();
}

const ILinhaDados* TOrigemConsulta::Proxima() {
    if (guardadasAbertas_) {
        if (posicaoGuardada_ + 1 >= static_cast<qsizetype>(guardadas_.size())) {
            posicaoGuardada_ = static_cast<qsizetype>(guardadas_.size());
            return nullptr;
        }
        return &guardadas_[static_cast<std::size_t>(++posicaoGuardada_)];
    }
    if (!mestre_ || !mestre_->Active()) {
        return nullptr;
    }
    if (primeira_) {
        primeira_ = false;
    } else if (!mestre_->Eof()) {
        mestre_->Next();
    }
    ++ordemMestre_;
    if (mestre_->Eof()) {
        return nullptr;
    }
    if (complemento_.Conjunto < 0) {
        return linha_.get();
    }
    colunasComplemento_.Colunas.clear();
    if (consultasDetalhe_[static_cast<std::size_t>(complemento_.Conjunto)] &&
        consultasDetalhe_[static_cast<std::size_t>(complemento_.Conjunto)]->Active()) {
        complemento_.Calcular(*linha_, Guardar(complemento_.Conjunto), colunasComplemento_);
    }
    if (!linhaComplementada_) {
        linhaComplementada_ = std::make_unique<TLinhaComplementada>(*linha_, colunasComplemento_);
    }
    return linhaComplementada_.get();
}

QVariantList TOrigemConsulta::ChaveMestre(int conjunto) const {
    QVariantList chave;
    for (const QString& coluna : detalhes_[static_cast<std::size_t>(conjunto)].Chave) {
        chave << linha_->Valor(coluna);
    }
    return chave;
}

bool TOrigemConsulta::DoMestre(int conjunto, const QVariantList& chave) const {
    const TDetalheMesclado& detalhe = detalhes_[static_cast<std::size_t>(conjunto)];
    const TLinhaConsulta& linha = *linhasDetalhe_[static_cast<std::size_t>(conjunto)];
    for (qsizetype k = 0; k < detalhe.ChaveDetalhe.size(); ++k) {
        if (Comparar(linha.Valor(detalhe.ChaveDetalhe[k]), chave[k]) != 0) {
            return false;
        }
    }
    return true;
}

const std::vector<TLinhaValores>& TOrigemConsulta::Guardar(int conjunto) {
    const auto i = static_cast<std::size_t>(conjunto);
    std::vector<TLinhaValores>& guardadas = guardadasDetalhe_[i];
    if (ordemGuardada_[i] == ordemMestre_) {
        return guardadas;
    }
    guardadas.clear();
    ordemGuardada_[i] = ordemMestre_;
    Query& d = *consultasDetalhe_[i];
    if (!colunasDetalhe_[i]) {
        auto colunas = std::make_shared<TLinhaValores::TColunas>();
        for (int c = 0; c < d.FieldCount(); ++c) {
            colunas->Indices.insert(d.Fields(c).Name().toUpper(), c);
        }
        for (std::size_t k = 0; k < detalhes_[i].Calculadas.size(); ++k) {
            colunas->Indices.insert(detalhes_[i].Calculadas[k].first.toUpper(),
                                    d.FieldCount() + static_cast<int>(k));
        }
        for (auto it = detalhes_[i].Constantes.cbegin(); it != detalhes_[i].Constantes.cend();
             ++it) {
            colunas->Constantes.insert(it.key().toUpper(), it.value());
        }
        colunasDetalhe_[i] = std::move(colunas);
    }
    const QVariantList chave = ChaveMestre(conjunto);
    const int campos = d.FieldCount();
    for (; !d.Eof() && DoMestre(conjunto, chave); d.Next()) {
        std::vector<QVariant> valores;
        valores.reserve(static_cast<std::size_t>(campos) + detalhes_[i].Calculadas.size());
        for (int c = 0; c < campos; ++c) {
            valores.push_back(d.Fields(c).Value());
        }
        TLinhaValores& linha = guardadas.emplace_back(colunasDetalhe_[i], std::move(valores));
        for (const auto& calculada : detalhes_[i].Calculadas) {
            linha.Acrescentar(calculada.second(linha));
        }
    }
    return guardadas;
}

void TOrigemConsulta::Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) {
    if (conjunto < 0 || conjunto >= static_cast<int>(detalhes_.size()) || !linha_) {
        return;
    }
    const TDetalheMesclado& detalhe = detalhes_[static_cast<std::size_t>(conjunto)];
    if (detalhe.Origem >= 0) {
        // Derived from the rows of another set of the same master row.
        if (!consultasDetalhe_[static_cast<std::size_t>(detalhe.Origem)] ||
            !consultasDetalhe_[static_cast<std::size_t>(detalhe.Origem)]->Active()) {
            return;
        }
        detalhe.Derivar(Guardar(detalhe.Origem), *linha_, cada);
        return;
    }
    if (!consultasDetalhe_[static_cast<std::size_t>(conjunto)] ||
        !consultasDetalhe_[static_cast<std::size_t>(conjunto)]->Active()) {
        return;
    }
    if (derivados_[static_cast<std::size_t>(conjunto)]) {
        for (const TLinhaValores& l : Guardar(conjunto)) {
            cada(l);
        }
        return;
    }
    Query& d = *consultasDetalhe_[static_cast<std::size_t>(conjunto)];
    const QVariantList chave = ChaveMestre(conjunto);
    const TLinhaConsulta& linha = *linhasDetalhe_[static_cast<std::size_t>(conjunto)];
    for (; !d.Eof() && DoMestre(conjunto, chave); d.Next()) {
        cada(linha);
    }
}

TBD::TBD(const framework::TConfigINI& config)
    : TBD(framework::ParametrosConexaoInstalacao(config)) {}

TBD::TBD(const platform::db::ConnectionParams& params)
    : conexao_(std::make_unique<platform::db::Connection>(params)) {
    conexao_->SetAutoReconnect(false);
    try {
        conexao_->Open();
    } catch (const platform::base::EErro& e) {
        throw EConexaoIntegracao(kMensagemFalhaConexaoIntegracao + e.Mensagem());
    }
    auto& c = *conexao_;
    movimentaCfop_ = std::make_shared<QHash<int, QString>>();
    empresa_ = std::make_unique<TOrigemConsulta>(
        c,
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, EMP_ENDERECO, "
                       "EMP_COMPLEMENTO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_CEP, EMP_UF, "
                       "EMP_FONE, EMP_RESPONSAVEL from TBEMPRESA where EMP_IDEMPRESA=1"),
        std::vector<TDetalheMesclado>{});
    reducoes_ = std::make_unique<TOrigemConsulta>(
        c, SqlMestreReducao(), DetalhesReducao(movimentaCfop_), Quantidade("Z"),
        TComplementoMestre{2, [](const ILinhaDados&, const std::vector<TLinhaValores>& linhas,
                                 TLinhaMemoria& totais) { TotaisReducao(linhas, totais); }});
    for (const bool saida : {false, true}) {
        (saida ? saidas_ : entradas_) = std::make_unique<TOrigemConsulta>(
            c, SqlMestreNota(saida), DetalhesNota(saida, movimentaCfop_),
            Quantidade(saida ? "S" : "E"),
            TComplementoMestre{
                1, [saida](const ILinhaDados& nota, const std::vector<TLinhaValores>& linhas,
                           TLinhaMemoria& colunas) {
                    ComplementoNota(saida, nota, linhas, colunas);
                }});
    }
    pessoas_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_CAD_PESSOA(:DATAINICIAL, :DATAFINAL)"));
    produtos_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_CAD_PRODUTO(:DATAINICIAL, :DATAFINAL)"));
    ctes_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_CTE(:DataInicial, :DataFinal)"));
}

TBD::~TBD() {
    // Every statement goes before the connection that owns it.
    for (auto* o : {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        o->reset();
    }
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
}

TOrigensIntegracao TBD::Origens() {
    TOrigensIntegracao o;
    o.Empresa = empresa_.get();
    o.ReducoesZ = reducoes_.get();
    o.NFEntrada = entradas_.get();
    o.NFSaida = saidas_.get();
    o.Pessoas = pessoas_.get();
    o.Produtos = produtos_.get();
    o.CTe = ctes_.get();
    return o;
}

void TBD::IniciarLeitura() {
    for (auto* o : {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        (*o)->Fechar();
        (*o)->ZerarExecucoes();
    }
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
    platform::db::TransactionOptions retrato;
    retrato.isolation = platform::db::Isolation::Snapshot;
    retrato.readOnly = true;
    conexao_->StartTransaction(retrato);
    *movimentaCfop_ = LerMovimentacaoCfop(*conexao_);
    execucoesProprias_ = 1;
}

void TBD::EncerrarLeitura() {
    for (auto* o : {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        (*o)->Fechar();
    }
    if (conexao_->InTransaction()) {
        // Nothing was written: ending the snapshot either way is the same.
        conexao_->Rollback();
    }
}

qint64 TBD::Execucoes() const {
    qint64 total = execucoesProprias_;
    for (const auto* o :
         {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        total += (*o)->Execucoes();
    }
    return total;
}

void GerarArquivoIntegracao(TBD& bd, TArquivoIntegracaoContabil& arquivo,
                            const TOpcoesIntegracao& opcoes, const QString& caminho) {
    bd.IniciarLeitura();
    try {
        arquivo.Gerar(opcoes, caminho);
    } catch (...) {
        try {
            bd.EncerrarLeitura();
        } catch (...) {
            // The run's own error is the one to report.
        }
        throw;
    }
    bd.EncerrarLeitura();
}

}  // namespace tools::fiscalexport
