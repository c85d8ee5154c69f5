// The generation run: block C, the notes and consumer notes of the period; the fiscal printers
// and SAT coupons have a file of their own.

#include "tools/sped/efdicmsipi/store/geracao_efd.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/exact_numeric.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"
#include "tools/sped/efdicmsipi/store/linha_consulta.h"

namespace tools::efdicmsipi {

using consulta::Flag;
using consulta::Inteiro;
using consulta::InteiroOuZero;
using consulta::Linha;
using platform::base::Currency;
using platform::base::DivideHalfAwayFromZero;
using platform::base::DivideTowardZero;
using platform::db::Query;
using namespace tools::sped::efd;

namespace {

// Firebird's TRIM: the blanks at both ends, nothing else.
QString AparaBrancos(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == QChar(' ')) {
        ++inicio;
    }
    while (fim > inicio && texto.at(fim - 1) == QChar(' ')) {
        --fim;
    }
    return texto.mid(inicio, fim - inicio);
}

// Two texts compared as the engine compares them: the shorter padded with blanks.
int CompararTexto(const QString& a, const QString& b) {
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ca = i < a.size() ? a.at(i) : QChar(' ');
        const QChar cb = i < b.size() ? b.at(i) : QChar(' ');
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return 0;
}

// A value of four decimals stored in a column of two, as the engine stores it.
Currency Duas(Currency v) {
    return v.RoundHalfAwayFromZero(2);
}

// A value that may be null, as the engine's arithmetic carries it.
struct ValorNulo {
    Currency valor;
    bool nulo = false;
};

// The key of an analytic row (C190): the ICMS situation, the CFOP text and the rate, each
// possibly null, in the engine's order (nulls first, texts padded with blanks).
struct ChaveC190 {
    QString cst;
    bool cfopNulo = false;
    QString cfop;
    bool aliquotaNula = false;
    Currency aliquota;

    bool operator<(const ChaveC190& o) const {
        if (const int c = CompararTexto(cst, o.cst); c != 0) {
            return c < 0;
        }
        if (cfopNulo != o.cfopNulo) {
            return cfopNulo;
        }
        if (const int c = CompararTexto(cfop, o.cfop); c != 0) {
            return c < 0;
        }
        if (aliquotaNula != o.aliquotaNula) {
            return aliquotaNula;
        }
        return aliquota < o.aliquota;
    }
};

// The sums of an analytic row. A null line value adds nothing, as in the engine's sum; a
// group of null values only reads as 0 like a sum of zeros.
struct SomaC190 {
    Currency opr, bc, icms, bcSt, icmsSt, redBc, ipi;
};

QString Serie(int numero) {
    return QString::number(numero).rightJustified(3, QChar('0'));
}

}  // namespace

// --- block C ---------------------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::Bloco_C() {
    Geral(QStringLiteral("Processando Bloco C"), 2);
    TBloco_C& c = fx_.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    int documentos = 0;
    if (o_.entradas || o_.saidas) {
        documentos += Bloco_C_NotasFiscais();
    }
    if (o_.saidasA1) {
        documentos += Bloco_C_NotasFiscaisA1();
    }
    if (o_.nfce) {
        documentos += Bloco_C_NFCe();
    }
    if (o_.cupomFiscal) {
        documentos += Bloco_C_ECF();
    }
    if (o_.cupomSat) {
        documentos += Bloco_C_SAT();
    }
    if (documentos == 0) {
        c.RegistroC001New()->IND_MOV = imSemDados;
    }
}

