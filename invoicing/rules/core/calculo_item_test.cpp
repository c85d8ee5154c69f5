#include "invoicing/rules/core/calculo_item.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "invoicing/rules/core/arredondar.h"
#include "invoicing/rules/core/calculo_item_nfsaida.h"

namespace invoicing {
namespace {

Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

TEST(Arredondar, AbntWithTheTieTolerance) {
    struct Caso {
        int casas;
        double valor, esperado;
    };
    const Caso casos[] = {
        {2, 2.675, 2.68},        // tie, last kept digit odd
        {2, 2.665, 2.66},        // tie, even, nothing beyond
        {2, 2.6651, 2.67},       // digits beyond the "50"
        {2, -2.675, -2.68},      // the sign is kept
        {2, 2.665000001, 2.66},  // beyond the "50" but within the tolerance
        {2, 2.66500002, 2.67},   // beyond the tolerance
        {2, 0.005, 0.00},        // tie to the even cent
        {2, 0.015, 0.02},        //
        {2, 0.006, 0.01},        //
        {2, 1.005, 1.00},        // binary 1.00499999...: noise removed, a tie, even
        {2, 71.11, 71.11},       //
        {2, 0.1 + 0.2, 0.3},     // representation noise
        {0, 2.5, 2},             //
        {0, 3.5, 4},             //
        {4, 1.23455, 1.2346},    // odd tie at four decimals
        {2, 1234567.125, 1234567.12},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(Arredondar(c.casas, c.valor), c.esperado) << c.valor << " to " << c.casas;
}

TEST(CalculoItem, FreeFunctions) {
    const TArredondar r = FuncaoArredondar();
    EXPECT_DOUBLE_EQ(PercentualDe(r, 100, 1.65), 1.65);
    EXPECT_DOUBLE_EQ(PercentualDe(r, 82, 1.65), 1.35);

    // The percentage applies to the total only; a percentage of 0 gives no base.
    const TBasesItem b = CalcularBasesItem({100, 10, 0, 0, 61.11L, 0, 100, 50}, r);
    EXPECT_DOUBLE_EQ(b.Total, 100);
    EXPECT_DOUBLE_EQ(b.BaseICMS, 71.11);
    EXPECT_DOUBLE_EQ(b.BaseIPI, 0);
    EXPECT_DOUBLE_EQ(b.BasePIS, 110);
    EXPECT_DOUBLE_EQ(b.BaseCOFINS, 60);

    EXPECT_DOUBLE_EQ(static_cast<double>(CalcularICMSDesonerado(r, 100, 0, 0, 0, 18, 18)), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(CalcularICMSDesonerado(r, 100, 10, 0, 0, 18, 0)), 19.8);
    EXPECT_DOUBLE_EQ(static_cast<double>(CalcularICMSDesonerado(r, 100, 0, 0, 0, 12, 7)), 5);

    const TValoresItemQuantidade q = CalcularValoresItemQuantidade(r, 0, 10, 15, 1.5, 2);
    EXPECT_DOUBLE_EQ(q.Valor, 15);  // quantity 0: the line total
    EXPECT_DOUBLE_EQ(q.Segundo, 0);
    const TValoresItemQuantidade p = CalcularValoresItemQuantidade(r, 3, 3.335, 10, 0.125, 1);
    EXPECT_DOUBLE_EQ(p.Valor, 10);      // 10.005: a tie to the even cent
    EXPECT_DOUBLE_EQ(p.Segundo, 0.38);  // 0.375
    EXPECT_DOUBLE_EQ(p.Terceiro, 3);
}

TEST(CalculoItem, SubstitutionCases) {
    const TArredondar r = FuncaoArredondar();
    struct Caso {
        const char* nome;
        double total, baseICMS, ipi, aliqICMS, pBaseST, aliqST, mva, adicionado;
        bool proprio, contribuinte, somaIPI;
        double baseST, valorST;
    };
    const Caso casos[] = {
        {"base % 0", 100, 100, 0, 18, 0, 18, 40, 0, true, false, false, 0, 0},
        {"MVA", 100, 100, 0, 18, 100, 18, 40, 0, true, false, false, 140, 7.2},
        {"added %", 100, 100, 0, 18, 100, 18, 40, 10, true, false, false, 150, 9},
        {"no own ICMS", 100, 100, 0, 18, 100, 18, 40, 0, false, false, false, 140, 25.2},
        // A contributor whose CFOP adds the IPI to the ICMS base: the IPI counts once.
        {"IPI once", 100, 110, 10, 18, 100, 18, 40, 0, true, true, true, 154, 7.92},
        {"IPI, other", 100, 100, 10, 18, 100, 18, 40, 0, true, false, false, 154, 9.72},
        // No ST rate: no substitution at all, not the own ICMS as a negative ST.
        {"rate 0", 100, 100, 0, 18, 100, 0, 0, 0, true, false, false, 0, 0},
        {"rate 0, MVA", 100, 100, 0, 12, 100, 0, 40, 0, true, false, false, 0, 0},
        // The own ICMS above the ST due: nothing due, never negative.
        {"own above", 100, 100, 0, 18, 100, 12, 0, 0, true, false, false, 100, 0},
        {"own equal", 100, 100, 0, 18, 100, 18, 0, 0, true, false, false, 100, 0},
    };
    for (const Caso& c : casos) {
        TEntradaICMSST e;
        e.Total = c.total;
        e.BaseICMS = c.baseICMS;
        e.ValorIPI = c.ipi;
        e.AliquotaICMS = c.aliqICMS;
        e.PercentualBaseST = c.pBaseST;
        e.AliquotaST = c.aliqST;
        e.PercentualMVA = c.mva;
        e.PercentualAdicionado = c.adicionado;
        e.CalculaICMSProprio = c.proprio;
        e.Contribuinte = c.contribuinte;
        e.CFOPSomaIPI = c.somaIPI;
        const TResultadoICMSST st = CalcularICMSST(e, r);
        EXPECT_DOUBLE_EQ(st.BaseST, c.baseST) << c.nome;
        EXPECT_DOUBLE_EQ(st.ValorST, c.valorST) << c.nome;
    }
}

TEST(CalculoItem, InterstateRatesByOriginAndStates) {
    // The national rule for each pair: 7 % from the South and Southeast (but ES) to the
    // North, Northeast, Centre-West and ES; 12 % otherwise.
    struct Par {
        const char *de, *para;
        double nacional;
    };
    const Par pares[] = {
        {"SP", "BA", 7},  {"SP", "AP", 7},  {"rs", "ap", 7},  {" MG ", "AP", 7}, {"PR", "ES", 7},
        {"RJ", "AM", 7},  {"SC", "DF", 7},  {"SP", "RJ", 12}, {"ES", "SP", 12},  {"ES", "AP", 12},
        {"AP", "SP", 12}, {"BA", "PE", 12}, {"MG", "PR", 12}, {"SP", "SP", 12},
    };
    // Senate Resolution 13/2012: 4 % for origins 1, 2, 3 and 8 whatever the states; origins
    // 6 and 7 (CAMEX list) and the national ones follow the pair's rule.
    struct Origem {
        const char* origem;
        bool quatro;
    };
    const Origem origens[] = {{"0", false}, {"1", true},  {"2", true},  {"3", true}, {"4", false},
                              {"5", false}, {"6", false}, {"7", false}, {"8", true}};
    for (const Origem& o : origens)
        for (const Par& p : pares)
            EXPECT_EQ(AliquotaInterestadual(o.origem, p.de, p.para), o.quatro ? 4 : p.nacional)
                << o.origem << " " << p.de << "->" << p.para;
    EXPECT_EQ(AliquotaInterestadual(" 3 ", "SP", "RJ"), 4);

    // From SP, every one of the 27 states: the 21 of the 7 % rule, 12 % to the rest.
    const QStringList sete = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT",
                              "MS", "PA", "PB", "PE", "PI", "RN", "RO", "RR", "SE", "TO"};
    const QStringList doze = {"MG", "PR", "RJ", "RS", "SC", "SP"};
    for (const QString& uf : sete)
        EXPECT_EQ(AliquotaInterestadual("0", "SP", uf), 7) << uf.toStdString();
    for (const QString& uf : doze)
        EXPECT_EQ(AliquotaInterestadual("0", "SP", uf), 12) << uf.toStdString();

    EXPECT_EQ(PercentualPartilhaDestino(), 100);
    for (double a : {0.0, 4.0, 7.0, 12.0})
        EXPECT_TRUE(AliquotaInterestadualValida(a)) << a;
    for (double a : {-4.0, 1.0, 4.5, 17.0, 18.0})
        EXPECT_FALSE(AliquotaInterestadualValida(a)) << a;
}

// ---- the calculation over an item row ----

class CalculoItemNFSaida : public ::testing::Test {
protected:
    CalculoItemNFSaida() {
        item_.NFSI_VLRTOTAL = M("100");
        item_.NFSI_BASEICMS = M("100");
        item_.NFSI_VLRALIQUOTA = M("18");
        item_.NFSI_IDCFOP = "5102";
        item_.NFSI_IDCSTB = "00";
        contexto_.PartilhaVisivel = contexto_.IIVisivel = contexto_.IPIDevolvidoVisivel = true;
    }
    TCalculoItemNFSaida Calculo() {
        TServicosCalculoItem s;
        s.CFOPTributaIPI = [this](const QString& cfop) {
            ++consultasCFOP_;
            if (cfop == QLatin1String("9999"))
                throw std::runtime_error("CFOPTributaIPI: CFOP não cadastrado \"9999\".");
            return cfopSomaIPI_;
        };
        s.CalcularPreviaRTCItem = [this](const TItemNFSaidaCalculo&, const QDate& d) {
            ++previas_;
            dataPrevia_ = d;
            return TValoresRTCItem{M("100"), M("0.1"), M("0"),  M("0.9"),
                                   M("0.1"), M("0"),   M("0.9")};
        };
        s.AtualizarResultadoMono = [this] { ++mono_; };
        s.Hoje = [this] { return hoje_; };
        return TCalculoItemNFSaida(contexto_, s);
    }
    void Calcular(bool forcarRTC = false) { Calculo().AplicarCalculo(item_, forcarRTC); }

