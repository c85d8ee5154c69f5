/*
 * Drives the fiscal-class repository through the whole save flow against a test database:
 * preparation, pre-write checks, insert or update, and reading back. The fixture prepares a
 * company and two known NCMs, and each test changes one thing in an otherwise valid class.
 * Table-driven cases cover the NCM format, the rates each tax situation keeps and the messages of
 * refused classes. The remaining tests cover the class's unique and fixed key, concurrent changes
 * and the lookup procedure.
 */
#include "tax/classefiscal/store/repositorio_classe_fiscal.h"

#include "tax/tipotributacao/testing/repositorio_cadastro_teste.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using platform::db::Connection;
using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
namespace m = mensagens_classe_fiscal;

// Turns a literal such as 61.11 into the same Currency on the typed and the expected side, so the
// comparisons below can be exact.
Currency P(double v) {
    return Currency::FromDoubleBankers(v);
}

// Outer blanks are accepted, as in " 22030000 ", but an inner blank or a dash is not, even when
// eight digits remain. Seven and nine digits both give the empty text.
TEST(FormatarNCMTest, EightDigitsWithOrWithoutPointsAndNothingElse) {
    const struct {
        const char* typed;
        const char* dotted;
    } casos[] = {{"2203.00.00", "22.03.00.0.0"},
                 {" 22030000 ", "22.03.00.0.0"},
                 {"22.03.00.0.0", "22.03.00.0.0"},
                 {"2203.00.0", ""},
                 {"2203-00-00", ""},
                 {"220300001", ""},
                 {"", ""},
                 {"2203 0000", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(FormatarNCM(c.typed), QString(c.dotted)) << c.typed;
}

// Runs with the real prepare and identify hooks, so a save here passes through the same rules as
// one made from the screens.
class ClasseFiscalTest
    : public TTesteRepositorioCadastro<TRegistroClasseFiscal, TRepositorioClasseFiscalRegistro> {
protected:
    void SetUp() override {
        AbrirBanco();
        // Regime "N" lets a class be saved without a CSOSN, which keeps that rule out of the tests
        // that are not about it.
        Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_REGIMETRIBUTARIO) values (1, 'N')");
        // An insert with any other NCM is refused, so new tests must use one of these two or add
        // their own row.
        for (const char* ncm : {"22.03.00.0.0", "84.71.30.1.2"})
            Exec("insert into TB_IBPT (CODIGO, TABELA, EX) values (?, 0, '')", {ncm});
        AbrirFluxo(PrepararClasseFiscal, IdentificarClasseFiscal);
    }
    // The default NCM is deliberately not in the stored format, so each save also exercises its
    // conversion to "22.03.00.0.0". CSTs and the ICMS base keep the defaults of a new record.
    static TRegistroClasseFiscal Nova(const QString& ncm = "2203.00.00", int cfop = 5102,
                                      const QString& uf = "SP") {
        TRegistroClasseFiscal r = NovoRegistroClasseFiscal();
        r.ClasseFiscal.NCM = ncm;
        r.ClasseFiscal.CFOP = cfop;
        r.ClasseFiscal.UF = uf;
        return r;
    }
};

// What a new class stores after the adjustments of its situations.
struct CasoAjuste {
    const char* nome;
    const char *icms, *ipi, *pis, *cofins;
    double aliqICMS, baseICMS, aliqIPI, aliqPIS, aliqCOFINS, baseST, aliqST, mva;  // typed
    // The g fields follow the order of the typed ones above; the initialisers are positional, so
    // both rows must stay aligned.
    double gICMS, gBase, gIPI, gPIS, gCOFINS, gBaseST, gST, gMVA;                  // stored
};

class AjusteTest : public ClasseFiscalTest, public ::testing::WithParamInterface<CasoAjuste> {};

// Reads the class back through the list instead of checking the record in memory, so it proves
// what reached the table.
TEST_P(AjusteTest, StoresOnlyTheRatesTheSituationsUse) {
    const CasoAjuste& c = GetParam();
    TRegistroClasseFiscal d = Nova();
    TDadosClasseFiscal& f = d.ClasseFiscal;
    f.CSTICMS = c.icms;
    f.CSTIPI = c.ipi;
    f.CSTPIS = c.pis;
    f.CSTCOFINS = c.cofins;
    f.AliquotaICMS = P(c.aliqICMS);
    f.BaseICMS = P(c.baseICMS);
    f.AliquotaIPI = P(c.aliqIPI);
    f.AliquotaPIS = P(c.aliqPIS);
    f.AliquotaCOFINS = P(c.aliqCOFINS);
    f.BaseST = P(c.baseST);
    f.AliquotaST = P(c.aliqST);
    f.MVA = P(c.mva);
    QString msg;
    // The save fills in d.Codigo, which the next line needs to find the row.
    ASSERT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccConfirmada) << msg.toStdString();
    const TDadosClasseFiscal g = LerDaLista(d.Codigo).ClasseFiscal;
    EXPECT_EQ(g.NCM, "22.03.00.0.0");
    EXPECT_EQ(g.AliquotaICMS, P(c.gICMS));
    EXPECT_EQ(g.BaseICMS, P(c.gBase));
    EXPECT_EQ(g.AliquotaIPI, P(c.gIPI));
    EXPECT_EQ(g.AliquotaPIS, P(c.gPIS));
    EXPECT_EQ(g.AliquotaCOFINS, P(c.gCOFINS));
    EXPECT_EQ(g.BaseST, P(c.gBaseST));
    EXPECT_EQ(g.AliquotaST, P(c.gST));
    EXPECT_EQ(g.MVA, P(c.gMVA));
    EXPECT_EQ(g.CSTIPI, QString(c.ipi).trimmed());
}

