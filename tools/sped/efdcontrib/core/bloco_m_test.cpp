/*
 * Builds block M records in memory, writes the block and compares the resulting lines and
 * per-record counts with expected text. A test fills records through the New calls, which hang a
 * child under the last parent created, so creation order decides the tree. Escreve then returns
 * the lines, and Conta gives the block's own tally for a record code. The cases go from an empty
 * block through credits, layout versions and lookups, and end by filling the PIS and COFINS halves
 * alike and comparing them line by line.
 */
#include "tools/sped/efdcontrib/core/bloco_m.h"

#include <gtest/gtest.h>

#include <QDate>

#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/testing/bloco_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efdcontrib {
namespace {

using teste::D;
using teste::L;

using platform::base::DateToTDateTime;

// Gives n amount fields as a zero Currency is written, to be appended after a record code.
QStringList Zeros(int n) {
    return QStringList(n, QStringLiteral("0,00"));
}

// Block M reads the version and the nature of the company in block 0's 0000.
struct BlocoM : teste::BlocoConfigurado<TBloco_M> {
    // Handed to the block by address, so it is a member here and still exists when a test calls
    // Escreve.
    TBloco_0 b0;
    explicit BlocoM(TFxVersaoLeiauteSPEDContribuicoes versao = vlVersao310,
                    TFxIndNatPJ natureza = indNatPJSocEmpresariaGeral) {
        b0.Registro0000New()->COD_VER = versao;
        b0.Registro0000New()->IND_NAT_PJ = natureza;
        b.SetBloco_0(&b0);
    }
    // Asks the block for its count instead of counting the returned lines, so a tally that drifts
    // from the text shows up.
    int Conta(const char* t) const { return b.LinhasDoRegistro(QLatin1String(t)); }
};

TEST(EpcBlocoM, WithoutDataAndEmpty) {
    BlocoM sem;
    sem.b.RegistroM001New()->IND_MOV = imSemDados;
    // This credit must not reach the file: with imSemDados the block is just M001 and M990, and
    // the 2 in M990 counts both of those lines.
    sem.b.RegistroM100New();
    EXPECT_EQ(sem.Escreve(), QStringList({L({"M001", "1"}), L({"M990", "2"})}));
    // With data and nothing created: M200 and M600 with zeros.
    BlocoM vazio;
    QStringList m200{"M200"};
    // One zero for each of the 12 amounts in TCamposTotalContribuicao; a field added there changes
    // this number and the M600 one below.
    m200 << Zeros(12);
    QStringList m600{"M600"};
    m600 << Zeros(12);
    // M990 carries 4: M001, M200, M600 and M990 itself.
    EXPECT_EQ(vazio.Escreve(), QStringList({L({"M001", "0"}), L(m200), L(m600), L({"M990", "4"})}));
    EXPECT_EQ(vazio.Conta("M200"), 1);
    EXPECT_EQ(vazio.Conta("M600"), 1);
    EXPECT_EQ(vazio.Conta("M100"), 0);
}

// The PIS credits in file order, the fixed decimals of V fields and the mask of N and VN ones.
TEST(EpcBlocoM, CreditsGolden) {
    BlocoM x;
    TRegistroM100& a = *x.b.RegistroM100New();
    a.COD_CRED = "101";
    a.VL_BC_PIS = 1000.0;
    a.ALIQ_PIS = 1.65;
    // An exact tie at two decimals: M100 expects 2,13, where rounding to even would give 2,12. The
    // M105 quantity below is written with three decimals instead, 3.0 as 3,000.
    a.QUANT_BC_PIS = 2.125;
    a.VL_CRED = Currency::FromDoubleBankers(16.5);
    a.IND_DESC_CRED = idcParcial;
    TRegistroM105& r1 = *x.b.RegistroM105New();
    // CST_PIS is left at its default, stpisValorAliquotaNormal, which appears as the second 01 of
    // the line. The next M105 takes stpisNenhum and keeps bccVazio, and both fields come out
    // blank.
    r1.NAT_BC_CRED = bccAqBensRevenda;
    r1.QUANT_BC_PIS_TOT = 3.0;
    x.b.RegistroM105New()->CST_PIS = stpisNenhum;
    TRegistroM110& aj = *x.b.RegistroM110New();
    aj.IND_AJ = indAjAcressimo;
    aj.COD_AJ = codAjCPRBAdocaoRegCaixa;
    aj.DT_REF = DateToTDateTime(QDate(2024, 1, 10));
    // DT_OPER_AJ stays 0 here and is expected as an empty field, not as a date.
    x.b.RegistroM115New()->CST_PIS = stpisNenhum;
    // Created after the children above because they attach to the last M100; moved up, it would
    // take the M105 and M110 records away from credit 101.
    x.b.RegistroM100New()->COD_CRED = "201";
    TRegistroM500& c = *x.b.RegistroM500New();
    c.VL_CRED_DIFER = Currency::FromDoubleBankers(12.5);
    x.b.RegistroM505New()->NAT_BC_CRED = bccVazio;
    const QStringList linhas = x.Escreve();
    // The filter matches a substring, so "|M10" picks up M100 and M105 together, in file order,
    // and leaves out M110 and M115.
    EXPECT_EQ(linhas.filter("|M10"),
              QStringList({
                  L({"M100", "101", "0", "1000,00", "1,6500", "2,13", "", "16,50", "0,00", "0,00",
                     "0,00", "0,00", "1", "", "0,00"}),
                  L({"M105", "01", "01", "", "", "", "", "3,000", "", ""}),
                  L({"M105", "", "", "", "", "", "", "", "", ""}),
                  L({"M100", "201", "0", "", "", "", "", "0,00", "0,00", "0,00", "0,00", "0,00",
                     "0", "", "0,00"}),
              }));
    EXPECT_EQ(linhas.filter("|M11"),
              QStringList({L({"M110", "1", "0,00", "", "", "", "10012024"}),
                           L({"M115", "0,00", "", "0,00", "0,00", "", "", "", ""})}));
    // Splitting puts an empty piece before the first bar and the record code at index 1, so field
    // n sits at index n + 1: the deferred amount is the tenth field, index 11. With no M500 line,
    // value(0) gives an empty string and the comparison fails without an out-of-range access.
    EXPECT_EQ(linhas.filter("|M500|").value(0).split('|').value(11), "12,50");
    EXPECT_EQ(linhas.filter("|M505|").value(0).split('|').value(2), "");
    EXPECT_EQ(x.Conta("M100"), 2);
    EXPECT_EQ(x.Conta("M105"), 2);
    EXPECT_EQ(x.Conta("M500"), 1);
}

// M210/M610 by layout version, M211/M611 for a cooperative even when never requested, and
// M350 only with a payroll.
TEST(EpcBlocoM, ContributionByVersionAndNature) {
    struct Caso {
        TFxVersaoLeiauteSPEDContribuicoes versao;
        TFxIndNatPJ natureza;
        // Fields expected in M210, not counting the record code.
        int campos;
        bool cooperativa;
    };
    for (const Caso& c : {Caso{vlVersao202, indNatPJSocEmpresariaGeral, 12, false},
                          Caso{vlVersao310, indNatPJSocCooperativa, 15, true},
                          Caso{vlVersao320, indNatPJSocEmpresariaGeral, 15, false}}) {
        BlocoM x(c.versao, c.natureza);
        x.b.RegistroM210New()->COD_CONT = ccAcumAliqBasica;
        x.b.RegistroM610New();
        // A second M610, so that the cooperative case can show one M611 per M610.
        x.b.RegistroM610New();
        // Sets an exclusion but leaves VL_TOT_FOL at zero, which does not count as a payroll, so
        // no M350 is expected below.
        x.b.RegistroM350New()->VL_EXC_BC = Currency::FromInt(5);
        const QStringList linhas = x.Escreve();
        const QStringList m210 = linhas.filter("|M210|");
        // ASSERT rather than EXPECT, since the next lines index m210[0].
        ASSERT_EQ(m210.size(), 1);
        // Three pieces are not fields: the empty ones outside the first and last bars, and the
        // record code. A 15-field line therefore splits into 18.
        EXPECT_EQ(m210[0].split('|').size() - 3, c.campos) << c.versao;
        EXPECT_EQ(m210[0].split('|').value(2), "51");
        EXPECT_EQ(linhas.filter("|M610|").size(), 2);
        EXPECT_EQ(x.Conta("M211"), c.cooperativa ? 1 : 0);
        EXPECT_EQ(x.Conta("M611"), c.cooperativa ? 2 : 0);
        if (c.cooperativa) {
            // Nobody called RegistroM211New: the record is a plain member of M210, so it exists
            // with its default type, 01, and four zero amounts.
            EXPECT_EQ(linhas.filter("|M211|"),
                      QStringList({L(QStringList{"M211", "01"} + Zeros(4))}));
        }
        EXPECT_TRUE(linhas.filter("|M350|").isEmpty());
    }
    BlocoM folha;
    folha.b.RegistroM350New()->VL_TOT_FOL = Currency::FromInt(1000);
    EXPECT_EQ(folha.Escreve().filter("|M350|"),
              QStringList({L({"M350", "1000,00", "0,00", "0,00", "0,00", "0,00"})}));
}

TEST(EpcBlocoM, RevenuesAndLookups) {
    BlocoM x;
    TRegistroM400& r = *x.b.RegistroM400New();
    r.CST_PIS = stpisAliquotaZero;
    r.COD_CTA = "3.1";
    r.DESC_COMPL = "VENDAS";
    TRegistroM410& n = *x.b.RegistroM410New();
    n.NAT_REC = "101";
    n.COD_CTA = "3.1";
    TRegistroM001& m001 = *x.b.RegistroM001New();
    // Compares addresses: the lookup must return the stored record itself, not an equal one.
    EXPECT_EQ(m001.LocalizaRegistroM400(stpisAliquotaZero, "3.1", "VENDAS"), &r);
    // The text match is case-sensitive.
    EXPECT_EQ(m001.LocalizaRegistroM400(stpisAliquotaZero, "3.1", "vendas"), nullptr);
    EXPECT_EQ(r.LocalizaRegistroM410("101", "3.1", ""), &n);
    EXPECT_EQ(m001.LocalizaRegistroM800(stcofinsAliquotaZero, "3.1", "VENDAS"), nullptr);
    const QStringList linhas = x.Escreve();
    EXPECT_EQ(linhas.filter("|M4"), QStringList({L({"M400", "06", "0,00", "3.1", "VENDAS"}),
                                                 L({"M410", "101", "0,00", "3.1", ""})}));
    // A new block has no M210 to hold the M225, so the call throws. It needs no block 0, because
    // nothing is written.
    EXPECT_THROW(TBloco_M().RegistroM225New(), EFxSPEDPisCofinsException);
    // M611 is a member of M610, not a list entry, yet asking for it still requires an existing
    // M610.
    EXPECT_THROW(TBloco_M().RegistroM611New(), EFxSPEDPisCofinsException);
}

// The halves are declared and written by one definition over what differs between them: filled
// alike, every COFINS line is its PIS twin's under the twin's record code (M1xx as M5xx, M2xx as
// M6xx, M3xx as M7xx, M4xx as M8xx), record type by record type.
TEST(EpcBlocoM, HalvesFilledAlikeWriteAlike) {
    // The cooperative nature brings M211 and M611 into the comparison, and this layout version
    // gives M210 its 15 fields.
    BlocoM x(vlVersao310, indNatPJSocCooperativa);
    TBloco_M& b = x.b;
    const TDateTime data = DateToTDateTime(QDate(2024, 1, 10));
    // Generic because the twins are distinct types; the lambda can touch just the fields whose
    // names are the same in both halves.
    const auto credito = [](auto& r) {
        r.COD_CRED = "101";
        r.IND_DESC_CRED = idcParcial;
        r.VL_CRED = Currency::FromDoubleBankers(16.5);
        r.VL_CRED_DESC = 3.0;
        r.SLD_CRED = Currency::FromInt(2);
    };
    const auto ajuste = [data](auto& r) {
        r.IND_AJ = indAjAcressimo;
        r.VL_AJ = Currency::FromInt(5);
        r.NUM_DOC = "9";
        r.DT_REF = data;
    };
    const auto detalhe = [data](auto& r) {
        r.DET_VALOR_AJ = Currency::FromInt(1);
        r.DET_ALIQ = Currency::FromDoubleBankers(0.65);
        r.DESC_AJ = "D";
        r.DT_OPER_AJ = data;
    };
    const auto contribuicao = [](auto& r) {
        r.COD_CONT = ccAcumAliqBasica;
        r.VL_REC_BRT = Currency::FromInt(100);
        r.VL_BC_CONT_AJUS = Currency::FromInt(80);
        r.VL_CONT_DIFER = 1.0;
    };
    const auto ajusteBase = [data](auto& r) {
        r.VL_AJ_BC = Currency::FromInt(2);
        r.CNPJ = "12345678000195";
        r.DT_REF = data;
    };
    const auto receitas = [](auto& r) {
        r.VL_TOT_REC = Currency::FromInt(50);
        r.COD_CTA = "3.1";
    };
    const auto detalheReceita = [](auto& r) {
        r.NAT_REC = "101";
        r.VL_REC = Currency::FromInt(50);
    };

    // Each twin pair in one step: its shared fields alike, then the fields named after the tax.
    const auto ambos = [](const auto& preencher, auto* pis, auto* cofins) {
        preencher(*pis);
        preencher(*cofins);
    };
    TRegistroM100& m100 = *b.RegistroM100New();
    TRegistroM500& m500 = *b.RegistroM500New();
    ambos(credito, &m100, &m500);
    m100.VL_BC_PIS = m500.VL_BC_COFINS = 1000.0;
    m100.ALIQ_PIS = m500.ALIQ_COFINS = 1.65;
    m100.QUANT_BC_PIS = m500.QUANT_BC_COFINS = 2.125;
    m100.ALIQ_PIS_QUANT = m500.ALIQ_COFINS_QUANT = 0.5;
    m100.VL_CRED_DIF = m500.VL_CRED_DIFER = Currency::FromDoubleBankers(12.5);
    TRegistroM105& m105 = *b.RegistroM105New();
    TRegistroM505& m505 = *b.RegistroM505New();
    ambos([](auto& r) { r.NAT_BC_CRED = bccAqBensRevenda; }, &m105, &m505);
    // The CST fields differ in name and enum type, so they are set apart, to the values that must
    // be written with the same code.
    m105.CST_PIS = stpisAliquotaZero;
    m505.CST_COFINS = stcofinsAliquotaZero;
    m105.VL_BC_PIS_TOT = m505.VL_BC_COFINS_TOT = 10.0;
    m105.QUANT_BC_PIS = m505.QUANT_BC_COFINS = 3.0;
    ambos(ajuste, b.RegistroM110New(), b.RegistroM510New());
    ambos(detalhe, b.RegistroM115New(), b.RegistroM515New());
    ambos([](auto& r) { r.VL_TOT_CONT_REC = Currency::FromInt(11); }, b.RegistroM200New(),
          b.RegistroM600New());
    ambos([](auto& r) { r.COD_REC = "123456"; }, b.RegistroM205New(), b.RegistroM605New());
    TRegistroM210& m210 = *b.RegistroM210New();
    TRegistroM610& m610 = *b.RegistroM610New();
    ambos(contribuicao, &m210, &m610);
    m210.VL_AJUS_ACRES_BC_PIS = m610.VL_AJUS_ACRES_BC_COFINS = Currency::FromInt(1);
    m210.ALIQ_PIS = m610.ALIQ_COFINS = 0.65;
    m210.QUANT_BC_PIS = m610.QUANT_BC_COFINS = 1.5;
    ambos([](auto& r) { r.VL_BC_CONT = Currency::FromInt(3); }, b.RegistroM211New(),
          b.RegistroM611New());
    ambos(ajusteBase, b.RegistroM215New(), b.RegistroM615New());
    ambos(ajuste, b.RegistroM220New(), b.RegistroM620New());
    ambos(detalhe, b.RegistroM225New(), b.RegistroM625New());
    ambos([](auto& r) { r.VL_VEND = Currency::FromInt(6); }, b.RegistroM230New(),
          b.RegistroM630New());
    ambos([](auto& r) { r.PER_APUR = "012024"; }, b.RegistroM300New(), b.RegistroM700New());
    ambos(receitas, b.RegistroM400New(), b.RegistroM800New());
    // This adds a second M400 and leaves the one filled above with its default CST. The M410
    // created next goes under this second one, and the same happens with M800 and M810.
    b.RegistroM400New()->CST_PIS = stpisAliquotaZero;
    b.RegistroM800New()->CST_COFINS = stcofinsAliquotaZero;
    ambos(detalheReceita, b.RegistroM410New(), b.RegistroM810New());

    const QStringList linhas = x.Escreve();
    QStringList pis, cofins;
    for (const QString& l : linhas) {
        const QChar c = l.size() > 2 ? l.at(2) : QChar();
        // The character after "|M" is the hundreds digit, which tells the halves apart and drops
        // M001 and M990. M350 is excluded because COFINS has no twin for it.
        if (l.startsWith("|M") && c >= '1' && c <= '4' && !l.startsWith("|M350|")) {
            pis << l;
        } else if (l.startsWith("|M") && c >= '5' && c <= '8') {
            cofins << l;
        }
    }
    QStringList gemeas;
    // Iterates by copy, so the PIS lines stay intact while the digit moves up by four: M210
    // becomes M610.
    for (QString l : pis) {
        l[2] = QChar(l.at(2).unicode() + 4);
        gemeas << l;
    }
    // Thirteen lines from M100 to M300, two M400 and one M410 make 16. Without this check, two
    // empty lists would compare as equal.
    ASSERT_EQ(pis.size(), 16);
    // Compares whole lists, so the order of the records within the halves must agree as well as
    // their fields.
    EXPECT_EQ(cofins, gemeas);
    // Every record type of a half is in the comparison, the 15 fields of M210 among them.
    for (const char* t : {"M100", "M105", "M110", "M115", "M200", "M205", "M210", "M211", "M215",
                          "M220", "M225", "M230", "M300", "M400", "M410"}) {
        EXPECT_GE(x.Conta(t), 1) << t;
    }
    EXPECT_EQ(pis.filter("|M210|").value(0).split('|').size() - 3, 15);
    EXPECT_EQ(x.Conta("M400"), 2);
}

}  // namespace
}  // namespace tools::sped::efdcontrib