    TItemNFSaidaCalculo item_;
    TContextoCalculoItem contexto_;
    bool cfopSomaIPI_ = false;
    int consultasCFOP_ = 0, previas_ = 0, mono_ = 0;
    QDate dataPrevia_;
    QDate hoje_ = QDate(2026, 3, 10);
};

TEST_F(CalculoItemNFSaida, OwnICMSByRegimeAndCSOSN) {
    Calcular();
    EXPECT_EQ(item_.NFSI_VLRBASEICMS, M("100"));
    EXPECT_EQ(item_.NFSI_VLRICMS, M("18"));

    // Simples Nacional: CSOSN 102 clears, CSOSN 900 keeps what was typed; the credit.
    contexto_.SimplesNacional = true;
    item_.NFSI_SN_ALIQCREDITO = M("2.5");
    item_.NFSI_VLRBASEICMS = M("50");
    item_.NFSI_VLRICMS = M("9");
    item_.NFSI_SN_CSOSN = "900";
    Calcular();
    EXPECT_EQ(item_.NFSI_VLRBASEICMS, M("50"));
    EXPECT_EQ(item_.NFSI_VLRICMS, M("9"));
    EXPECT_EQ(item_.NFSI_SN_VLRCREDITO, M("2.5"));
    item_.NFSI_SN_CSOSN = "102";
    Calcular();
    EXPECT_EQ(item_.NFSI_VLRBASEICMS, Currency());
    EXPECT_EQ(item_.NFSI_VLRICMS, Currency());
    contexto_.MEI = true;
    Calcular();
    EXPECT_EQ(item_.NFSI_SN_VLRCREDITO, Currency());

    // Normal regime with a base % of 0 keeps the typed values too.
    contexto_ = TContextoCalculoItem();
    item_.NFSI_BASEICMS = Currency();
    item_.NFSI_VLRBASEICMS = M("40");
    item_.NFSI_VLRICMS = M("7.2");
    Calcular();
    EXPECT_EQ(item_.NFSI_VLRBASEICMS, M("40"));
    EXPECT_EQ(item_.NFSI_VLRICMS, M("7.2"));
}

TEST_F(CalculoItemNFSaida, IPIByCSTAndRateZero) {
    item_.NFSI_IPI_BASE = M("100");
    item_.NFSI_FRETE = M("10");
    struct Caso {
        const char* cst;
        const char* aliquota;
        bool simples;
        const char *base, *valor;
    };
    const Caso casos[] = {
        {"50", "10", false, "110", "11"},
        {"99", "10", false, "110", "11"},
        {"00", "10", false, "110", "11"},
        {"49", "5", false, "110", "5.5"},
        {"52", "10", false, "0", "0"},
        {"50", "10", true, "0", "0"},
        {"", "10", false, "0", "0"},
        {"5x", "10", false, "0", "0"},
        // A rate of 0 leaves the previous values.
        {"50", "0", false, "33", "3.3"},
    };
    for (const Caso& c : casos) {
        item_.IPI_CST = c.cst;
        item_.NFSI_IPI_ALIQUOTA = M(c.aliquota);
        item_.NFSI_IPI_VLRBASE = M("33");
        item_.NFSI_IPI_VLRIMPOSTO = M("3.3");
        contexto_.SimplesNacional = c.simples;
        Calcular();
        EXPECT_EQ(item_.NFSI_IPI_VLRBASE, M(c.base)) << c.cst << " " << c.aliquota;
        EXPECT_EQ(item_.NFSI_IPI_VLRIMPOSTO, M(c.valor)) << c.cst << " " << c.aliquota;
    }
}

TEST_F(CalculoItemNFSaida, IPIInTheICMSBaseForAContributorOnly) {
    item_.NFSI_IPI_BASE = M("100");
    item_.NFSI_IPI_ALIQUOTA = M("10");
    item_.IPI_CST = "50";
    cfopSomaIPI_ = true;
    Calcular();
    EXPECT_EQ(item_.NFSI_VLRBASEICMS, M("100"));  // not a contributor
    contexto_.ContribuinteICMS = true;
    item_.NFSI_ST_BASECALC = M("100");
    item_.NFSI_ST_ALIQUOTA = M("18");
    item_.NFSI_ST_PCMVA = M("40");
    Calcular();
    EXPECT_EQ(item_.NFSI_VLRBASEICMS, M("110"));
    EXPECT_EQ(item_.NFSI_VLRICMS, M("19.8"));
    // The IPI counts once in the substitution sum: (100 + 10) × 1.4.
    EXPECT_EQ(item_.NFSI_ST_VLRBASEICMS, M("154"));
    EXPECT_EQ(item_.NFSI_ST_VLRICMS, M("7.92"));
    // Base % 0 clears the substitution.
    item_.NFSI_ST_BASECALC = Currency();
    Calcular();
    EXPECT_EQ(item_.NFSI_ST_VLRBASEICMS, Currency());
    EXPECT_EQ(item_.NFSI_ST_VLRICMS, Currency());
}

TEST_F(CalculoItemNFSaida, PisCofinsAndDesoneration) {
    item_.NFSI_PIS_BASE = item_.NFSI_COFINS_BASE = M("100");
    item_.NFSI_PIS_ALIQUOTA = M("1.65");
    item_.NFSI_COFINS_ALIQUOTA = M("7.6");
    item_.PIS_CST = "01";
    item_.COFINS_CST = "50";
    Calcular();
    EXPECT_EQ(item_.NFSI_PIS_VLRBASE, M("100"));
    EXPECT_EQ(item_.NFSI_PIS_VLRIMPOSTO, M("1.65"));
    EXPECT_EQ(item_.NFSI_COFINS_VLRIMPOSTO, M("7.6"));
    EXPECT_EQ(item_.NFSI_VICMSDESON, Currency());  // the company does not calculate it

    // The ICMS deducted from the bases; the desonerated ICMS: 18 % of 100 less the ICMS.
    contexto_.AbateICMSDaBCPisCofins = true;
    contexto_.CalcularICMSDesonerado = true;
    Calcular();
    EXPECT_EQ(item_.NFSI_PIS_VLRBASE, M("82"));
    EXPECT_EQ(item_.NFSI_PIS_VLRIMPOSTO, M("1.35"));
    EXPECT_EQ(item_.NFSI_COFINS_VLRIMPOSTO, M("6.23"));
    EXPECT_EQ(item_.NFSI_VICMSDESON, Currency());
    item_.NFSI_BASEICMS = Currency();
    item_.NFSI_VLRICMS = Currency();
    Calcular();
    EXPECT_EQ(item_.NFSI_VICMSDESON, M("18"));

    // CST 07 clears; a rate of 0 leaves the fields.
    item_.PIS_CST = "07";
    item_.COFINS_CST = "01";
    item_.NFSI_COFINS_ALIQUOTA = Currency();
    item_.NFSI_COFINS_VLRBASE = M("5");
    Calcular();
    EXPECT_EQ(item_.NFSI_PIS_VLRBASE, Currency());
    EXPECT_EQ(item_.NFSI_PIS_VLRIMPOSTO, Currency());
    EXPECT_EQ(item_.NFSI_COFINS_VLRBASE, M("5"));
}

// A CST 60 sale to a non-contributor in another state shares on the item total; the sender's
// share exists only before 2019, by the computer's clock.
TEST_F(CalculoItemNFSaida, InterstateSharingByTheClockYear) {
    item_.NFSI_BASEICMS = Currency();
    item_.NFSI_IDCSTB = "60";
    item_.NFSI_P_ICMS_INTER_PART = M("80");
    item_.NFSI_P_ICMS_UF_DEST = M("18");
    item_.NFSI_P_ICMS_INTER = M("12");
    item_.NFSI_P_FCP_UF_DEST = M("2");
    hoje_ = QDate(2018, 12, 31);
    Calcular();
    EXPECT_EQ(item_.NFSI_V_BC_UF_DEST, M("100"));
    EXPECT_EQ(item_.NFSI_V_ICMS_UF_DEST, M("4.8"));
    EXPECT_EQ(item_.NFSI_V_ICMS_UF_REMET, M("1.2"));
    EXPECT_EQ(item_.NFSI_V_FCP_UF_DEST, M("2"));
    hoje_ = QDate(2019, 1, 1);
    Calcular();
    EXPECT_EQ(item_.NFSI_V_ICMS_UF_DEST, M("4.8"));
    EXPECT_EQ(item_.NFSI_V_ICMS_UF_REMET, Currency());

    // A contributor with no ICMS base: no sharing is computed.
    contexto_.ContribuinteICMS = true;
    item_.NFSI_V_ICMS_UF_DEST = M("1");
    Calcular();
    EXPECT_EQ(item_.NFSI_V_ICMS_UF_DEST, M("1"));

    // The tab hidden clears the sharing fields.
    contexto_.PartilhaVisivel = false;
    Calcular();
    EXPECT_EQ(item_.NFSI_V_ICMS_UF_DEST, Currency());
    EXPECT_EQ(item_.NFSI_P_ICMS_INTER_PART, Currency());
}

TEST_F(CalculoItemNFSaida, CIDE) {
    item_.NFSI_COMB_CIDE_ALIQUOTA = M("10");
    Calcular();
    EXPECT_EQ(item_.NFSI_COMB_CIDE_BC, M("100"));  // the ICMS base
    EXPECT_EQ(item_.NFSI_COMB_CIDE_IMPOSTO, M("10"));
    item_.NFSI_COMB_CIDE_BC = M("55.55");
    Calcular();
    EXPECT_EQ(item_.NFSI_COMB_CIDE_IMPOSTO, M("5.56"));  // 5.555: tie, odd
}

TEST_F(CalculoItemNFSaida, PreviewMonophasicAndTotalZero) {
    Calcular();
    EXPECT_EQ(previas_, 0);  // no classification
    EXPECT_EQ(mono_, 1);
    item_.CCLASSTRIB = "000001";
    contexto_.DataEmissao = QDate(2026, 2, 1);
    Calcular();
    EXPECT_EQ(previas_, 1);
    EXPECT_EQ(dataPrevia_, QDate(2026, 2, 1));
    EXPECT_EQ(item_.VL_CBS, M("0.9"));
    item_.CCLASSTRIB = "  ";
    Calcular(true);  // forced when the item is saved
    EXPECT_EQ(previas_, 2);

    // A total of 0 clears the hidden tabs and nothing else: no credit, no lookup, no refresh.
    contexto_.SimplesNacional = true;
    contexto_.IIVisivel = false;
    item_.NFSI_SN_ALIQCREDITO = M("2");
    item_.NFSI_SN_VLRCREDITO = M("7");
    item_.NFSI_II_VLIMPOSTO = M("3");
    item_.NFSI_VLRTOTAL = M("0.004");
    mono_ = consultasCFOP_ = 0;
    Calcular();
    EXPECT_EQ(item_.NFSI_II_VLIMPOSTO, Currency());
    EXPECT_EQ(item_.NFSI_SN_VLRCREDITO, M("7"));
    EXPECT_EQ(consultasCFOP_, 0);
    EXPECT_EQ(mono_, 0);

    // A row not being edited only refreshes the monophasic result.
    contexto_.EmEdicao = false;
    item_.NFSI_VLRTOTAL = M("100");
    Calcular();
    EXPECT_EQ(consultasCFOP_, 0);
    EXPECT_EQ(mono_, 1);
}

// An unregistered CFOP stops the run with the earlier steps written; the guard is cleared.
TEST_F(CalculoItemNFSaida, RecalcularGuardsReentryAndSurvivesErrors) {
    item_.NFSI_IDCFOP = "9999";
    contexto_.SimplesNacional = true;
    item_.NFSI_SN_ALIQCREDITO = M("3");
    TCalculoItemNFSaida calculo = Calculo();
    EXPECT_THROW(calculo.Recalcular(item_, false), std::runtime_error);
    EXPECT_EQ(item_.NFSI_SN_VLRCREDITO, M("3"));
    item_.NFSI_IDCFOP = "5102";
    EXPECT_NO_THROW(calculo.Recalcular(item_, false));
    EXPECT_EQ(mono_, 1);

    // A run started from inside a run is ignored.
    TServicosCalculoItem s;
    TCalculoItemNFSaida* proprio = nullptr;
    int execucoes = 0;
    s.AtualizarResultadoMono = [&] {
        ++execucoes;
        proprio->Recalcular(item_, false);
    };
    TCalculoItemNFSaida reentrante(contexto_, s);
    proprio = &reentrante;
    reentrante.Recalcular(item_, false);
    EXPECT_EQ(execucoes, 1);
}

}  // namespace
}  // namespace invoicing