int TGeracaoEfdIcmsIpi::Bloco_C_NotasFiscais() {
    TBloco_C& c = fx_.Bloco_C();
    const QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                {QStringLiteral("DT_FINAL"), o_.dataFinal},
                                {QStringLiteral("PAR_NFENTRADA"), Flag(o_.entradas)},
                                {QStringLiteral("PAR_NFSAIDA"), Flag(o_.saidas)}};
    const QList<ParametroEfd> periodo{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                      {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    const int total = dm_.Contar(QStringLiteral("qrRegC100"), p);
    Query& q = dm_.Abrir(QStringLiteral("qrRegC100"), p);
    const Linha l(q);
    // The lines of the suppliers' notes and the analytic rows of the company's notes of the
    // whole period are read beside the notes, in the notes' order: each note takes the rows
    // at the head of the reading that carry its key. One reading of the period costs far
    // less than one procedure call per note. A supplier's note's C170 and C190 are both
    // made from its lines.
    Query* itens = o_.entradas ? &dm_.Abrir(QStringLiteral("qrRegC170Periodo"), periodo) : nullptr;
    std::optional<Linha> linhaItem;
    if (itens != nullptr) {
        linhaItem.emplace(*itens);
    }
    Query* analiticos =
        o_.saidas ? &dm_.Abrir(QStringLiteral("qrRegC190Periodo"), periodo) : nullptr;
    std::optional<Linha> linhaAnalitico;
    if (analiticos != nullptr) {
        linhaAnalitico.emplace(*analiticos);
    }
    // Items only with profiles A and B.
    const bool listarItens = o_.perfil != 2;

    // The texts of a line that the engine makes from its product, unit and ICMS situation,
    // asked once per distinct value (they are bounded by the products, not the documents).
    struct Textos {
        QString descricao, unidade, cst;
    };
    QHash<QString, Textos> textos;
    const auto textosDaLinha = [&](const Linha& li) -> const Textos& {
        const auto texto = [&](const char* campo) {
            return li.Nulo(campo) ? QStringLiteral("\x01") : li.S(campo);
        };
        const QString chave = texto("NFEI_IDPRODUTO") + QChar(0) + texto("NFEI_IDUNIDADE") +
                              QChar(0) + texto("NFEI_IDCSTA") + QChar(0) + texto("NFEI_IDCSTB");
        auto achado = textos.constFind(chave);
        if (achado == textos.cend()) {
            const auto valor = [&](const char* campo) { return li.Valor(campo); };
            Query& t = dm_.Abrir(QStringLiteral("qrTextosC170"),
                                 {{QStringLiteral("ID_PRODUTO"), valor("NFEI_IDPRODUTO")},
                                  {QStringLiteral("UNIDADE"), valor("NFEI_IDUNIDADE")},
                                  {QStringLiteral("CSTA"), valor("NFEI_IDCSTA")},
                                  {QStringLiteral("CSTB"), valor("NFEI_IDCSTB")}});
            const Linha lt(t);
            achado = textos.insert(chave, {lt.T("DESCR_COMPL"), lt.T("UNID"), lt.S("CST_ICMS")});
            t.Close();
        }
        return *achado;
    };
    // A CFOP as the engine's cast to a text of four characters writes it.
    const auto textoCfop = [](const Linha& li, int nota) {
        const QString cfop = li.S("NFEI_IDCFOP");
        if (cfop.size() > 4) {
            throw platform::base::EErro(
                QStringLiteral("O CFOP %1 de um item da nota de entrada %2 não é válido.")
                    .arg(cfop)
                    .arg(nota));
        }
        return cfop;
    };

    struct LinhaNota {
        int numero = 0;
        TRegistroC170 c170;
    };
    std::vector<LinhaNota> linhasNota;
    std::map<ChaveC190, SomaC190> analiticoNota;

    int documentos = 0;
    for (int n = 1; !q.Eof(); q.Next(), ++n) {
        Item(QStringLiteral("Nota Fiscal..."), total, n);
        TRegistroC100& r = *c.RegistroC100New();
        const QString operacao = l.T("IND_OPER");
        if (operacao == QLatin1String("0")) {
            r.IND_OPER = tpEntradaAquisicao;
            r.IND_EMIT = edTerceiros;
        } else if (operacao == QLatin1String("1")) {
            r.IND_OPER = tpSaidaPrestacao;
            r.IND_EMIT = edEmissaoPropria;
        }
        r.COD_MOD = l.T("COD_MOD");
        r.CHV_NFE = l.T("CHV_NFE");
        const bool regular = l.T("COD_SIT") == QLatin1String("00");
        const int serie = InteiroOuZero(l.T("IDSERIE"));
        if (!regular) {
            r.COD_SIT = sdCancelado;
        } else {
            r.COD_SIT = serie >= 890 && serie <= 899 ? sdRegimeEspecNEsp : sdRegular;
            r.COD_PART = l.T("COD_PART");
            r.VL_DOC = l.M("VL_DOC");
            r.VL_DESC = l.M("VL_DESC");
            r.VL_ABAT_NT = l.M("VL_ABAT_NT");
            r.VL_MERC = l.M("VL_MERC");
            r.VL_FRT = l.M("VL_FRT");
            r.VL_SEG = l.M("VL_SEG");
            r.VL_OUT_DA = l.M("VL_OUT_DA");
            r.VL_BC_ICMS = l.M("VL_BC_ICMS");
            r.VL_ICMS = l.M("VL_ICMS");
            r.VL_PIS = l.M("VL_PIS");
            r.VL_COFINS = l.M("VL_COFINS");
            r.VL_PIS_ST = l.M("VL_PIS_ST");
            r.VL_COFINS_ST = l.M("VL_COFINS_ST");
            r.IND_PGTO = tpOutros;
            r.IND_FRT = tfSemCobrancaFrete;
            if (o_.aproveitarIcmsSt) {
                r.VL_BC_ICMS_ST = l.M("VL_BC_ICMS_ST");
                r.VL_ICMS_ST = l.M("VL_ICMS_ST");
            }
            if (o_.aproveitarIpi) {
                r.VL_IPI = l.M("VL_IPI");
            }
        }
        r.SER = Serie(serie);
        r.NUM_DOC = l.T("NUM_DOC");
        r.DT_DOC = l.D("DT_DOC");
        r.DT_E_S = l.D("DT_E_S");
        const int id = l.I("ID");
        const int op = Inteiro(l.S("IND_OPER"));
        if (itens != nullptr && operacao == QLatin1String("0")) {
            // The note's lines, in item order, as C170 lists them; their sums by CST, CFOP
            // and rate are its C190, each line's value in two decimals as SP_SPED_FISCAL_REG_C190
            // gives it.
            Query& i = *itens;
            const Linha& li = *linhaItem;
            const bool listar = listarItens && regular && l.T("IND_EMIT") == QLatin1String("1");
            linhasNota.clear();
            analiticoNota.clear();
            for (int k = 1; !i.Eof() && li.I("ID_NF") == id; i.Next(), ++k) {
                const Textos& t = textosDaLinha(li);
                const Currency total = li.M("NFEI_VLRTOTAL");
                const Currency desconto = li.M("NFEI_VLRDESCONTO");
                const Currency baseIcms = li.M("NFEI_ICMS_VBC");
                if (regular) {
                    ChaveC190 chave{t.cst, li.Nulo("NFEI_IDCFOP"), textoCfop(li, id),
                                    li.Nulo("NFEI_VLRALIQUOTA"), Duas(li.M("NFEI_VLRALIQUOTA"))};
                    SomaC190& soma = analiticoNota[chave];
                    if (!li.Nulo("NFEI_VLRTOTAL") && !li.Nulo("NFEI_VLRDESCONTO") &&
                        !li.Nulo("NFEI_VLRICMSST") && !li.Nulo("NFEI_VLRIPI")) {
                        soma.opr +=
                            Duas(total - desconto + li.M("NFEI_VLRICMSST") + li.M("NFEI_VLRIPI"));
                    }
                    soma.bc += Duas(baseIcms);
                    soma.icms += Duas(li.M("NFEI_ICMS_VICMS"));
                    soma.bcSt += Duas(li.M("NFEI_VLRBASEICMSST"));
                    soma.icmsSt += Duas(li.M("NFEI_VLRICMSST"));
                    const Currency base =
                        li.Nulo("NFEI_BASEICMS") ? Currency::FromInt(100) : li.M("NFEI_BASEICMS");
                    if (base < Currency::FromInt(100) && !li.Nulo("NFEI_ICMS_VBC") &&
                        baseIcms > Currency() && !li.Nulo("NFEI_VLRTOTAL") &&
                        !li.Nulo("NFEI_VLRDESCONTO")) {
                        soma.redBc += Duas(total - desconto - baseIcms);
                    }
                    soma.ipi += Duas(li.M("NFEI_VLRIPI"));
                }
                if (listar) {
                    Item(QStringLiteral("Itens da NF..."), 0, k);
                    LinhaNota& ln = linhasNota.emplace_back();
                    ln.numero = li.I("NFEI_IDNFENTRADAITEM");
                    TRegistroC170& it = ln.c170;
                    it.NUM_ITEM = li.S("NFEI_IDNFENTRADAITEM");
                    it.COD_ITEM = li.S("NFEI_IDPRODUTO");
                    it.DESCR_COMPL = t.descricao;
                    it.QTD = li.F("NFEI_QUANTDIGITADA");
                    it.UNID = t.unidade;
                    it.VL_ITEM = Duas(total);
                    it.VL_DESC = Duas(desconto);
                    it.IND_MOV = mfSim;
                    it.CST_ICMS = t.cst;
                    it.CFOP = textoCfop(li, id);
                    it.COD_NAT.clear();
                    it.VL_BC_ICMS = Duas(baseIcms);
                    it.ALIQ_ICMS = Duas(li.M("NFEI_VLRALIQUOTA"));
                    it.VL_ICMS = Duas(li.M("NFEI_ICMS_VICMS"));
                    if (o_.aproveitarIcmsSt) {
                        it.VL_BC_ICMS_ST = Duas(li.M("NFEI_VLRBASEICMSST"));
                        it.ALIQ_ST = Duas(li.M("NFEI_ICMSST_PICMSST"));
                        it.VL_ICMS_ST = Duas(li.M("NFEI_VLRICMSST"));
                    }
                    it.IND_APUR = iaMensal;
                    it.CST_IPI.clear();
                    it.COD_ENQ.clear();
                    if (o_.aproveitarIpi) {
                        it.VL_BC_IPI = Currency();
                        it.ALIQ_IPI = Currency();
                        it.VL_IPI = Duas(li.M("NFEI_VLRIPI"));
                    }
                    it.CST_PIS = AparaBrancos(li.S("NFEI_PIS_CST"));
                    it.VL_BC_PIS = Duas(li.M("NFEI_PIS_BC"));
                    it.ALIQ_PIS_PERC = li.M("NFEI_PIS_ALIQUOTA");
                    it.QUANT_BC_PIS = 0;
                    it.ALIQ_PIS_R = 0;
                    it.VL_PIS = Duas(li.M("NFEI_PIS_VALOR"));
                    it.CST_COFINS = AparaBrancos(li.S("NFEI_COFINS_CST"));
                    it.VL_BC_COFINS = Duas(li.M("NFEI_COFINS_BC"));
                    it.ALIQ_COFINS_PERC = li.M("NFEI_COFINS_ALIQUOTA");
                    it.QUANT_BC_COFINS = 0;
                    it.ALIQ_COFINS_R = 0;
                    it.VL_COFINS = Duas(li.M("NFEI_COFINS_VALOR"));
                    it.COD_CTA.clear();
                }
            }
            std::sort(linhasNota.begin(), linhasNota.end(),
                      [](const LinhaNota& a, const LinhaNota& b) { return a.numero < b.numero; });
            for (LinhaNota& ln : linhasNota) {
                *c.RegistroC170New() = std::move(ln.c170);
            }
            for (const auto& [chave, soma] : analiticoNota) {
                TRegistroC190& r190 = *c.RegistroC190New();
                r190.CST_ICMS = chave.cst;
                r190.CFOP = chave.cfop;
                r190.ALIQ_ICMS = chave.aliquota;
                r190.VL_OPR = soma.opr;
                r190.VL_BC_ICMS = soma.bc;
                r190.VL_ICMS = soma.icms;
                r190.VL_RED_BC = soma.redBc;
                r190.COD_OBS.clear();
                if (o_.aproveitarIcmsSt) {
                    r190.VL_BC_ICMS_ST = soma.bcSt;
                    r190.VL_ICMS_ST = soma.icmsSt;
                }
                if (o_.aproveitarIpi) {
                    r190.VL_IPI = soma.ipi;
                }
            }
        } else if (analiticos != nullptr && (op == 1 || op == 2)) {
            // The company's notes: the analytic rows by series and number.
            Query& a = *analiticos;
            const Linha& la = *linhaAnalitico;
            const auto daNota = [&] {
                return !a.Eof() && la.T("IND_OPER") == operacao && la.I("ID_NF") == id &&
                       la.I("SERIE") == serie;
            };
            for (; daNota(); a.Next()) {
                if (regular) {
                    TRegistroC190& r190 = *c.RegistroC190New();
                    r190.CST_ICMS = la.S("CST_ICMS");
                    r190.CFOP = la.S("CFOP");
                    r190.ALIQ_ICMS = la.M("ALIQ_ICMS");
                    r190.VL_OPR = la.M("VL_OPR");
                    r190.VL_BC_ICMS = la.M("VL_BC_ICMS");
                    r190.VL_ICMS = la.M("VL_ICMS");
                    r190.VL_RED_BC = la.M("VL_RED_BC");
                    r190.COD_OBS.clear();
                    if (o_.aproveitarIcmsSt) {
                        r190.VL_BC_ICMS_ST = la.M("VL_BC_ICMS_ST");
                        r190.VL_ICMS_ST = la.M("VL_ICMS_ST");
                    }
                    if (o_.aproveitarIpi) {
                        r190.VL_IPI = la.M("VL_IPI");
                    }
                }
            }
        }
        Passada(documentos);
    }
    q.Close();
    if (itens != nullptr) {
        itens->Close();
    }
    if (analiticos != nullptr) {
        analiticos->Close();
    }
    return documentos;
}

int TGeracaoEfdIcmsIpi::Bloco_C_NotasFiscaisA1() {
    // The "Saidas A1" notes: no table of this database holds them, so their procedure is
    // not opened and the group adds no document.
    return 0;
}

int TGeracaoEfdIcmsIpi::Bloco_C_NFCe() {
    TBloco_C& c = fx_.Bloco_C();
    const QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    int total = 0;
    QVariant idMinimo, idMaximo;
    {
        Query& q = dm_.Abrir(QStringLiteral("qryNFCePeriodo"), p);
        total = q.Eof() ? 0 : q.Fields(0).AsInteger();
        idMinimo = q.Fields(1).Value();
        idMaximo = q.Fields(2).Value();
        q.Close();
    }
    if (total == 0) {
        return 0;
    }
    QList<ParametroEfd> faixa = p;
    faixa << ParametroEfd{QStringLiteral("ID_MIN"), idMinimo}
          << ParametroEfd{QStringLiteral("ID_MAX"), idMaximo};
    // The coupons as SP_SPED_FISCAL_REG_C100_NFCE lists them, by id, and beside them the
    // lines of the regular ones in the same order: each coupon takes the lines at the head of
    // the reading that carry its id. A coupon's totals (C100) and its sums by CST, CFOP and
    // rate (C190) are made from its lines as SP_SPED_FISCAL_ITENS_CUPOM computes them, in one
    // reading of the period instead of a procedure call per coupon and an engine sort.
    Query& q = dm_.Abrir(QStringLiteral("qryRegC100_NFCEPeriodo"), faixa);
    const Linha l(q);
    Query& a = dm_.Abrir(QStringLiteral("qryItensNFCePeriodo"), faixa);
    const Linha la(a);

    // What a line takes from its product, asked once per product.
    struct Produto {
        QString cst;
        Currency aliquota;
        bool tributado = false;
        Currency base;
    };
    QHash<qint64, Produto> produtos;
    const qint64 semProduto = std::numeric_limits<qint64>::min();
    const auto produtoDaLinha = [&]() -> const Produto& {
        const bool nulo = la.Nulo("CFI_IDPRODUTO");
        const qint64 id = nulo ? semProduto : la.Campo("CFI_IDPRODUTO").AsLargeInt();
        auto achado = produtos.constFind(id);
        if (achado == produtos.cend()) {
            Query& pr = dm_.Abrir(QStringLiteral("qryProdutoNFCe"),
                                  {{QStringLiteral("ID_PRODUTO"),
                                    nulo ? QVariant() : QVariant(static_cast<qint64>(id))}});
            const Linha lp(pr);
            achado =
                produtos.insert(id, {lp.S("CST_ICMS"), lp.M("ALIQ_ICMS"),
                                     lp.T("TRIBUTADO") == QLatin1String("S"), lp.M("BASE_PERC")});
            pr.Close();
        }
        return *achado;
    };

    std::map<ChaveC190, SomaC190> analitico;
    int documentos = 0;
    for (int n = 1; !q.Eof(); q.Next(), ++n) {
        Item(QStringLiteral("NFCe..."), total, n);
        TRegistroC100& r = *c.RegistroC100New();
        r.IND_OPER = tpSaidaPrestacao;
        r.IND_EMIT = edEmissaoPropria;
        r.COD_MOD = QStringLiteral("65");
        r.CHV_NFE = l.T("CHV_NFCE");
        r.NUM_DOC = l.T("NUM_DOC");
        r.SER = Serie(Inteiro(l.S("SER_NFCE")));
        const bool regular = l.T("COD_SIT") == QLatin1String("00");
        if (!regular) {
            r.COD_SIT = sdCancelado;
        } else {
            r.COD_SIT = sdRegular;
            r.IND_PGTO = tpOutros;
            r.IND_FRT = tfSemCobrancaFrete;
            r.DT_DOC = l.D("DT_DOC");
            r.DT_E_S = r.DT_DOC;
            // The coupon's totals: a null line value makes its total null (0 in the file),
            // as the procedure's running sums do; the analytic sums skip it.
            ValorNulo doc, desconto, mercadoria, baseIcms, icms;
            const auto somar = [](ValorNulo& total, const ValorNulo& v) {
                total.nulo = total.nulo || v.nulo;
                if (!total.nulo) {
                    total.valor += v.valor;
                }
            };
            analitico.clear();
            Currency icmsLinhas;
            const int id = l.I("ID_CPFISCAL");
            for (; !a.Eof() && la.I("ID_CPFISCAL") == id; a.Next()) {
                const Produto& pr = produtoDaLinha();
                const auto doisDigitos = [&](std::initializer_list<const char*> campos) {
                    Currency soma;
                    for (const char* campo : campos) {
                        soma += la.M(campo);
                    }
                    return Duas(soma);
                };
                ValorNulo merc{Duas(la.M("CFI_VLRTOTAL")), la.Nulo("CFI_VLRTOTAL")};
                const ValorNulo desc{doisDigitos({"CFI_VLRDESCONTO", "CFI_VLRDESCONTO_RATEIO"})};
                const ValorNulo acr{doisDigitos({"CFI_VLRACRESCIMO", "CFI_VLRACRESCIMO_RATEIO"})};
                ValorNulo opr{merc.valor - desc.valor + acr.valor, merc.nulo};
                // The base: the value times the base share (six decimals, truncated) over
                // 100; the ICMS: the base times the rate (four decimals, truncated) over 100.
                ValorNulo bc;
                if (pr.tributado) {
                    bc.nulo = opr.nulo;
                    if (!bc.nulo) {
                        const std::int64_t seis =
                            DivideTowardZero((opr.valor.Raw() / 100) * pr.base.Raw(), 100);
                        bc.valor = Currency::FromRaw(DivideHalfAwayFromZero(seis, 10000) * 100);
                    }
                }
                ValorNulo vi{Currency(), bc.nulo};
                if (!vi.nulo) {
                    const std::int64_t quatro =
                        DivideTowardZero((bc.valor.Raw() / 100) * (pr.aliquota.Raw() / 100), 100);
                    vi.valor = Currency::FromRaw(DivideHalfAwayFromZero(quatro, 100) * 100);
                }
                somar(doc, opr);
                somar(desconto, desc);
                somar(mercadoria, merc);
                somar(baseIcms, bc);
                somar(icms, vi);
                icmsLinhas += vi.nulo ? Currency() : vi.valor;
                const QString cfop = la.Nulo("CFOP") ? QStringLiteral("5102") : la.S("CFOP");
                SomaC190& soma = analitico[ChaveC190{pr.cst, false, cfop, false, pr.aliquota}];
                soma.opr += opr.nulo ? Currency() : opr.valor;
                soma.bc += bc.nulo ? Currency() : bc.valor;
                soma.icms += vi.nulo ? Currency() : vi.valor;
                if (!bc.nulo && !opr.nulo && bc.valor > Currency() && bc.valor < opr.valor) {
                    soma.redBc += opr.valor - bc.valor;
                }
            }
            // The assessment's debits (E110) count the coupons marked not cancelled.
            if (l.Nulo("CUF_CANCELADO") || l.S("CUF_CANCELADO") == QLatin1String("N")) {
                debitosNFCe_ += icmsLinhas;
            }
            r.VL_DOC = doc.nulo ? Currency() : doc.valor;
            r.VL_DESC = desconto.nulo ? Currency() : desconto.valor;
            r.VL_MERC = mercadoria.nulo ? Currency() : mercadoria.valor;
            r.VL_BC_ICMS = baseIcms.nulo ? Currency() : baseIcms.valor;
            r.VL_ICMS = icms.nulo ? Currency() : icms.valor;
            for (const auto& [chave, soma] : analitico) {
                TRegistroC190& r190 = *c.RegistroC190New();
                r190.CST_ICMS = chave.cst;
                r190.CFOP = chave.cfop;
                r190.ALIQ_ICMS = chave.aliquota;
                r190.VL_OPR = soma.opr;
                r190.VL_BC_ICMS = soma.bc;
                r190.VL_ICMS = soma.icms;
                r190.VL_BC_ICMS_ST = Currency();
                r190.VL_ICMS_ST = Currency();
                r190.VL_RED_BC = soma.redBc;
                r190.VL_IPI = Currency();
                r190.COD_OBS.clear();
            }
        }
        Passada(documentos);
    }
    q.Close();
    a.Close();
    return documentos;
}

}  // namespace tools::efdicmsipi