// In Tributada00 the typed base of 60 is stored as 100 and the three ST values as 0, while IPI 5
// survives because CST 50 uses a rate. In Substituida60 ICMS and ST all fall to 0, yet PIS keeps
// 1.65 and COFINS 7.6 under CST 50. Reduzida20 keeps its base of 61.11 but loses the IPI of CST
// 53.
INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteTest,
    ::testing::Values(
        CasoAjuste{"Isenta40", "40", "", "07", "07", 18, 100, 5, 1.65, 7.6, 50, 18, 40,  //
                   0,          0,    0,  0,    0,    0,  0,   0},
        CasoAjuste{"Tributada00", "00", "50", "01", "01", 18, 60, 5, 1.65, 7.6, 50, 18, 40, 18,
                   100,           5,    1.65, 7.6,  0,    0,  0},
        CasoAjuste{"ComST10", "10", "99", "02", "02", 18, 60, 5, 1.65, 7.6, 50, 18, 40,  //
                   18,        100,  5,    1.65, 7.6,  50, 18, 40},
        CasoAjuste{"Reduzida20", "20", "53", "04",  "09", 12, 61.11, 5, 1.65, 7.6, 50,
                   18,           40,   12,   61.11, 0,    0,  0,     0, 0,    0},
        CasoAjuste{"Substituida60",
                   "60",
                   "02",
                   "50",
                   "50",
                   18,
                   100,
                   5,
                   1.65,
                   7.6,
                   50,
                   18,
                   40,
                   0,
                   0,
                   0,
                   1.65,
                   7.6,
                   0,
                   0,
                   0},
        CasoAjuste{"Reduzida70", "70", "", "99",  "06", 12,   61.11, 5,  1.65, 7.6, 50,
                   18,           40,   12, 61.11, 0,    1.65, 0,     50, 18,   40},
        // CST 90 keeps everything as typed on save.
        CasoAjuste{"Outras90", "90", "49", "99", "99", 18, 70, 5, 1.65, 7.6, 50, 18, 40,  //
                   18,         70,   5,    1.65, 7.6,  50, 18, 40}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ClasseFiscalTest, RulesRefuseBeforeWritingAndTheRegimeDecidesTheCSOSN) {
    const QString faltam = QString::fromUtf8(
        "Preencha os campos obrigatórios:\r\n• NCM\r\n• CFOP\r\n• UF\r\n• CST de ICMS");
    struct Caso {
        const char* nome;
        std::function<void(TDadosClasseFiscal&)> mudar;
        QString esperado;
    };
    // The first case breaks four required fields at once and expects one message naming them all;
    // a UF of one blank counts as missing. The later cases break a single rule each. The last NCM
    // is well formed, so only the IBPT lookup inside the save can refuse it.
    const QVector<Caso> casos{
        {"faltam",
         [](TDadosClasseFiscal& f) {
             f.NCM.clear();
             f.CFOP = 0;
             f.UF = " ";
             f.CSTICMS.clear();
         },
         faltam},
        {"sete digitos", [](TDadosClasseFiscal& f) { f.NCM = "2203.00.0"; }, m::kNCMOitoDigitos},
        {"tracos", [](TDadosClasseFiscal& f) { f.NCM = "2203-00-00"; }, m::kNCMOitoDigitos},
        {"uf", [](TDadosClasseFiscal& f) { f.UF = "S"; }, m::kUFInvalida},
        {"cst pis", [](TDadosClasseFiscal& f) { f.CSTPIS = "1"; }, m::kConfiraCSTs},
        {"cst ipi", [](TDadosClasseFiscal& f) { f.CSTIPI = "5"; }, m::kCSTIPIInvalido},
        {"csosn longo", [](TDadosClasseFiscal& f) { f.CSOSN = "1020"; }, m::kConfiraCSOSN},
        {"negativo", [](TDadosClasseFiscal& f) { f.MVA = P(-0.01); }, m::kPercentuaisNegativos},
        {"fora do IBPT", [](TDadosClasseFiscal& f) { f.NCM = "0101.21.00"; }, m::kNCMForaIBPT},
    };
    for (const Caso& c : casos) {
        TRegistroClasseFiscal d = Nova();
        c.mudar(d.ClasseFiscal);
        QString msg;
        EXPECT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccRejeitada) << c.nome;
        EXPECT_EQ(msg, c.esperado) << c.nome;
    }
    // A refusal must leave nothing behind, including the one raised within the save transaction.
    EXPECT_EQ(Scalar("select count(*) from TB_CLASSE_FISCAL").toInt(), 0);

    // The simplified regime needs a CSOSN; it is checked inside the save, where the regime is
    // known, and is then a required field.
    Exec("update TBEMPRESA set EMP_REGIMETRIBUTARIO = 'S'");
    TRegistroClasseFiscal d = Nova();
    QString msg;
    EXPECT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccRejeitada);
    EXPECT_EQ(msg, QString::fromUtf8("Preencha os campos obrigatórios:\r\n• CSOSN"));
    // Regime "M" asks for the CSOSN just as "S" does, and the regime is trimmed before it is
    // compared.
    EXPECT_EQ(ValidarClasseFiscal(d.ClasseFiscal, "M"), msg);
    EXPECT_EQ(ValidarClasseFiscal(d.ClasseFiscal, " N "), QString());
    d = Nova();
    d.ClasseFiscal.CSOSN = "102";
    EXPECT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(LerDaLista(d.Codigo).ClasseFiscal.CSOSN, "102");

    // With no company row the check stops before the CSOSN rule, so this class, which also lacks a
    // CSOSN, reports the regime and not the missing field.
    Exec("delete from TBEMPRESA");
    d = Nova("8471.30.12");
    EXPECT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccRejeitada);
    EXPECT_EQ(msg, m::kRegimeNaoConsultado);
}

