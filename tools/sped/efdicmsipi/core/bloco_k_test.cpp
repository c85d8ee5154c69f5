/*
 * Checks the block K writer by filling a block, writing it and comparing the lines, counters and
 * exceptions with fixed expectations. Most tests start from ProducaoK, which gives one record of
 * each type under a single K100, and then change a few fields to reach one rule. The layout
 * version and the month are chosen when the test block is built, because the writer's rules depend
 * on both. The last test works on the New methods and on the cleaning of the block instead.
 */
#include "tools/sped/efdicmsipi/core/bloco_k.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/efdicmsipi/testing/blocos_ghk_teste.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::efd {
namespace {

using tools::sped::testing::CamposDaLinha;

// Block K of a month with the layout version given; block 0 holds the same period.
struct BlocoK : BlocoDeTeste<TBloco_K> {
    // The last day is found as the first of the next month less one day, which handles month
    // lengths and the turn of the year: March 2024 goes to 1 April and back to 31 March, December
    // 2017 to 1 January 2018 and back to 31 December.
    explicit BlocoK(TFxVersaoLeiauteSPEDFiscal versao, int ano = 2024, int mes = 3)
        : BlocoDeTeste(
              "SP", versao, Data(ano, mes, 1),
              platform::base::DateToTDateTime(QDate(ano, mes, 1).addMonths(1).addDays(-1))) {
        // The base is built before this body runs, so the block already has its period and it can
        // be copied from there without computing the last day again.
        bloco0.SetDT_INI(b.DT_INI());
        bloco0.SetDT_FIN(b.DT_FIN());
    }
};

// Takes the record code of each line, which is field 0; the data fields therefore count from 1, as
// in the K200 line, where QTD is field 3. Order and repeats are kept.
QStringList Codigos(const QStringList& linhas) {
    QStringList c;
    for (const QString& l : linhas) {
        c << CamposDaLinha(l).value(0);
    }
    return c;
}

// Covers the start of the block: what is left when there is no data, and from which version K010
// appears.
TEST(BlocoKTest, AberturaSemDadosEK010) {
    {
        BlocoK t(vlVersao117);
        ProducaoK(t.b);
        // The tree stays filled while the indicator says there is no data. Only K001 and K990 may
        // come out, without K010 even in version 117, and the records left in the tree must not be
        // counted.
        t.b.RegistroK001().IND_MOV = imSemDados;
        EXPECT_EQ(t.Escrever(), (QStringList{"|K001|1|", "|K990|2|"}));
        EXPECT_EQ(t.b.RegistroK100Count, 0);
        EXPECT_EQ(t.b.RegistroK200Count, 0);
    }
    {
        // One version before K010 exists: the indicator says there is data, yet only the opening
        // and closing lines are written, so the total is 2.
        BlocoK t(vlVersao115);
        t.b.RegistroK001New()->IND_MOV = imComDados;
        EXPECT_EQ(t.Escrever(), (QStringList{"|K001|0|", "|K990|2|"}));
    }
    {
        // The same block one version later gains K010 with its default type, written as 0, and the
        // total goes from 2 to 3.
        BlocoK t(vlVersao116);
        t.b.RegistroK001New()->IND_MOV = imComDados;
        EXPECT_EQ(t.Escrever(), (QStringList{"|K001|0|", "|K010|0|", "|K990|3|"}));
    }
}

// The whole tree in the complete layout of version 117, with six decimals.
TEST(BlocoKTest, ArvoreCompleta) {
    BlocoK t(vlVersao117);
    ProducaoK(t.b);
    // Without this the default type would select the reduced layout in version 117, and nine of
    // the records expected below would be absent.
    t.b.RegistroK010New()->IND_TIPO_LEIAUTE = itlCompleto;
    // Each parent comes before its children, and K200 and K280 show three decimals beside the six
    // of the others. A zero QTD_RET in K265 is written out, while zero corrections in K270, K275
    // and K280 are empty. The total of 23 is K001, K010, the 20 counted types and K990 itself.
    EXPECT_EQ(t.Escrever(), (QStringList{"|K001|0|",
                                         "|K010|1|",
                                         "|K100|01032024|31032024|",
                                         "|K200|31032024|I1|10,000|0||",
                                         "|K210|05032024|06032024|OS1|I1|1,000000|",
                                         "|K215|I2|1,000000|",
                                         "|K220|10032024|I1|I2|1,000000|1,000000|",
                                         "|K230|01032024|31032024|OP1|I1|5,000000|",
                                         "|K235|02032024|I2|2,000000||",
                                         "|K250|15032024|I1|3,000000|",
                                         "|K255|15032024|I2|1,000000||",
                                         "|K260|OS2|I1|10032024|1,000000|20032024|1,000000|",
                                         "|K265|I2|1,000000|0,000000|",
                                         "|K270|01022024|29022024|OP0|I1|1,000000||1|",
                                         "|K275|I2|1,000000|||",
                                         "|K280|29022024|I1|1,000||0||",
                                         "|K290|01032024|31032024|OP3|",
                                         "|K291|I1|1,000000|",
                                         "|K292|I2|1,000000|",
                                         "|K300|20032024|",
                                         "|K301|I1|1,000000|",
                                         "|K302|I2|1,000000|",
                                         "|K990|23|"}));
// Expands to one check for each counter in the shared list, and #c puts the record code in the
// failure message.
#define BO_EFD_UM_K(c) EXPECT_EQ(t.b.Registro##c##Count, 1) << #c;
    BO_EFD_BLOCO_K_CONTADORES(BO_EFD_UM_K)
#undef BO_EFD_UM_K
}

// From version 117 the reduced layout leaves nine record types out, untested and uncounted;
// version 116 writes them whatever the layout type.
TEST(BlocoKTest, LeiauteReduzido) {
    const QStringList reduzidos{"K210", "K215", "K235", "K255", "K260",
                                "K265", "K275", "K292", "K302"};
    // Only itlCompleto escapes the reduction, so the restricted stock type is tried next to the
    // simplified one. The last case has a type that would reduce the layout in version 117 but
    // must not in 116.
    struct Caso {
        TFxVersaoLeiauteSPEDFiscal versao;
        TFxIndTipoLeiaute tipo;
        bool reduzido;
    } casos[] = {{vlVersao117, itlSimplificado, true},
                 {vlVersao117, itlRestritoSaldoEstoque, true},
                 {vlVersao118, itlCompleto, false},
                 {vlVersao116, itlSimplificado, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        SCOPED_TRACE(c.tipo);
        BlocoK t(c.versao);
        ProducaoK(t.b);
        t.b.RegistroK010New()->IND_TIPO_LEIAUTE = c.tipo;
        // A broken K210 is not tested where the layout leaves it out.
        t.b.RegistroK001().RegistroK100[0]->RegistroK210[0]->DT_FIN_OS = 0;
        QStringList linhas;
        try {
            linhas = t.Escrever();
        } catch (const EFxSPEDFiscalException& e) {
            // The exception is the expected result for the two full layouts. It leaves no list of
            // lines to examine, so the loop goes on to the next case.
            EXPECT_FALSE(c.reduzido) << e.Mensagem().toStdString();
            continue;
        }
        // Reaching this point means that K210 was not checked, which is right only for a reduced
        // layout; a full one that gets here fails.
        EXPECT_TRUE(c.reduzido);
        const QStringList codigos = Codigos(linhas);
        for (const QString& r : reduzidos) {
            EXPECT_FALSE(codigos.contains(r)) << r.toStdString();
            EXPECT_EQ(t.b.Contagem(r), 0) << r.toStdString();
        }
        // The full tree gives 23 lines, so 14 remain without the nine types.
        EXPECT_EQ(linhas.size(), 23 - reduzidos.size());
        // Leaving out a child must not take its parent or sibling along: K230 stays without K235,
        // and K291 stays without K292.
        EXPECT_EQ(t.b.RegistroK230Count, 1);
        EXPECT_EQ(t.b.RegistroK291Count, 1);
    }
    {
        // With K210 intact, version 116 writes all 23 lines although K010 keeps its default type.
        BlocoK t(vlVersao116);
        ProducaoK(t.b);
        EXPECT_EQ(t.Escrever().size(), 23);
    }
}

// Quantities by version (K200 and K280 keep three decimals), K220 by period, the corrections
// empty when zero and negative with their sign.
TEST(BlocoKTest, QuantidadesPorVersaoEPeriodo) {
    // The two versions stand on either side of the change from three to six decimals. The K200
    // text is the same in both, as that record does not follow the change.
    struct Caso {
        TFxVersaoLeiauteSPEDFiscal versao;
        const char* k200;
        const char* k230;
        const char* k291;
    } casos[] = {{vlVersao111, "1234,500", "1234,500", "0,000"},
                 {vlVersao112, "1234,500", "1234,500000", "0,000100"}};
    for (const Caso& c : casos) {
        BlocoK t(c.versao);
        ProducaoK(t.b);
        TRegistroK100& k100 = *t.b.RegistroK001().RegistroK100[0];
        k100.RegistroK200[0]->QTD = 1234.5;
        k100.RegistroK230[0]->QTD_ENC = 1234.5;
        // Greater than zero, so it passes the quantity check in both versions, even though three
        // decimals show it as 0,000. The check looks at the value and not at the rounded text.
        k100.RegistroK290[0]->RegistroK291[0]->QTD = 0.0001;
        // Empties the positive correction that ProducaoK fills in, so that field 5 of K270 must be
        // blank while field 6 carries the negative one.
        k100.RegistroK270[0]->QTD_COR_POS = 0;
        k100.RegistroK270[0]->QTD_COR_NEG = 2;
        k100.RegistroK280[0]->QTD_COR_POS = -1;
        const QStringList linhas = t.Escrever();
        EXPECT_EQ(CamposDaLinha(LinhasDe(linhas, "K200").value(0)).value(3), c.k200);
        EXPECT_EQ(CamposDaLinha(LinhasDe(linhas, "K230").value(0)).value(5), c.k230);
        EXPECT_EQ(CamposDaLinha(LinhasDe(linhas, "K291").value(0)).value(2), c.k291);
        const QStringList k270 = CamposDaLinha(LinhasDe(linhas, "K270").value(0));
        EXPECT_EQ(k270.value(5), "");
        EXPECT_EQ(k270.value(6), c.versao == vlVersao111 ? "2,000" : "2,000000");
        EXPECT_EQ(CamposDaLinha(LinhasDe(linhas, "K280").value(0)).value(3), "-1,000");
    }
    for (auto [ano, mes, campos] : {std::tuple{2017, 12, 4}, {2018, 1, 5}}) {
        // The version is 112 in both rounds, so only the month can explain the different number of
        // fields.
        BlocoK t(vlVersao112, ano, mes);
        t.b.RegistroK001New()->IND_MOV = imComDados;
        TRegistroK100& p = *t.b.RegistroK100New();
        p.DT_INI = t.b.DT_INI();
        p.DT_FIN = t.b.DT_FIN();
        TRegistroK220& r = *t.b.RegistroK220New();
        r.DT_MOV = t.b.DT_INI();
        // QTD_DEST stays at 0, which lets the last field tell the two forms apart: 1,000000 is QTD
        // at the end of the shorter line, 0,000000 is QTD_DEST at the end of the longer one.
        r.QTD = 1;
        const QStringList k220 = CamposDaLinha(LinhasDe(t.Escrever(), "K220").value(0));
        // The record code takes one place in the list, hence one more than the number of data
        // fields.
        EXPECT_EQ(k220.size(), campos + 1) << ano;
        EXPECT_EQ(k220.last(), campos == 5 ? "0,000000" : "1,000000") << ano;
    }
}

// Every check of the writer: the record's change, the class and text of the exception, and no
// line of that record in the block.
TEST(BlocoKTest, VerificacoesLevantamExcecao) {
    using Ajuste = std::function<void(TRegistroK100&)>;
    struct Caso {
        const char* registro;
        Ajuste ajuste;
        // Tells whether the exception must be an EFxSPEDFiscalException; in this table that holds
        // for the K210 cases alone.
        bool fiscal;
        const char* mensagem;
    } casos[] = {
        {"K100", [](TRegistroK100& p) { p.DT_INI = Data(2024, 2, 29); }, false,
         "A data inicial está fora do periodo do EFD!"},
        {"K100", [](TRegistroK100& p) { p.DT_FIN = Data(2024, 4, 1); }, false,
         "A data final está fora do periodo do EFD!"},
        {"K200", [](TRegistroK100& p) { p.RegistroK200[0]->DT_EST = Data(2024, 3, 30); }, false,
         "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do "
         "Registro K100"},
        {"K200",
         [](TRegistroK100& p) {
             p.RegistroK200[0]->IND_EST = estPropInformanteTerceiros;
             // Two spaces instead of an empty text show that a blank code counts as not informed.
             p.RegistroK200[0]->COD_PART = "  ";
         },
         false, "O campo COD_PART será obrigatório conforme informação do campo IND_EST"},
        {"K210", [](TRegistroK100& p) { p.RegistroK210[0]->DT_INI_OS = 0; }, true,
         "O campo DT_INI_OS será obrigatório quando informado o campo COD_DOC_OS ou DT_FIN_OS"},
        {"K210",
         [](TRegistroK100& p) {
             p.RegistroK210[0]->COD_DOC_OS.clear();
             // A DT_FIN_OS of 0 alone raises the message about the period, as another case shows.
             // Getting the COD_DOC_OS message here shows that the missing document is checked
             // first.
             p.RegistroK210[0]->DT_FIN_OS = 0;
         },
         true, "O campo COD_DOC_OS será obrigatório quando informado o campo DT_INI_OS."},
        {"K210", [](TRegistroK100& p) { p.RegistroK210[0]->DT_INI_OS = Data(2024, 4, 2); }, true,
         "O campo DT_INI_OS deve ser menor ou igual a DT_FIN do registro K100."},
        {"K210", [](TRegistroK100& p) { p.RegistroK210[0]->DT_FIN_OS = 0; }, true,
         "O campo DT_FIN_OS deve estar compreendido no período de apuração do Registro K100"},
        {"K210", [](TRegistroK100& p) { p.RegistroK210[0]->DT_INI_OS = Data(2024, 3, 10); }, true,
         "O campo DT_INI_OS não pode ser maior do que o campo DT_FIN_OS"},
        {"K220", [](TRegistroK100& p) { p.RegistroK220[0]->DT_MOV = Data(2024, 4, 1); }, false,
         "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do "
         "Registro K100"},
        {"K230", [](TRegistroK100& p) { p.RegistroK230[0]->DT_INI_OP = 0; }, false,
         "O campo DT_INI_OS será obrigatório conforme informação do campo COD_DOC_OP ou "
         "DT_FIN_OP"},
        {"K230", [](TRegistroK100& p) { p.RegistroK230[0]->COD_DOC_OP.clear(); }, false,
         "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OS ou "
         "DT_FIN_OS"},
        {"K235",
         [](TRegistroK100& p) { p.RegistroK230[0]->RegistroK235[0]->DT_SAIDA = Data(2024, 2, 28); },
         false,
         "A data de saída deve ser igual ou posterior ao início da produção, informado em "
         "DT_INI_OP do Registro K230"},
        {"K250", [](TRegistroK100& p) { p.RegistroK250[0]->DT_PROD = Data(2024, 2, 29); }, false,
         "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do "
         "Registro K100"},
        {"K260", [](TRegistroK100& p) { p.RegistroK260[0]->DT_SAIDA = Data(2024, 4, 1); }, false,
         "A data de saída deve ser menor ou igual a DT_FIN do Registro K100"},
        {"K280", [](TRegistroK100& p) { p.RegistroK280[0]->DT_EST = Data(2024, 3, 1); }, false,
         "A data do estoque que está sendo corrigido deve ser anterior à data informada no campo "
         "DT_INI do Registro K100"},
        {"K290", [](TRegistroK100& p) { p.RegistroK290[0]->DT_INI_OP = 0; }, false,
         "O campo DT_INI_OP será obrigatório conforme informação do campo COD_DOC_OP ou "
         "DT_FIN_OP"},
        {"K290", [](TRegistroK100& p) { p.RegistroK290[0]->COD_DOC_OP.clear(); }, false,
         "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OP ou "
         "DT_FIN_OP"},
        {"K291", [](TRegistroK100& p) { p.RegistroK290[0]->RegistroK291[0]->QTD = 0; }, false,
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do "
         "Registro K291"},
        {"K292", [](TRegistroK100& p) { p.RegistroK290[0]->RegistroK292[0]->QTD = -1; }, false,
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do "
         "Registro K292"},
        {"K300", [](TRegistroK100& p) { p.RegistroK300[0]->DT_PROD = Data(2024, 4, 1); }, false,
         "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do "
         "Registro K100"},
        {"K301", [](TRegistroK100& p) { p.RegistroK300[0]->RegistroK301[0]->QTD = 0; }, false,
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do "
         "Registro K301"},
        {"K302", [](TRegistroK100& p) { p.RegistroK300[0]->RegistroK302[0]->QTD = -0.5; }, false,
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do "
         "Registro K302"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Version 116 writes all record types whatever K010 says, so the checks of K210, K235,
        // K260, K292 and K302 can be reached without setting the layout type.
        BlocoK t(vlVersao116);
        ProducaoK(t.b);
        // ProducaoK passes the checks as it stands, so the exception comes from this change to its
        // only K100 or to a record below it.
        c.ajuste(*t.b.RegistroK001().RegistroK100[0]);
        try {
            t.b.WriteRegistroK001();
            ADD_FAILURE() << "sem exceção";
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dynamic_cast<const EFxSPEDFiscalException*>(&e) != nullptr, c.fiscal);
        }
        // The check must come before the line and the counter, so the rejected record leaves
        // neither behind. Lines of records written before it are not examined.
        EXPECT_TRUE(LinhasDe(t.b.Conteudo(), c.registro).isEmpty()) << c.registro;
        EXPECT_EQ(t.b.Contagem(c.registro), 0) << c.registro;
    }
}

// Covers the parent that a New method needs, and then the state of the block after cleaning.
TEST(BlocoKTest, FilhoSemPaiELimpaRegistros) {
    struct Caso {
        // Prepares the parents that should exist, so that K235 and K302 are tried with a K100
        // present but without their direct parent.
        std::function<void(TBloco_K&)> antes;
        std::function<void(TBloco_K&)> novo;
        const char* filho;
        const char* pai;
        bool fiscal;
    } casos[] = {
        {[](TBloco_K&) {}, [](TBloco_K& b) { b.RegistroK200New(); }, "K200", "K100", false},
        {[](TBloco_K&) {}, [](TBloco_K& b) { b.RegistroK300New(); }, "K300", "K100", false},
        {[](TBloco_K& b) { b.RegistroK100New(); }, [](TBloco_K& b) { b.RegistroK235New(); }, "K235",
         "K230", false},
        {[](TBloco_K& b) { b.RegistroK100New(); }, [](TBloco_K& b) { b.RegistroK302New(); }, "K302",
         "K300", false},
        {[](TBloco_K&) {}, [](TBloco_K& b) { b.RegistroK215New(); }, "K215", "K100", true},
    };
    for (const Caso& c : casos) {
        // A bare block is enough, since the parent rule applies while the tree is being filled and
        // needs no version or period.
        TBloco_K b;
        c.antes(b);
        try {
            c.novo(b);
            ADD_FAILURE() << c.filho;
        } catch (const platform::base::EErro& e) {
            // The parent's code appears twice in the text, and arg replaces both places marked %2.
            // For K215 without a K100 the message names K100, not its direct parent K210, and the
            // class is the fiscal one.
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe "
                                     "nenhum %2 pai!")
                          .arg(QLatin1String(c.filho), QLatin1String(c.pai)));
            EXPECT_EQ(dynamic_cast<const EFxSPEDFiscalException*>(&e) != nullptr, c.fiscal)
                << c.filho;
        }
    }
    BlocoK t(vlVersao116);
    ProducaoK(t.b);
    // Writing first gives the counters, the line total and the text something to lose; on a block
    // never written the zeros below would prove nothing.
    t.Escrever();
    t.b.LimpaRegistros();
#define BO_EFD_ZERADO_K(c) EXPECT_EQ(t.b.Registro##c##Count, 0) << #c;
    BO_EFD_BLOCO_K_CONTADORES(BO_EFD_ZERADO_K)
#undef BO_EFD_ZERADO_K
    EXPECT_EQ(t.b.RegistroK990().QTD_LIN_K, 0);
    // ProducaoK had set the indicator to imComDados, so this shows that cleaning returns K001 to
    // its initial state as well as emptying its list.
    EXPECT_EQ(t.b.RegistroK001().IND_MOV, imSemDados);
    EXPECT_TRUE(t.b.RegistroK001().RegistroK100.Vazia());
    EXPECT_TRUE(t.b.Conteudo().isEmpty());
}

}  // namespace
}  // namespace tools::sped::efd
