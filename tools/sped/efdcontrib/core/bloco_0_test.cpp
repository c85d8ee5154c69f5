/*
 * Exercises the writer of block 0 from end to end: records are filled through the New calls,
 * written in a fixed order, and the lines, reported messages and record counts are compared with
 * literal expectations. The Bloco0 fixture holds one block with its settings and a filled 0000,
 * and gathers the reported messages in a list so that writing can go on. A child joins the parent
 * created last, so the order of the New calls in a test decides which lines follow which. The
 * tests that use a bare TBloco_0 never write: they check refused children and searches inside the
 * record lists.
 */
#include "tools/sped/efdcontrib/core/bloco_0.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/testing/bloco_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efdcontrib {
namespace {

using teste::D;
using teste::L;

using platform::base::DateToTDateTime;

// A line as the layout writes it: "|" before and after every field.
// The block with the component's settings, for a period.
struct Bloco0 {
    TBloco_0 b;
    QStringList erros;
    // Starts from a 0000 that raises no message, so a test sets only what it wants to vary.
    // WithoutDataThreeLines depends on this when it expects the error list to stay empty.
    explicit Bloco0(TDateTime inicio) {
        b.SetDelimitador(QStringLiteral("|"));
        b.SetTrimString(true);
        b.SetCurMascara(QStringLiteral("#0.00"));
        b.SetDT_INI(inicio);
        // The handler keeps `this`, so the fixture has to stay at the address where it was built.
        // Messages arrive in the order the checks raise them, and the tests compare that order
        // too.
        b.SetOnError([this](const QString& m) { erros << m; });
        TRegistro0000& r = *b.Registro0000New();
        r.COD_VER = vlVersao310;
        r.DT_INI = inicio;
        // The period ends on the last day of the month in which it starts: 01/01/2024 gives
        // 31/01/2024, and a start in February 2014 gives the 28th. Callers therefore pass the
        // first day of a month.
        r.DT_FIN = D(QDate(platform::base::TDateTimeToDate(inicio)).year(),
                     QDate(platform::base::TDateTimeToDate(inicio)).month(),
                     platform::base::TDateTimeToDate(inicio).daysInMonth());
        r.NOME = "EMPRESA";
        r.CNPJ = "11222333000181";
        r.UF = "SP";
        r.COD_MUN = 3550308;
        r.IND_ATIV = indAtivComercio;
    }
    // The closing 0990 comes last because its total covers the lines written before it as well as
    // itself. The child records have no call of their own here; their lines come out between 0001
    // and 0990.
    QStringList Escreve() {
        b.WriteRegistro0000();
        b.WriteRegistro0001();
        b.WriteRegistro0990();
        return b.Conteudo();
    }
};

// With IND_MOV set to imSemDados the block shrinks to 0000, 0001 and 0990, even though a 0100 and
// a 0140 were created. Their names say IGNORADO so that a leak would show up in the output, and
// every listed count has to be zero as well.
TEST(EpcBloco0, WithoutDataThreeLines) {
    Bloco0 x(D(2024, 1, 1));
    x.b.Registro0001New()->IND_MOV = imSemDados;
    x.b.Registro0100New()->NOME = "IGNORADO";
    x.b.Registro0140New()->NOME = "IGNORADO";
    EXPECT_EQ(x.Escreve(),
              QStringList({L({"0000", "005", "0", "0", "", "01012024", "31012024", "EMPRESA",
                              "11222333000181", "SP", "3550308", "", "00", "2"}),
                           L({"0001", "1"}), L({"0990", "3"})}));
    for (const auto& [registro, quantidade] : x.b.Contagens()) {
        EXPECT_EQ(quantidade, 0) << registro.toStdString();
    }
    EXPECT_TRUE(x.erros.isEmpty()) << x.erros.join("\n").toStdString();
}

// Every record of the block once, with the fields the layout pads, cuts or leaves empty.
TEST(EpcBloco0, WithDataGolden) {
    Bloco0 x(D(2024, 1, 1));
    TBloco_0& b = x.b;
    // The call returns the record the fixture already filled: the expected 0000 line holds both
    // the fixture's data and this SUFRAMA, padded from 1234 to 000001234.
    b.Registro0000New()->SUFRAMA = "1234";
    b.Registro0001New()->IND_MOV = imComDados;
    TRegistro0035& scp = *b.Registro0035New();
    scp.COD_SCP = "1";
    scp.DESC_SCP = "SCP UM";
    scp.INF_COMP = "INFO";
    TRegistro0100& c = *b.Registro0100New();
    c.NOME = "CONTADOR";
    c.CPF = "12345678909";
    c.CRC = "1SP123456";
    c.ENDERECO = "RUA A";
    c.NUM = "10";
    c.BAIRRO = "CENTRO";
    c.EMAIL = "c@x.com";
    c.COD_MUN = 3550308;
    TRegistro0110& reg = *b.Registro0110New();
    reg.COD_INC_TRIB = codEscrOpIncNaoCumulativo;
    reg.IND_APRO_CRED = indMetodoDeRateioProporcional;
    // This value is set on purpose although the expected 0110 line ends in a blank: with a
    // non-cumulative incidence the field is left empty whatever it holds.
    reg.IND_REG_CUM = codRegimeCompetEscritDetalhada;
    TRegistro0111& rec = *b.Registro0111New();
    rec.REC_BRU_NCUM_TRIB_MI = Currency::FromInt(1000);
    // FromRaw counts in ten-thousandths, so 2000050 is 200.0050. It sits exactly on the half cent
    // and is expected as 200,01, which fixes the rounding; 12000050 becomes 1200,01 in the same
    // way.
    rec.REC_BRU_NCUM_NT_MI = Currency::FromRaw(2000050);
    rec.REC_BRU_TOTAL = Currency::FromRaw(12000050);
    TRegistro0120& disp = *b.Registro0120New();
    // One digit short of month plus year: the expected line has 012024, padded on the left with a
    // zero.
    disp.MES_DISPENSA = "12024";
    disp.INF_COMP = "SEM RECEITA";
    TRegistro0140& est = *b.Registro0140New();
    est.COD_EST = "1";
    est.NOME = "EMPRESA";
    est.CNPJ = "11222333000181";
    est.UF = "SP";
    est.IE = "110042490114";
    est.COD_MUN = 3550308;
    est.IM = "123";
    TRegistro0145& cprb = *b.Registro0145New();
    cprb.COD_INC_TRIB = "1";
    cprb.VL_REC_TOT = Currency::FromInt(1000);
    cprb.VL_REC_ATIV = Currency::FromInt(800);
    cprb.VL_REC_DEMAIS_ATIV = Currency::FromInt(200);
    TRegistro0150& estrangeiro = *b.Registro0150New();
    estrangeiro.COD_PART = "F1";
    estrangeiro.NOME = "FOREIGN CO";
    // With a foreign country code the municipality is dropped: 3550308 is set below, yet the
    // expected line has a blank there. The next participant, with 01058, keeps the same
    // municipality.
    estrangeiro.COD_PAIS = "02496";
    estrangeiro.COD_MUN = 3550308;
    estrangeiro.ENDERECO = "MAIN ST";
    estrangeiro.NUM = "1";
    TRegistro0150& fornecedor = *b.Registro0150New();
    fornecedor.COD_PART = "P1";
    fornecedor.NOME = "FORNECEDOR";
    fornecedor.COD_PAIS = "01058";
    fornecedor.CNPJ = "11444777000161";
    fornecedor.COD_MUN = 3550308;
    fornecedor.ENDERECO = "RUA";
    fornecedor.NUM = "2";
    fornecedor.BAIRRO = "B";
    TRegistro0190& un = *b.Registro0190New();
    un.UNID = "UN";
    un.DESCR = "UNIDADE";
    TRegistro0200& item = *b.Registro0200New();
    item.COD_ITEM = "1";
    item.DESCR_ITEM = "PRODUTO";
    item.UNID_INV = "UN";
    item.COD_NCM = "22021000";
    item.COD_GEN = "22";
    item.ALIQ_ICMS = 18.0;
    // 0205, 0206 and 0208 hang from the 0200 created last, so they must be made before the second
    // item. Moving them below it would put their lines after the SERVICO line.
    TRegistro0205& antigo = *b.Registro0205New();
    antigo.DESCR_ANT_ITEM = "NOME ANTIGO";
    antigo.DT_INI = D(2023, 1, 1);
    antigo.DT_FIM = D(2023, 12, 31);
    antigo.COD_ANT_ITEM = "A1";
    b.Registro0206New()->COD_COMB = "  ";  // blank: no 0206 line
    TRegistro0208& bebida = *b.Registro0208New();
    bebida.COD_TAB = codIndTabII;
    bebida.COD_GRU = "10";
    bebida.MARCA_COM = "MARCA";
    TRegistro0200& servico = *b.Registro0200New();
    servico.COD_ITEM = "2";
    servico.DESCR_ITEM = "SERVICO";
    servico.TIPO_ITEM = tiServicos;
    // X9 is there to trigger the one message this test expects. The line is still written with X9
    // in it, so a failed check neither drops the record nor clears the field.
    servico.COD_GEN = "X9";
    servico.COD_LST = "17.01";
    b.Registro0206New()->COD_COMB = "320102001";
    TRegistro0400& nat = *b.Registro0400New();
    nat.COD_NAT = "N1";
    nat.DESCR_NAT = "VENDA";
    TRegistro0450& inf = *b.Registro0450New();
    inf.COD_INF = "I1";
    inf.TXT = "INFORMACAO";
    TRegistro0500& conta = *b.Registro0500New();
    conta.DT_ALT = D(2020, 1, 1);
    conta.COD_NAT_CC = ncgResultado;
    conta.IND_CTA = indCTAnalitica;
    conta.NIVEL = "5";
    conta.COD_CTA = "3.1.1";
    conta.NOME_CTA = "RECEITA";
    TRegistro0600& ccus = *b.Registro0600New();
    ccus.COD_CCUS = "CC1";
    ccus.CCUS = "VENDAS";
    TRegistro0900& resumo = *b.Registro0900New();
    // There is one 0900 per block: asking again returns the same record and does not add a second.
    EXPECT_EQ(b.Registro0900New(), &resumo);
    resumo.REC_TOTAL_BLOCO_A = 1234.5;
    // An explicit zero is written as 0,00, while a null value, such as REC_TOTAL_NRB_PERIODO
    // below, leaves the field blank. Totals that were never set also come out as 0,00, so the two
    // kinds of field have different defaults.
    resumo.REC_NRB_BLOCO_C = 0.0;
    resumo.REC_TOTAL_PERIODO = 1234.5;
    resumo.REC_TOTAL_NRB_PERIODO = NumeroOpcional::Nulo();

    // Unset fields do not all look alike: two fields of 0100 come out as eight and ten zeros,
    // while the missing date of 0600 stays blank. The order is also part of the check, with each
    // 0200 followed by its own children before the next one.
    const QStringList esperado{
        L({"0000", "005", "0", "0", "", "01012024", "31012024", "EMPRESA", "11222333000181", "SP",
           "3550308", "000001234", "00", "2"}),
        L({"0001", "0"}),
        L({"0035", "00000000000001", "SCP UM", "INFO"}),
        L({"0100", "CONTADOR", "12345678909", "1SP123456", "", "00000000", "RUA A", "10", "",
           "CENTRO", "0000000000", "", "c@x.com", "3550308"}),
        L({"0110", "1", "2", "1", ""}),
        L({"0111", "1000,00", "200,01", "0,00", "0,00", "1200,01"}),
        L({"0120", "012024", "SEM RECEITA"}),
        L({"0140", "1", "EMPRESA", "11222333000181", "SP", "110042490114", "3550308", "123", ""}),
        L({"0145", "1", "1000,00", "800,00", "200,00", ""}),
        L({"0150", "F1", "FOREIGN CO", "02496", "", "", "", "", "", "MAIN ST", "1", "", ""}),
        L({"0150", "P1", "FORNECEDOR", "01058", "11444777000161", "", "", "3550308", "", "RUA", "2",
           "", "B"}),
        L({"0190", "UN", "UNIDADE"}),
        L({"0200", "1", "PRODUTO", "", "", "UN", "00", "22021000", "", "22", "", "18,00"}),
        L({"0205", "NOME ANTIGO", "01012023", "31122023", "A1"}),
        L({"0208", "02", "10", "MARCA"}),
        L({"0200", "2", "SERVICO", "", "", "", "09", "", "", "X9", "17.01", ""}),
        L({"0206", "320102001"}),
        L({"0400", "N1", "VENDA"}),
        L({"0450", "I1", "INFORMACAO"}),
        L({"0500", "01012020", "04", "A", "5", "3.1.1", "RECEITA", "", ""}),
        L({"0600", "", "CC1", "VENDAS"}),
        L({"0900", "1234,50", "", "0,00", "0,00", "0,00", "", "0,00", "", "0,00", "", "0,00", "",
           "1234,50", ""}),
        L({"0990", "23"}),
    };
    const QStringList escrito = x.Escreve();
    EXPECT_EQ(escrito, esperado);
    // Repeats the comparison line by line so that a failure names the index that differs. The
    // bound is the shorter list, which keeps the indexing valid when a line is missing or extra.
    for (int i = 0; i < std::min(escrito.size(), esperado.size()); ++i) {
        EXPECT_EQ(escrito[i], esperado[i]) << i;
    }
    EXPECT_EQ(x.erros, QStringList({"(0-0200) O código do gênero \"X9\" digitado é inválido!"}));
    EXPECT_EQ(b.RegistroCount("0150"), 2);
    EXPECT_EQ(b.RegistroCount("0200"), 2);
    // Two 0206 records were created but one has a blank code, so the count follows the lines
    // written and not the records held.
    EXPECT_EQ(b.RegistroCount("0206"), 1);
    EXPECT_EQ(b.Registro0145Count(), 1);
    EXPECT_EQ(b.Registro0990().QTD_LIN_0, 23);
}

// 0110 by layout version and incidence: fields and blanks.
TEST(EpcBloco0, Registro0110ByVersion) {
    struct Caso {
        TFxVersaoLeiauteSPEDContribuicoes versao;
        TFxCodIncTrib incidencia;
        TFxIndAtiv atividade;
        QStringList linha;
    };
    // The fourth value exists from vlVersao201 on; the rows for older versions end after three. A
    // cumulative incidence leaves the second value blank from vlVersao200 on, while vlVersao100
    // still writes 1 there.
    const Caso casos[] = {
        {vlVersao310, codEscrOpIncCumulativo, indAtivComercio, {"0110", "2", "", "1", "9"}},
        {vlVersao310, codEscrOpIncNaoCumulativo, indAtivComercio, {"0110", "1", "1", "1", ""}},
        {vlVersao201, codEscrOpIncCumulativo, indAtivoFincanceira, {"0110", "2", "", "1", ""}},
        {vlVersao200, codEscrOpIncCumulativo, indAtivComercio, {"0110", "2", "", "1"}},
        {vlVersao101, codEscrOpIncAmbos, indAtivComercio, {"0110", "3", "1", "1"}},
        {vlVersao100, codEscrOpIncCumulativo, indAtivComercio, {"0110", "2", "1", "1"}},
    };
    for (const Caso& c : casos) {
        Bloco0 x(D(2024, 1, 1));
        x.b.Registro0000New()->COD_VER = c.versao;
        x.b.Registro0000New()->IND_ATIV = c.atividade;
        x.b.Registro0001New()->IND_MOV = imComDados;
        TRegistro0110& r = *x.b.Registro0110New();
        r.COD_INC_TRIB = c.incidencia;
        r.IND_REG_CUM = codRegimeCompetEscritDetalhada;
        const QStringList linhas = x.Escreve();
        // Index 2 is the 0110 because no 0035 or 0100 was created, so it comes right after 0000
        // and 0001. The ASSERT stops the test before an index past the end.
        ASSERT_GE(linhas.size(), 3);
        EXPECT_EQ(linhas[2], L(c.linha)) << c.versao << " " << c.incidencia;
    }
}

// 0035 exists from March 2014 and 0145 until 2024: outside they leave neither lines nor counts.
TEST(EpcBloco0, RecordsByPeriod) {
    struct Caso {
        TDateTime inicio;
        bool com0035, com0145;
    };
    // The dates sit on both sides of each limit: February and March 2014 for 0035, December 2024
    // and January 2025 for 0145. Creating a record outside its period raises nothing; it just is
    // not counted.
    for (const Caso& c : {Caso{D(2014, 2, 1), false, true}, Caso{D(2014, 3, 1), true, true},
                          Caso{D(2024, 12, 1), true, true}, Caso{D(2025, 1, 1), true, false}}) {
        Bloco0 x(c.inicio);
        x.b.Registro0001New()->IND_MOV = imComDados;
        x.b.Registro0035New()->COD_SCP = "12345678000195";
        x.b.Registro0140New()->NOME = "EST";
        x.b.Registro0145New()->COD_INC_TRIB = "1";
        x.Escreve();
        EXPECT_EQ(x.b.RegistroCount("0035"), c.com0035 ? 1 : 0);
        EXPECT_EQ(x.b.Registro0145Count(), c.com0145 ? 1 : 0);
    }
}

// Breaks several checks at once and expects all of them to be reported, in the order the records
// are written, with nine lines still produced. The 0140 has only a name and yields no message.
TEST(EpcBloco0, ChecksReportAndWritingGoesOn) {
    Bloco0 x(D(2024, 1, 1));
    TRegistro0000& r = *x.b.Registro0000New();
    r.CNPJ = "11222333000100";
    r.UF = "XX";
    r.COD_MUN = 1234;
    x.b.Registro0001New()->IND_MOV = imComDados;
    TRegistro0100& c = *x.b.Registro0100New();
    c.NOME = "JOAO";
    c.CPF = "11111111112";
    c.COD_MUN = 3550308;
    // This accountant has no name, so the messages show an empty place after CONTADOR, and the
    // municipality never set is reported as 0. The missing name gets a message of its own at the
    // end.
    x.b.Registro0100New()->CNPJ = "11222333000181";
    x.b.Registro0140New()->NOME = "EST";
    TRegistro0150& p = *x.b.Registro0150New();
    p.COD_PART = "P9";
    p.NOME = "X";
    p.CNPJ = "1";
    x.b.Registro0150New()->CPF = "12345678900";
    EXPECT_EQ(x.Escreve().size(), 9);
    EXPECT_EQ(x.erros, QStringList({
                           "(0-0000) ENTIDADE: O CNPJ \"11222333000100\" digitado é inválido!",
                           "(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!",
                           "(0-0000) ENTIDADE: O código do município \"1234\" digitado é inválido!",
                           "(0-0100) CONTADOR JOAO: O CRC é obrigatório!",
                           "(0-0100) CONTADOR JOAO: O CPF \"11111111112\" digitado é inválido!",
                           "(0-0100) CONTADOR : O CRC é obrigatório!",
                           "(0-0100) CONTADOR : O código do município \"0\" digitado é inválido!",
                           "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!",
                           "(0-0150) P9-X, o CNPJ \"1\" digitado é inválido!",
                           "(0-0150) -, o CPF \"12345678900\" digitado é inválido!",
                           "(0-0150) O nome do participante é obrigatório!",
                       }));
}

// A child without its parent is refused with a message naming both, and nothing is added.
TEST(EpcBloco0, ChildWithoutParentIsRefused) {
    struct Caso {
        std::function<void(TBloco_0&)> criar;
        const char* mensagem;
    };
    const Caso semEstabelecimento[] = {
        {[](TBloco_0& b) { b.Registro0150New(); },
         "O registro 0150 deve ser filho do registro 0140, e não existe nenhum 0140 pai!"},
        {[](TBloco_0& b) { b.Registro0190New(); },
         "O registro 0190 deve ser filho do registro 0140, e não existe nenhum 0140 pai!"},
        {[](TBloco_0& b) { b.Registro0200New(); },
         "O registro 0200 deve ser filho do registro 0140, e não existe nenhum 0140 pai!"},
        {[](TBloco_0& b) { b.Registro0400New(); },
         "O registro 0400 deve ser filho do registro 0140, e não existe nenhum 0140 pai!"},
        {[](TBloco_0& b) { b.Registro0145New(); },
         "O registro 0145 deve ser filho do registro 0140, e não existe nenhum 0140 pai!"},
    };
    for (const Caso& c : semEstabelecimento) {
        // A fresh block for each case, so that no earlier call can have left a parent behind.
        // ADD_FAILURE is reached only when the New call returns without throwing.
        TBloco_0 b;
        try {
            c.criar(b);
            ADD_FAILURE() << c.mensagem;
        } catch (const EFxSPEDPisCofinsException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    TBloco_0 b;
    b.Registro0140New();
    try {
        b.Registro0205New();
        ADD_FAILURE();
    } catch (const EFxSPEDPisCofinsException& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("O registro 0205 deve ser filho do registro "
                                                  "0200, e não existe nenhum 0200 pai!"));
    }
    EXPECT_THROW(b.Registro0208New(), EFxSPEDPisCofinsException);
    // The refused children must not have made up a 0200 to hang from: the establishment still has
    // none.
    EXPECT_EQ(b.Registro0001().Registro0140[0]->Registro0200.Count(), 0);
}

// A participant is found by CNPJ, by CPF or by code, each needing the whole text in the same case:
// cli1 does not find CLI1, and 1.10 does not find the account 1.1. The accounts are searched in
// the 0001 record and the other lists in the establishment.
TEST(EpcBloco0, LookupsCompareExactly) {
    TBloco_0 b;
    TRegistro0140& e = *b.Registro0140New();
    TRegistro0150& p = *b.Registro0150New();
    p.COD_PART = "CLI1";
    p.CNPJ = "11444777000161";
    p.CPF = "12345678909";
    b.Registro0190New()->UNID = "KG";
    b.Registro0200New()->COD_ITEM = "A1";
    b.Registro0400New()->COD_NAT = "N1";
    b.Registro0500New()->COD_CTA = "1.1";
    EXPECT_TRUE(e.Registro0150.LocalizaRegistro("11444777000161"));
    EXPECT_TRUE(e.Registro0150.LocalizaRegistro("12345678909"));
    EXPECT_TRUE(e.Registro0150.LocalizaRegistro("CLI1"));
    EXPECT_FALSE(e.Registro0150.LocalizaRegistro("cli1"));
    EXPECT_TRUE(e.Registro0190.LocalizaRegistro("KG"));
    EXPECT_FALSE(e.Registro0190.LocalizaRegistro("kg"));
    EXPECT_TRUE(e.Registro0200.LocalizaRegistro("A1"));
    EXPECT_TRUE(e.Registro0400.LocalizaRegistro("N1"));
    EXPECT_TRUE(b.Registro0001().Registro0500.LocalizaRegistro("1.1"));
    EXPECT_FALSE(b.Registro0001().Registro0500.LocalizaRegistro("1.10"));
}

}  // namespace
}  // namespace tools::sped::efdcontrib