// Follows one class through insert, duplicate, edit and conflict; the later steps rely on row 1
// written here.
TEST_F(ClasseFiscalTest, OneClassPerNCMCFOPAndUFWhoseKeyIsFixed) {
    TRegistroClasseFiscal d = Nova();
    QString msg;
    ASSERT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccConfirmada) << msg.toStdString();
    // The table starts empty, so the highest code plus one is 1.
    EXPECT_EQ(d.Codigo, "1");
    EXPECT_EQ(Scalar("select IPI_CST from TB_CLASSE_FISCAL").toString(), "  ")
        << "an empty CST of IPI is stored as two spaces";
    EXPECT_TRUE(Scalar("select ICMS_CSOSN from TB_CLASSE_FISCAL").isNull());

    // Typed without points, it still collides, because the duplicate search compares the dotted
    // form.
    TRegistroClasseFiscal dup = Nova("22030000");
    EXPECT_EQ(Salvar(A::csIncluir, {}, dup, msg), R::ccRejeitada);
    EXPECT_EQ(msg, m::kClasseRepetida);
    // The same NCM for another state or CFOP is another class.
    TRegistroClasseFiscal rj = Nova("2203.00.00", 5102, "RJ");
    ASSERT_EQ(Salvar(A::csIncluir, {}, rj, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(rj.Codigo, "2");
    // The unique key holds even for rows not written by this registry.
    EXPECT_ANY_THROW(
        Exec("insert into TB_CLASSE_FISCAL (ID_CLASSE_FISCAL, NCM, CFOP, UF) values (9, "
             "'22.03.00.0.0', 5102, 'SP')"));

    const TRegistroClasseFiscal visto = LerDaLista("1");
    EXPECT_EQ(visto.Descricao, "22.03.00.0.0");
    TRegistroClasseFiscal mudado = visto;
    // CFOP is part of the key, so the prepare hook refuses the edit before any write.
    mudado.ClasseFiscal.CFOP = 5405;
    EXPECT_EQ(Salvar(A::csEditar, visto, mudado, msg), R::ccRejeitada);
    EXPECT_EQ(msg, m::kChaveFixa);

    // An edit changes a rate and the situation's adjustment applies to the changed CST only.
    mudado = visto;
    // The CST of PIS goes from "07", which uses no rate, to "01", which does, so the 1.65 must be
    // kept.
    mudado.ClasseFiscal.CSTPIS = "01";
    mudado.ClasseFiscal.AliquotaPIS = P(1.65);
    ASSERT_EQ(Salvar(A::csEditar, visto, mudado, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(LerDaLista("1").ClasseFiscal.AliquotaPIS, P(1.65));

    // A change by another session is seen by the comparison.
    const TRegistroClasseFiscal atual = LerDaLista("1");
    // Changed after atual was read. The edit below touches only the ICMS rate, yet it is refused,
    // because the comparison covers the whole class and not just the edited columns.
    Exec("update TB_CLASSE_FISCAL set ST_MVA = 30 where ID_CLASSE_FISCAL = 1");
    mudado = atual;
    mudado.ClasseFiscal.AliquotaICMS = P(12);
    EXPECT_EQ(Salvar(A::csEditar, atual, mudado, msg), R::ccRejeitada);
    EXPECT_EQ(msg, framework::mensagens_cadastro::kRegistroMudou);
}

// The class uses CST 20 and IPI 50 so that rates and the reduced base are nonzero and a column
// read wrongly would show.
TEST_F(ClasseFiscalTest, TheStoreFunctionFindsTheClassOrNoRow) {
    TRegistroClasseFiscal d = Nova();
    d.ClasseFiscal.CSTICMS = "20";
    d.ClasseFiscal.AliquotaICMS = P(18);
    d.ClasseFiscal.BaseICMS = P(61.11);
    d.ClasseFiscal.CSTIPI = "50";
    d.ClasseFiscal.AliquotaIPI = P(10);
    QString msg;
    ASSERT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccConfirmada) << msg.toStdString();

    const auto achada = ConsultarClasseFiscal(*conexao, "22.03.00.0.0", 5102, "SP");
    ASSERT_TRUE(achada.has_value());
    EXPECT_EQ(achada->Codigo, d.Codigo);
    // The procedure and the list are two separate read paths; they must give the same class.
    EXPECT_TRUE(ClasseFiscalIgual(achada->ClasseFiscal, LerDaLista(d.Codigo).ClasseFiscal));
    EXPECT_EQ(achada->ClasseFiscal.BaseICMS, P(61.11));
    EXPECT_EQ(achada->ClasseFiscal.CSTIPI, "50");

    // Each miss differs from the stored class in one respect: the state, the CFOP, the NCM's
    // format, and an NCM that is in the IBPT table but has no class.
    for (const auto& [ncm, cfop, uf] :
         {std::tuple{"22.03.00.0.0", 5102, "RJ"}, std::tuple{"22.03.00.0.0", 6102, "SP"},
          std::tuple{"2203.00.00", 5102, "SP"}, std::tuple{"84.71.30.1.2", 5102, "SP"}})
        EXPECT_FALSE(ConsultarClasseFiscal(*conexao, ncm, cfop, uf).has_value())
            << ncm << " " << cfop << " " << uf;
}

}  // namespace
}  // namespace tax
