/*
 * Exercises TBloco_C by building a tree of records, writing it as delimited lines and comparing
 * lines, counters and error messages with literal expectations. A typical test appends records
 * through the New methods, where a child lands under the parent created last, marks the block as
 * holding data, then calls WriteRegistroC001 and WriteRegistroC990. Writing frees the records, so
 * references into the tree are good only until then. BlocoCTest covers invoices, handlers and
 * repeated passes; BlocoCItensTest reuses its blocks for items, consumer notes, fiscal printers
 * and electronic coupons.
 */
#include "tools/sped/efd/core/bloco_c.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <stdexcept>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::efd {
namespace {

using platform::base::DateToTDateTime;
using tools::sped::testing::CamposDaLinha;

TDateTime D(int a, int m, int d) {
    return DateToTDateTime(QDate(a, m, d));
}

// Decimals beyond the second survive the conversion: M(1.234) in C176PorPeriodoEVersao comes out
// as 1,234 in a field written with three decimals.
Currency M(double v) {
    return Currency::FromDoubleBankers(v);
}

// Shared by the invoices of models 55 and 65. A regular model 55 invoice with a blank key raises a
// message, so leaving the key out would add entries to mensagens.
const QString kChave = QStringLiteral("35240111222333000181550010000001231000001234");

// Block C set up as the file component sets it: delimiter, mask, period and block 0.
class BlocoCTest : public ::testing::Test {
protected:
    // January 2024 with version 117 is the default; tests about an older layout call Periodo again
    // with their own date and version before adding records.
    void SetUp() override { Periodo(D(2024, 1, 1), vlVersao117); }
    // Gives both blocks the same formatting and period. The expected lines depend on it: with the
    // mask "#0.00" an amount of 150.5 is written as 150,50.
    void Periodo(TDateTime ini, TFxVersaoLeiauteSPEDFiscal versao) {
        // The casts give the braced list one element type, the common base; two different pointer
        // types would not deduce.
        for (TFxSPED* b : {static_cast<TFxSPED*>(&c), static_cast<TFxSPED*>(&b0)}) {
            b->SetDelimitador(QStringLiteral("|"));
            b->SetTrimString(true);
            b->SetCurMascara(QStringLiteral("#0.00"));
            b->SetDT_INI(ini);
            // The last day of the month: the start plus one month, less one day, since a TDateTime
            // counts in days. 1 January 2024 becomes 1 February and then 31 January. This holds
            // when ini is the first of a month.
            b->SetDT_FIN(DateToTDateTime(platform::base::TDateTimeToDate(ini).addMonths(1)) - 1);
        }
        // The layout version lives in record 0000 of block 0, and block C takes it from there
        // through SetBloco_0. Changing b0 therefore changes what c writes.
        b0.Registro0000().COD_VER = versao;
        c.SetBloco_0(&b0);
        // Gathers the messages in the order they are raised, so tests can check both their text
        // and their sequence. A repeated call to Periodo does not make a message arrive twice.
        c.SetOnError([this](const QString& m) { mensagens << m; });
    }
    // A regular exit invoice of model "55" with its key.
    TRegistroC100& Nota(const QString& modelo = QStringLiteral("55")) {
        // The block owns the record. The reference serves to adjust fields before writing and
        // dangles once WriteRegistroC001 has freed the tree.
        TRegistroC100& r = *c.RegistroC100New();
        r.IND_OPER = tpSaidaPrestacao;
        r.IND_EMIT = edEmissaoPropria;
        r.COD_PART = "P1";
        r.COD_MOD = modelo;
        r.COD_SIT = sdRegular;
        r.SER = "1";
        r.NUM_DOC = "123";
        r.CHV_NFE = kChave;
        r.DT_DOC = D(2024, 1, 5);
        r.DT_E_S = D(2024, 1, 6);
        r.VL_DOC = M(150.5);
        r.IND_PGTO = tpPrazo;
        r.VL_MERC = M(150.5);
        r.IND_FRT = tfSemCobrancaFrete;
        r.VL_BC_ICMS = M(150.5);
        r.VL_ICMS = M(27.09);
        return r;
    }
    // The block's lines from C001 to C990.
    QStringList Escrever() {
        // RegistroC001New can come after the records were added: it hands back the opening record
        // with its children still in place. Without imComDados the records would not be written.
        c.RegistroC001New()->IND_MOV = imComDados;
        c.WriteRegistroC001();
        c.WriteRegistroC990();
        return c.Conteudo();
    }
    // The lines between C001 and C990.
    QStringList Registros() {
        QStringList l = Escrever();
        // Drops the first and the last line, C001 and C990, so a block with one invoice gives 3 -
        // 2 = 1 line.
        return l.mid(1, l.size() - 2);
    }
    // Declared before c so that it is destroyed after it, because c holds a pointer to this block.
    TBloco_0 b0;
    TBloco_C c;
    QStringList mensagens;
};

TEST_F(BlocoCTest, AberturaEFechamentoComESemDados) {
    // Without data the tree is not written and stays as filled.
    c.RegistroC100New();
    // imSemDados is written as "1" and imComDados as "0". The invoice added above is there to show
    // that the indicator, not the presence of records, decides whether the tree is written.
    c.RegistroC001New()->IND_MOV = imSemDados;
    c.WriteRegistroC001();
    c.WriteRegistroC990();
    // The total in C990 includes the opening and closing lines, so an empty block gives 2.
    EXPECT_EQ(c.Conteudo(), (QStringList{"|C001|1|", "|C990|2|"}));
    // The counter follows written records and the Count below follows records still in the tree,
    // which is why the two differ here.
    EXPECT_EQ(c.RegistroC100Count, 0);
    EXPECT_EQ(c.RegistroC001().RegistroC100.Count(), 1);

    // A block without block 0, mask or period can still be opened and closed, as long as it has no
    // records. The indicator stays "0" although nothing lies between the two lines.
    TBloco_C vazio;
    vazio.SetDelimitador("|");
    vazio.RegistroC001New()->IND_MOV = imComDados;
    vazio.WriteRegistroC001();
    vazio.WriteRegistroC990();
    EXPECT_EQ(vazio.Conteudo(), (QStringList{"|C001|0|", "|C990|2|"}));
}

TEST_F(BlocoCTest, NotaRegularModelo55) {
    Nota();
    // The expected line has 29 fields. Unset amounts appear as 0,00 up to the 25th field, while
    // the last four stay empty even in a regular invoice.
    EXPECT_EQ(Escrever(), (QStringList{"|C001|0|",
                                       "|C100|1|0|P1|55|00|1|123|" + kChave +
                                           "|05012024|06012024|150,50|1|0,00|0,00|150,50|9|0,00|"
                                           "0,00|0,00|150,50|27,09|0,00|0,00|0,00|||||",
                                       "|C990|3|"}));
    EXPECT_EQ(mensagens, QStringList());
    EXPECT_EQ(c.RegistroC100Count, 1);
    // Once written, the invoice has left the tree, while RegistroC100Count keeps the 1.
    EXPECT_EQ(c.RegistroC001().RegistroC100.Count(), 0);
}

TEST_F(BlocoCTest, NotaSemValorEsvaziaDatasIndicadoresEZeros) {
    struct Caso {
        TFxCodSit sit;
        bool semValor;
    };
    // Four situations strip the document of dates, indicators and zero amounts. The other three
    // are written like a regular invoice, so each assertion below compares emptiness with semValor
    // instead of having two branches.
    const Caso casos[] = {{sdCancelado, true},       {sdCanceladoExtemp, true},
                          {sdDoctoDenegado, true},   {sdDoctoNumInutilizada, true},
                          {sdExtempRegular, false},  {sdFiscalCompl, false},
                          {sdRegimeEspecNEsp, false}};
    for (const Caso& caso : casos) {
        // A new block for each case keeps the C100 line at index 1 and carries no counters or
        // lines over from the previous situation.
        TBloco_C bloco;
        bloco.SetDelimitador("|");
        bloco.SetCurMascara("#0.00");
        bloco.SetTrimString(true);
        bloco.SetDT_INI(D(2024, 1, 1));
        bloco.RegistroC001New()->IND_MOV = imComDados;
        TRegistroC100& r = *bloco.RegistroC100New();
        r.COD_MOD = "55";
        r.CHV_NFE = kChave;
        r.COD_SIT = caso.sit;
        r.DT_DOC = D(2024, 1, 5);
        r.DT_E_S = D(2024, 1, 5);
        r.IND_PGTO = tpVista;
        r.IND_FRT = tfPorContaEmitente;
        r.VL_DOC = M(10);
        // The record is freed once written: its state is read while its children are written.
        bool semDatas = false, semIndicadores = false;
        // This handler runs after the C100 line and before the C120 children, and it runs even for
        // an invoice without C120. That makes it a moment when r is still alive and already
        // changed.
        bloco.OnBeforeWriteRegistroC120 = [&](QString&) {
            // Zero is how an absent date is stored in memory; for C100 it gives an empty field.
            semDatas = r.DT_DOC == 0 && r.DT_E_S == 0;
            semIndicadores = r.IND_FRT == tfNenhum && r.IND_PGTO == tpNenhum;
        };
        bloco.WriteRegistroC001();
        // f[0] is the record name, so f[i] is field i + 1. The messages below add 1 for the same
        // reason.
        QStringList f = CamposDaLinha(bloco.Conteudo().value(1));
        // A fatal assertion, because the indexes up to 28 used below would be out of range on a
        // shorter line.
        ASSERT_EQ(f.size(), 29) << caso.sit;
        // Fields 10, 11, 13 and 17: dates and indicators.
        EXPECT_EQ(f[9].isEmpty(), caso.semValor) << caso.sit;
        EXPECT_EQ(f[10].isEmpty(), caso.semValor) << caso.sit;
        // Both tpVista and tfPorContaEmitente give "0" in this period, so an empty field can come
        // only from the situation and not from an indicator lacking a code.
        EXPECT_EQ(f[12], caso.semValor ? "" : "0") << caso.sit;
        EXPECT_EQ(f[16], caso.semValor ? "" : "0") << caso.sit;
        EXPECT_EQ(f[11], "10,00") << caso.sit;  // a value is still written
        // The remaining amounts are left at zero, which a void document turns into empty fields.
        // Index 16 is missing from the list because it is the freight indicator, checked above.
        for (int i : {13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24}) {
            EXPECT_EQ(f[i], caso.semValor ? "" : "0,00") << caso.sit << " campo " << i + 1;
        }
        // The last four fields are empty when unset, whatever the situation.
        for (int i : {25, 26, 27, 28}) {
            EXPECT_EQ(f[i], "") << caso.sit << " campo " << i + 1;
        }
        // The void document is changed in memory before its line.
        EXPECT_EQ(semDatas, caso.semValor) << caso.sit;
        EXPECT_EQ(semIndicadores, caso.semValor) << caso.sit;
    }
}

TEST_F(BlocoCTest, Modelo65DeixaSTEIPIVaziosQuandoZero) {
    Nota("65").CHV_NFE = kChave;
    Nota("55");
    // Both invoices carry the same amounts, so any difference between the two lines comes from the
    // model alone.
    QStringList l = Registros();
    ASSERT_EQ(l.size(), 2);
    QStringList f65 = CamposDaLinha(l[0]);
    QStringList f55 = CamposDaLinha(l[1]);
    // Fields 23 to 25. Zeros there vanish for model 65 and remain 0,00 for model 55.
    for (int i : {22, 23, 24}) {
        EXPECT_EQ(f65[i], "") << i + 1;
        EXPECT_EQ(f55[i], "0,00") << i + 1;
    }
    EXPECT_EQ(f65[13], "0,00");  // the discount stays a zero
}

TEST_F(BlocoCTest, CodigoDePagamentoPorPeriodo) {
    struct Caso {
        TFxIndPgto pgto;
        TDateTime ini;
        const char* codigo;
    };
    // The dates lie on either side of 1 July 2012. Across it tpOutros goes from no code to "2" and
    // tpSemPagamento from "9" to no code, while tpVista, tpPrazo and tpNenhum keep theirs.
    const Caso casos[] = {
        {tpVista, D(2012, 6, 1), "0"},       {tpPrazo, D(2012, 6, 1), "1"},
        {tpOutros, D(2012, 6, 1), ""},       {tpSemPagamento, D(2012, 6, 1), "9"},
        {tpNenhum, D(2012, 6, 1), ""},       {tpVista, D(2012, 7, 1), "0"},
        {tpPrazo, D(2012, 7, 1), "1"},       {tpOutros, D(2012, 7, 1), "2"},
        {tpSemPagamento, D(2012, 7, 1), ""}, {tpNenhum, D(2012, 7, 1), ""},
    };
    for (const Caso& caso : casos) {
        TBloco_C bloco;
        bloco.SetDelimitador("|");
        bloco.SetDT_INI(caso.ini);
        bloco.RegistroC001New()->IND_MOV = imComDados;
        // A document before it with a code: an indicator without code never repeats it.
        bloco.RegistroC100New()->IND_PGTO = tpPrazo;
        // The second invoice is the one under test. Had the code of the first leaked into it, a
        // case expecting "" would show "1".
        bloco.RegistroC100New()->IND_PGTO = caso.pgto;
        bloco.WriteRegistroC001();
        EXPECT_EQ(CamposDaLinha(bloco.Conteudo().value(2)).value(12), caso.codigo)
            << caso.pgto << " " << caso.ini;
    }
}

TEST_F(BlocoCTest, CodigoDeFretePorPeriodo) {
    // Two boundaries, 1 January 2012 and 1 January 2018, each with the month before or a month in
    // the range between. The four entries match the four columns of codigos below.
    const TDateTime periodos[] = {D(2011, 12, 1), D(2012, 1, 1), D(2017, 12, 1), D(2018, 1, 1)};
    struct Caso {
        TFxIndFrt frt;
        const char* codigos[4];
    };
    // The meaning of a digit changes with the period: "1" is the issuer's freight in the first
    // column and the recipient's in the others. The two own-transport values share the codes of
    // issuer and recipient until 2018, when they become "3" and "4".
    const Caso casos[] = {
        {tfPorContaEmitente, {"1", "0", "0", "0"}},
        {tfPorContaDestinatario, {"2", "1", "1", "1"}},
        {tfPorContaTerceiros, {"0", "2", "2", "2"}},
        {tfProprioPorContaRemetente, {"1", "0", "0", "3"}},
        {tfProprioPorContaDestinatario, {"2", "1", "1", "4"}},
        {tfSemCobrancaFrete, {"9", "9", "9", "9"}},
        {tfNenhum, {"", "", "", ""}},
    };
    for (const Caso& caso : casos) {
        for (int p = 0; p < 4; ++p) {
            TBloco_C bloco;
            bloco.SetDelimitador("|");
            bloco.SetDT_INI(periodos[p]);
            bloco.RegistroC001New()->IND_MOV = imComDados;
            bloco.RegistroC100New()->IND_FRT = caso.frt;
            bloco.WriteRegistroC001();
            EXPECT_EQ(CamposDaLinha(bloco.Conteudo().value(1)).value(16), caso.codigos[p])
                << caso.frt << " período " << p;
        }
    }
}

TEST_F(BlocoCTest, MensagemDaChaveDeAcesso) {
    // A key made of spaces counts as missing.
    Nota().CHV_NFE = "  ";
    Nota().COD_SIT = sdDoctoNumInutilizada;
    // Items are numbered from zero, so 1 is the invoice just added. Its key is blank as well, but
    // a voided number raises no message.
    c.RegistroC001().RegistroC100.GetItem(1)->CHV_NFE.clear();
    // Model "01" without a key raises no message either, which leaves the first invoice as the
    // sole source of the expected text.
    TRegistroC100& d = Nota("01");
    d.CHV_NFE.clear();
    QStringList l = Registros();
    EXPECT_EQ(l.size(), 3);  // every line is written
    // The message shows the key as it was filled: after "ChaveNF:" comes the usual space and then
    // the two spaces of the field.
    EXPECT_EQ(mensagens, QStringList{"(C-C100) Nota: 123\r\n"
                                     "         Série: 1\r\n"
                                     "         Emitida no dia: 05/01/2024\r\n"
                                     "         Modelo: 55\r\n"
                                     "         ChaveNF:   \r\n"});
}

TEST_F(BlocoCTest, ComplementosC101C105C195C197) {
    Nota();
    // Creation order matters: each New attaches to the invoice added last, and C197 to the C195
    // added last.
    TRegistroC101& dif = *c.RegistroC101New();
    dif.VL_FCP_UF_DEST = M(1.5);
    dif.VL_ICMS_UF_DEST = M(12.34);
    TRegistroC105& dest = *c.RegistroC105New();
    dest.OPER = toRecusadeRecebimento;
    // Not a valid state code. The message is raised, yet the line is still written with XX and
    // still counted.
    dest.UF = "XX";
    TRegistroC195& obs = *c.RegistroC195New();
    obs.COD_OBS = "OBS1";
    obs.TXT_COMPL = "TEXTO";
    TRegistroC197& aj = *c.RegistroC197New();
    aj.COD_AJ = "SP10090718";
    aj.COD_ITEM = "1";
    aj.VL_BC_ICMS = M(100);
    aj.ALIQ_ICMS = M(18);
    aj.VL_ICMS = M(18);
    QStringList l = Registros();
    // The first line, C100, is skipped. Amounts left unset in C101 and C197 appear as 0,00, and an
    // unset text in C197 leaves an empty field.
    EXPECT_EQ(l.mid(1), (QStringList{"|C101|1,50|12,34|0,00|", "|C105|2|XX|", "|C195|OBS1|TEXTO|",
                                     "|C197|SP10090718||1|100,00|18,00|18,00|0,00|"}));
    EXPECT_EQ(mensagens, QStringList{"(C-C105) UF DESTINO: A UF \"XX\" informada é inválida!"});
    EXPECT_EQ(c.RegistroC101Count, 1);
    EXPECT_EQ(c.RegistroC105Count, 1);
    EXPECT_EQ(c.RegistroC195Count, 1);
    EXPECT_EQ(c.RegistroC197Count, 1);
}

TEST_F(BlocoCTest, C191SoAPartirDaVersao112) {
    // The date is the same in both rounds, so the presence of C191 depends on the version alone.
    for (auto [versao, escreve] : {std::pair{vlVersao111, false}, std::pair{vlVersao112, true}}) {
        Periodo(D(2019, 1, 1), versao);
        // Removes lines, tree and counters of the previous round but keeps delimiter and mask.
        // Without it the second round would append to the first and the counts would not match.
        c.LimpaRegistros();
        Nota();
        TRegistroC190& a = *c.RegistroC190New();
        // Written as 000: a short code is padded with zeros to three digits.
        a.CST_ICMS = "0";
        a.CFOP = "5102";
        a.ALIQ_ICMS = M(18);
        a.VL_OPR = M(150.5);
        // Both calls attach to the same C190, which may have several C191 children.
        c.RegistroC191New()->VL_FCP_OP = M(1.5);
        c.RegistroC191New()->VL_FCP_ST = M(2);
        QStringList l = Registros();
        QStringList esperado{"|C190|000|5102|18,00|150,50|0,00|0,00|0,00|0,00|0,00|0,00||"};
        if (escreve) {
            esperado << "|C191|1,50|0,00|0,00|"
                     << "|C191|0,00|2,00|0,00|";
        }
        EXPECT_EQ(l.mid(1), esperado) << versao;
        EXPECT_EQ(c.RegistroC191Count, escreve ? 2 : 0) << versao;
        // The 4 are C001, C100, C190 and C990; version 112 adds the two C191 and gives 6. For
        // version 111 the two records exist in the tree but enter neither the lines nor the
        // totals.
        EXPECT_EQ(c.RegistroC990().QTD_LIN_C, 4 + (escreve ? 2 : 0)) << versao;
    }
}

TEST_F(BlocoCTest, C110ComSeusDetalhesE113PorVersao) {
    // The two versions differ in one closing field of C113. It is left unset here, so the
    // difference shows up as one more delimiter.
    for (auto [versao, chave] : {std::pair{vlVersao109, false}, std::pair{vlVersao110, true}}) {
        Periodo(D(2016, 1, 1), versao);
        c.LimpaRegistros();
        Nota();
        TRegistroC110& inf = *c.RegistroC110New();
        inf.COD_INF = "INF1";
        inf.TXT_COMPL = "COMPLEMENTO";
        // From here to C116 all six records become children of the C110 above, and they are
        // written in the order of their record numbers.
        TRegistroC111& proc = *c.RegistroC111New();
        proc.NUM_PROC = "PROC1";
        // The enumerations are written as codes: opOutros as 9, daGNRE as 1, edTerceiros as 1 and
        // ttOutros as 9.
        proc.IND_PROC = opOutros;
        TRegistroC112& da = *c.RegistroC112New();
        da.COD_DA = daGNRE;
        da.UF = "RJ";
        da.NUM_DA = "DA1";
        da.DT_VCTO = D(2016, 1, 10);
        TRegistroC113& ref = *c.RegistroC113New();
        ref.IND_OPER = tpSaidaPrestacao;
        ref.IND_EMIT = edTerceiros;
        ref.COD_PART = "P2";
        ref.COD_MOD = "55";
        ref.SER = "2";
        ref.NUM_DOC = "77";
        ref.DT_DOC = D(2015, 12, 20);
        TRegistroC114& cf = *c.RegistroC114New();
        cf.COD_MOD = "2D";
        cf.ECF_FAB = "FAB1";
        cf.ECF_CX = "1";
        cf.NUM_DOC = "55";
        cf.DT_DOC = D(2016, 1, 3);
        TRegistroC115& local = *c.RegistroC115New();
        local.IND_CARGA = ttOutros;
        local.CNPJ_COL = "11222333000181";
        local.COD_MUN_COL = "3550308";
        TRegistroC116& cfe = *c.RegistroC116New();
        cfe.COD_MOD = "59";
        cfe.NR_SAT = "900001";
        cfe.NUM_CFE = "12";
        cfe.DT_DOC = D(2016, 1, 4);
        QStringList esperado{
            "|C110|INF1|COMPLEMENTO|",
            "|C111|PROC1|9|",
            "|C112|1|RJ|DA1||0,00|10012016||",
            chave ? "|C113|1|1|P2|55|2||77|20122015||" : "|C113|1|1|P2|55|2||77|20122015|",
            "|C114|2D|FAB1|1|55|03012016|",
            "|C115|9|11222333000181|||3550308|||||",
            "|C116|59|900001||12|04012016|"};
        EXPECT_EQ(Registros().mid(1), esperado) << versao;
        // The second round would find 2 in each counter if LimpaRegistros did not reset them.
        for (int contador :
             {c.RegistroC110Count, c.RegistroC111Count, c.RegistroC112Count, c.RegistroC113Count,
              c.RegistroC114Count, c.RegistroC115Count, c.RegistroC116Count}) {
            EXPECT_EQ(contador, 1);
        }
    }
}

TEST_F(BlocoCTest, MensagensDePerfilPelaDirecaoDaOperacao) {
    // %1 takes the record name and %2 the direction. Each record has one direction in which it is
    // unexpected: exit for C120, entry for C130, C160 and C165.
    const QString msg = QStringLiteral(
        "O Registro%1, não deve ser gerado em movimentações de %2, no PerfilA e no PerfilB, "
        "conforme ATO COTEPE 09/08");
    // Exit with two C120: one message; entry with C120: none.
    Nota();
    TRegistroC120& imp = *c.RegistroC120New();
    imp.COD_DOC_IMP = diSimplificadaImport;
    imp.NUM_DOC__IMP = "DI1";
    imp.COFINS_IMP = M(3.2);
    // A second child of the same invoice: the message comes once for each parent that has such
    // children, not once for each child.
    c.RegistroC120New()->NUM_DOC__IMP = "DI2";
    Nota().IND_OPER = tpEntradaAquisicao;
    c.RegistroC120New()->NUM_DOC__IMP = "DI3";
    // Entry with one C130, one C160 and one C165: three messages; exit with them: none.
    Nota().IND_OPER = tpEntradaAquisicao;
    TRegistroC130& serv = *c.RegistroC130New();
    serv.VL_SERV_NT = M(10);
    serv.VL_ISSQN = M(0.5);
    TRegistroC160& vol = *c.RegistroC160New();
    vol.COD_PART = "T1";
    vol.VEIC_ID = "ABC1234";
    vol.QTD_VOL = 2;
    vol.PESO_BRT = M(10.5);
    vol.UF_ID = "SP";
    TRegistroC165& tr = *c.RegistroC165New();
    tr.COD_PART = "T1";
    tr.HORA = "101010";
    tr.QTD_VOL = 1;
    tr.CPF = "52998224725";
    // An exit invoice may carry these three records without comment, so this part must leave
    // mensagens unchanged.
    Nota();
    c.RegistroC130New();
    c.RegistroC160New();
    c.RegistroC165New();
    QStringList l = Registros();
    // The order follows the writing: the first invoice with its C120, then the third with C130,
    // C160 and C165 in record order.
    EXPECT_EQ(mensagens, (QStringList{msg.arg("C120", "saída"), msg.arg("C130", "entrada"),
                                      msg.arg("C160", "entrada"), msg.arg("C165", "entrada")}));
    // Unset taxes in C120 are left empty and not written as 0,00, unlike the amounts of C130
    // below. The indicator is 1 for the simplified declaration and 0 by default.
    EXPECT_EQ(l.filter("|C120|"),
              (QStringList{"|C120|1|DI1||3,20||", "|C120|0|DI2||||", "|C120|0|DI3||||"}));
    EXPECT_EQ(l.filter("|C130|").value(0), "|C130|10,00|0,00|0,50|0,00|0,00|0,00|0,00|");
    EXPECT_EQ(l.filter("|C160|").value(0), "|C160|T1|ABC1234|2|10,50|0,00|SP|");
    EXPECT_EQ(l.filter("|C165|").value(0), "|C165|T1||||101010||1|0,00|0,00||52998224725||");
    // Records that raised a message are written and counted like the others: two C120 on exit and
    // one on entry make 3.
    EXPECT_EQ(c.RegistroC120Count, 3);
    EXPECT_EQ(c.RegistroC130Count, 2);
    EXPECT_EQ(c.RegistroC160Count, 2);
    EXPECT_EQ(c.RegistroC165Count, 2);
}

TEST_F(BlocoCTest, TituloDeCreditoESuasParcelas) {
    Nota();
    TRegistroC140& t = *c.RegistroC140New();
    t.IND_EMIT = edTerceiros;
    t.IND_TIT = tcOutros;
    t.DESC_TIT = "CARNE";
    t.NUM_TIT = "T1";
    // Written with at least two digits, 3 as 03; the second title below, where it is unset, shows
    // 00.
    t.QTD_PARC = 3;
    t.VL_TIT = M(300);
    TRegistroC141& p = *c.RegistroC141New();
    p.NUM_PARC = "1";
    p.DT_VCTO = D(2024, 2, 5);
    p.VL_PARC = M(100);
    // Created after the instalment, so C141 stays with the first title and its line comes before
    // this one.
    c.RegistroC140New()->IND_TIT = tcRecibo;
    EXPECT_EQ(Registros().mid(1),
              (QStringList{"|C140|1|99|CARNE|T1|03|300,00|", "|C141|1|05022024|100,00|",
                           "|C140|0|03|||00|0,00|"}));
    EXPECT_EQ(c.RegistroC140Count, 2);
    EXPECT_EQ(c.RegistroC141Count, 1);
}

TEST_F(BlocoCTest, RessarcimentoC185EC186ComSeisDecimais) {
    Nota();
    TRegistroC185& r = *c.RegistroC185New();
    r.NUM_ITEM = "1";
    r.COD_ITEM = "A1";
    r.CST_ICMS = "060";
    r.CFOP = "5405";
    r.COD_MOT_REST_COMPL = "SP000";
    r.QUANT_CONV = 2.5;
    r.UNID = "UN";
    r.VL_UNIT_CONV = 10;
    // Three ways to fill an optional number are told apart: Nulo and an untouched field give an
    // empty field, whereas the 0.0 assigned two lines below is a value and is written as 0,000000.
    r.VL_UNIT_ICMS_OP_CONV = NumeroOpcional::Nulo();
    r.VL_UNIT_ICMS_ST_CONV_REST = 1.5;
    r.VL_UNIT_ICMS_NA_OPERACAO_CONV = 0.0;
    TRegistroC186& e = *c.RegistroC186New();
    e.NUM_ITEM = "1";
    e.COD_ITEM = "A1";
    e.QUANT_CONV = 1;
    e.COD_MOD_ENTRADA = "55";
    e.DT_DOC_ENTRADA = D(2023, 12, 1);
    e.VL_UNIT_CONV_ENTRADA = 1.5;
    QStringList l = Registros();
    // Quantities and unit values have six decimals regardless of the "#0.00" mask. In C186 the
    // unset unit values after 1,500000 are written as zeros, while C185 leaves its unset ones
    // empty.
    EXPECT_EQ(l.mid(1),
              (QStringList{"|C185|1|A1|060|5405|SP000|2,500000|UN|10,000000|0,000000|||||1,500000"
                           "||||",
                           "|C186|1|A1||||1,000000||55||||01122023||1,500000|0,000000|0,000000|"
                           "0,000000|0,000000|"}));
    EXPECT_EQ(CamposDaLinha(l[1]).size(), 18);
    EXPECT_EQ(CamposDaLinha(l[2]).size(), 19);
}

TEST_F(BlocoCTest, NovoSemPaiFalhaSemAcrescentar) {
    struct Caso {
        const char* nome;
        std::function<void()> novo;
        const char* mensagem;
    };
    // No invoice exists yet, so each call has to fail. The message names the direct parent: C111
    // asks for a C110 even though the C100 above it is missing too.
    const Caso casos[] = {
        {"C101", [&] { c.RegistroC101New(); }, "O registro C101 deve ser filho do registro C100"},
        {"C105", [&] { c.RegistroC105New(); }, "O registro C105 deve ser filho do registro C100"},
        {"C110", [&] { c.RegistroC110New(); }, "O registro C110 deve ser filho do registro C100"},
        {"C111", [&] { c.RegistroC111New(); }, "O registro C111 deve ser filho do registro C110"},
        {"C141", [&] { c.RegistroC141New(); }, "O registro C141 deve ser filho do registro C140"},
        {"C191", [&] { c.RegistroC191New(); }, "O registro C191 deve ser filho do registro C190"},
        {"C197", [&] { c.RegistroC197New(); }, "O registro C197 deve ser filho do registro C195"},
    };
    for (const Caso& caso : casos) {
        try {
            caso.novo();
            // Reached when the call returns normally; without this line a New that stopped
            // throwing would pass unnoticed.
            ADD_FAILURE() << caso.nome << " sem pai não falhou";
        } catch (const EFxSPEDFiscalException& e) {
            // Compares the beginning only, since the full text goes on as checked once below.
            EXPECT_TRUE(e.Mensagem().startsWith(caso.mensagem)) << e.Mensagem().toStdString();
        }
    }
    EXPECT_EQ(QString(SemPai("C105", "C100").Mensagem()),
              "O registro C105 deve ser filho do registro C100, e não existe nenhum C100 pai!");
    // With a C100 but no C110, C140, C190 or C195 the deeper ones still fail.
    Nota();
    EXPECT_THROW(c.RegistroC113New(), EFxSPEDFiscalException);
    EXPECT_THROW(c.RegistroC141New(), EFxSPEDFiscalException);
    EXPECT_THROW(c.RegistroC191New(), EFxSPEDFiscalException);
    EXPECT_THROW(c.RegistroC197New(), EFxSPEDFiscalException);
    // The failed calls must not leave half-made parents behind. The invoice is read from the tree,
    // which is still there because nothing was written.
    const TRegistroC100& n = *c.RegistroC001().RegistroC100.GetItem(0);
    EXPECT_TRUE(n.RegistroC110.Vazia() && n.RegistroC140.Vazia() && n.RegistroC190.Vazia() &&
                n.RegistroC195.Vazia());
}

// The hooks: line events of C111 and C120, the check hook of C100.
TEST_F(BlocoCTest, EventosEVerificacao) {
    // Two documents: the first with a C110 holding two C111 and no C120, the second with
    // one C120 and a C110 without C111; the second document is of model "65".
    auto preencher = [](TBloco_C& b) {
        TRegistroC100& a = *b.RegistroC100New();
        a.COD_MOD = "01";
        a.NUM_DOC = "1";
        b.RegistroC110New()->COD_INF = "I1";
        b.RegistroC111New()->NUM_PROC = "P1";
        b.RegistroC111New()->NUM_PROC = "P2";
        TRegistroC100& n = *b.RegistroC100New();
        n.COD_MOD = "65";
        n.NUM_DOC = "2";
        n.CHV_NFE = kChave;
        b.RegistroC110New()->COD_INF = "I2";
        b.RegistroC120New()->NUM_DOC__IMP = "D1";
    };
    struct Caso {
        const char* nome;
        std::function<void(TBloco_C&)> configurar;
        QStringList linhas;  // between C001 and C990
        // Counts C001 and C990 as well, so seven records give 9.
        int qtdLinC;
        int c100, c111, c120;
    };
    const QString c100a =
        "|C100|0|0||01|00||1||||0,00|0|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00|"
        "0,00|0,00|0,00|||||";
    // The model 65 invoice has empty fields where the line above shows 0,00 in fields 23 to 25.
    const QString c100b = "|C100|0|0||65|00||2|" + kChave +
                          "|||0,00|0|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00||||||||";
    const Caso casos[] = {
        {"sem tratadores",
         [](TBloco_C&) {},
         {c100a, "|C110|I1||", "|C111|P1|0|", "|C111|P2|0|", c100b, "|C110|I2||", "|C120|0|D1||||"},
         9,
         2,
         2,
         1},
        {"linha com |X",
         [](TBloco_C& b) {
             // The handler receives the line without its closing delimiter, which is added
             // afterwards. Appending "|X" therefore gives one more complete field: |C111|P1|0|X|.
             b.OnWriteRegistroC111 = [](QString& l) { l += "|X"; };
             b.OnWriteRegistroC120 = [](QString& l) { l += "|X"; };
         },
         {c100a, "|C110|I1||", "|C111|P1|0|X|", "|C111|P2|0|X|", c100b, "|C110|I2||",
          "|C120|0|D1||||X|"},
         9,
         2,
         2,
         1},
        {"antes e depois uma vez por pai, sem contar",
         [](TBloco_C& b) {
             // Called once for each C100, after its C110 children and before any C120, so the
             // first invoice gets the line although it has no C120.
             b.OnBeforeWriteRegistroC120 = [](QString& l) { l = "|ANTES120"; };
             // Called once for each C110 after its C111 children, including the second C110, which
             // has none. These extra lines enter neither the record counters nor the total in
             // C990.
             b.OnAfterWriteRegistroC111 = [](QString& l) { l = "|DEPOIS111"; };
         },
         {c100a, "|C110|I1||", "|C111|P1|0|", "|C111|P2|0|", "|DEPOIS111|", "|ANTES120|", c100b,
          "|C110|I2||", "|DEPOIS111|", "|ANTES120|", "|C120|0|D1||||"},
         9,
         2,
         2,
         1},
        {"linha esvaziada falta e conta",
         [](TBloco_C& b) {
             // An emptied line is left out of the content, but its record has already been
             // counted: eight lines are present while C990 says 9.
             b.OnWriteRegistroC111 = [](QString& l) {
                 if (l.contains("P1")) {
                     l.clear();
                 }
             };
         },
         {c100a, "|C110|I1||", "|C111|P2|0|", c100b, "|C110|I2||", "|C120|0|D1||||"},
         9,
         2,
         2,
         1},
        {"modelo 65 pulado e não contado",
         [](TBloco_C& b) {
             // Skipping an invoice also skips its children, so the C110 and C120 of the second one
             // disappear from lines and counters, leaving 4 + 2 = 6.
             b.OnCheckRegistroC100 = [](TRegistroC100& r, bool& abortar) {
                 abortar = r.COD_MOD == "65";
             };
         },
         {c100a, "|C110|I1||", "|C111|P1|0|", "|C111|P2|0|"},
         6,
         1,
         2,
         0},
        {"sinal que fica ligado",
         [](TBloco_C& b) {
             // Every invoice is refused, which leaves C001 and C990 and a total of 2.
             b.OnCheckRegistroC100 = [](TRegistroC100&, bool& abortar) { abortar = true; };
         },
         {},
         2,
         0,
         0,
         0},
    };
    for (const Caso& caso : casos) {
        // A block of its own for each case, so that no handler or counter passes from one case to
        // the next.
        TBloco_C b;
        b.SetDelimitador("|");
        b.SetCurMascara("#0.00");
        b.SetTrimString(true);
        b.SetDT_INI(D(2024, 1, 1));
        b.RegistroC001New()->IND_MOV = imComDados;
        preencher(b);
        // Installed after the tree is filled, which is early enough because the handlers are
        // called while writing.
        caso.configurar(b);
        b.WriteRegistroC001();
        b.WriteRegistroC990();
        QStringList l = b.Conteudo();
        EXPECT_EQ(l.mid(1, l.size() - 2), caso.linhas) << caso.nome;
        EXPECT_EQ(b.RegistroC990().QTD_LIN_C, caso.qtdLinC) << caso.nome;
        // The text of the closing line must agree with the field read above; the total is both
        // stored and written.
        EXPECT_EQ(l.last(), QStringLiteral("|C990|%1|").arg(caso.qtdLinC)) << caso.nome;
        EXPECT_EQ(b.RegistroC100Count, caso.c100) << caso.nome;
        EXPECT_EQ(b.RegistroC111Count, caso.c111) << caso.nome;
        EXPECT_EQ(b.RegistroC120Count, caso.c120) << caso.nome;
    }
}

TEST_F(BlocoCTest, SinalDaVerificacaoValeAteSerDesligado) {
    // Set for the second of four documents, cleared by the fourth: the second and third are
    // skipped; the flag starts false again at the next pass.
    int chamada = 0;
    // The flag keeps its value between calls. The third call touches nothing, so the true set by
    // the second still holds and that invoice is skipped too.
    c.OnCheckRegistroC100 = [&chamada](TRegistroC100&, bool& abortar) {
        ++chamada;
        if (chamada == 2) {
            abortar = true;
        } else if (chamada == 4) {
            abortar = false;
        }
    };
    for (const char* n : {"1", "2", "3", "4"}) {
        Nota().NUM_DOC = n;
    }
    c.RegistroC001New()->IND_MOV = imComDados;
    c.WriteRegistroC001();
    EXPECT_EQ(c.Conteudo().filter("|C100|").size(), 2);
    EXPECT_EQ(CamposDaLinha(c.Conteudo().value(1)).value(7), "1");
    EXPECT_EQ(CamposDaLinha(c.Conteudo().value(2)).value(7), "4");
    EXPECT_EQ(c.RegistroC100Count, 2);
    // The next call makes it 11, so the handler leaves the flag alone during the second pass.
    chamada = 10;
    Nota().NUM_DOC = "5";
    c.WriteRegistroC001();
    // Invoices 1 and 4 from the first pass plus invoice 5. The skipped 2 and 3 left the tree along
    // with the written ones; otherwise this pass, which refuses nothing, would write them as well.
    EXPECT_EQ(c.Conteudo().filter("|C100|").size(), 3);
    EXPECT_EQ(c.RegistroC100Count, 3);
}

TEST_F(BlocoCTest, ExcecaoDoTratadorSaiDoEscritor) {
    Nota();
    Nota();
    c.OnCheckRegistroC100 = [](TRegistroC100& r, bool&) {
        if (r.NUM_DOC == "123") {
            throw std::runtime_error("falha do tratador");
        }
    };
    c.RegistroC001New()->IND_MOV = imComDados;
    // The exception passes through the writer unchanged in type. The check runs before the line of
    // the invoice is added, so the content below still holds just the opening line.
    EXPECT_THROW(c.WriteRegistroC001(), std::runtime_error);
    EXPECT_EQ(c.Conteudo(), QStringList{"|C001|0|"});
}

TEST_F(BlocoCTest, DuasPassadasEscrevemCadaRegistroUmaVez) {
    // Adds the invoices numbered from de up to, but not including, ate, each with three C190. The
    // same helper builds both variants, so equal content is a fair comparison.
    auto documentos = [this](int de, int ate) {
        for (int i = de; i < ate; ++i) {
            Nota().NUM_DOC = QString::number(i);
            for (int j = 0; j < 3; ++j) {
                c.RegistroC190New()->CFOP = "5102";
            }
        }
    };
    c.RegistroC001New()->IND_MOV = imComDados;
    documentos(0, 2);
    c.WriteRegistroC001();
    documentos(2, 3);
    // The second call writes the third invoice alone: the first two were freed by the first call,
    // and the opening line is not repeated.
    c.WriteRegistroC001();
    c.WriteRegistroC990();
    // Copied now, together with the two counters, because LimpaRegistros clears them all.
    QStringList duasPassadas = c.Conteudo();
    const int c100 = c.RegistroC100Count;
    const int c190 = c.RegistroC190Count;

    c.LimpaRegistros();
    EXPECT_EQ(c.Conteudo(), QStringList());
    EXPECT_EQ(c.RegistroC001().RegistroC100.Count(), 0);
    // Clearing also resets the indicator, which is why it has to be set again before the single
    // pass below.
    EXPECT_EQ(c.RegistroC001().IND_MOV, imSemDados);
    EXPECT_EQ(c.RegistroC990().QTD_LIN_C, 0);
    for (const char* r : {"C100", "C101", "C110", "C111", "C120", "C190", "C191", "C197"}) {
        EXPECT_EQ(c.Contagem(r), 0) << r;
    }

    c.RegistroC001New()->IND_MOV = imComDados;
    documentos(0, 3);
    c.WriteRegistroC001();
    c.WriteRegistroC990();
    EXPECT_EQ(c.Conteudo(), duasPassadas);
    EXPECT_EQ(duasPassadas.filter("|C001|").size(), 1);
    EXPECT_EQ(c.RegistroC100Count, c100);
    EXPECT_EQ(c100, 3);
    // Three invoices with three C190 each.
    EXPECT_EQ(c190, 9);
    EXPECT_EQ(c.Contagem("C190"), 9);
    // C001, 3 invoices, 9 C190 and C990 make 14.
    EXPECT_EQ(duasPassadas.last(), "|C990|14|");
}

}  // namespace
}  // namespace tools::sped::efd

// ---- Items, consumer notes, fiscal printers and electronic coupons ----------------------

namespace tools::sped::efd {
namespace {

// Adds an item factory and a restart helper to the blocks of BlocoCTest. Records that need a
// parent must still be created after it, so Item follows a Nota in these tests.
class BlocoCItensTest : public BlocoCTest {
protected:
    // An item of 2.5 units with ICMS, PIS and COFINS.
    TRegistroC170& Item() {
        TRegistroC170& i = *c.RegistroC170New();
        i.NUM_ITEM = "1";
        i.COD_ITEM = "A1";
        i.QTD = 2.5;
        i.UNID = "UN";
        i.VL_ITEM = M(100);
        i.CST_ICMS = "0";
        i.CFOP = "5102";
        i.VL_BC_ICMS = M(100);
        i.ALIQ_ICMS = M(18);
        i.VL_ICMS = M(18);
        // iaNenhum gives an empty field, which differs from iaMensal, written as "0".
        i.IND_APUR = iaNenhum;
        i.CST_PIS = "1";
        i.VL_BC_PIS = M(100);
        i.ALIQ_PIS_PERC = M(1.65);
        i.VL_PIS = M(1.65);
        i.CST_COFINS = "1";
        i.VL_BC_COFINS = M(100);
        i.ALIQ_COFINS_PERC = M(7.6);
        i.VL_COFINS = M(7.6);
        return i;
    }
    // Prepares c for another round inside one test by changing period and version and dropping
    // records, lines, counters and messages. In block 0 it sets no more than what Periodo sets: a
    // state or profile assigned there lasts into the next round.
    void Reinicia(TDateTime ini, TFxVersaoLeiauteSPEDFiscal versao) {
        Periodo(ini, versao);
        c.LimpaRegistros();
        mensagens.clear();
    }
};

TEST_F(BlocoCItensTest, ItemC170PorVersaoEPeriodo) {
    const QString base =
        "|C170|1|A1||2,50000|UN|100,00|0,00|0|000|5102||100,00|18,00|18,00|0,00|"
        "0,00|0,00||||0,00|0,00|0,00|01|100,00|";
    struct Caso {
        TDateTime ini;
        TFxVersaoLeiauteSPEDFiscal versao;
        QString linha;
    };
    // Two independent rules meet here. Version 112 adds a closing field, and the date decides the
    // decimals of the percentage rates: 1,65 in December 2011 and 1,6500 from January 2012, both
    // under version 104.
    const Caso casos[] = {
        {D(2019, 1, 1), vlVersao111, base + "1,6500|||1,65|01|100,00|7,6000|||7,60||"},
        {D(2019, 1, 1), vlVersao112, base + "1,6500|||1,65|01|100,00|7,6000|||7,60|||"},
        {D(2011, 12, 1), vlVersao104, base + "1,65|||1,65|01|100,00|7,60|||7,60||"},
        {D(2012, 1, 1), vlVersao104, base + "1,6500|||1,65|01|100,00|7,6000|||7,60||"},
    };
    for (const Caso& caso : casos) {
        Reinicia(caso.ini, caso.versao);
        // The default mask does not decide the quantity's five decimals.
        c.SetCurMascara("#0.0");
        // The amounts do follow the mask, so it must be back to two decimals before the line is
        // written.
        c.SetCurMascara("#0.00");
        Nota();
        Item();
        QStringList l = Registros();
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[1], caso.linha) << caso.versao;
    }
    Reinicia(D(2019, 1, 1), vlVersao112);
    Nota();
    TRegistroC170& a = Item();
    a.IND_APUR = iaDecendial;
    // Padded to two digits, so it appears as 05; the item below leaves it unset and the field
    // stays empty.
    a.CST_IPI = "5";
    a.VL_ABAT_NT = M(3);
    // Quantity and rate per unit have formats of their own: 12.5 is written as 12,500 and 0.1234
    // as 0,1234.
    a.QUANT_BC_PIS = 12.5;
    a.ALIQ_PIS_R = 0.1234;
    a.ALIQ_PIS_PERC = M(0);
    TRegistroC170& b = Item();
    b.IND_APUR = iaMensal;
    QStringList l = Registros();
    QStringList fa = CamposDaLinha(l[1]);
    QStringList fb = CamposDaLinha(l[2]);
    EXPECT_EQ(fa[18], "1");
    EXPECT_EQ(fa[19], "05");
    EXPECT_EQ(fa[26], "");  // a zero rate is empty
    EXPECT_EQ(fa[27], "12,500");
    EXPECT_EQ(fa[28], "0,1234");
    // Index 37 exists because the version is 112; it is the closing field that version adds.
    EXPECT_EQ(fa[37], "3,00");
    EXPECT_EQ(fb[18], "0");
    EXPECT_EQ(fb[19], "");
    EXPECT_EQ(c.RegistroC170Count, 2);
}

TEST_F(BlocoCItensTest, ComplementosDoItem) {
    Reinicia(D(2024, 1, 1), vlVersao117);
    // An entry, because C180 and C181 on an exit invoice raise messages and this test expects
    // none.
    Nota().IND_OPER = tpEntradaAquisicao;
    Item();
    TRegistroC171& tanque = *c.RegistroC171New();
    tanque.NUM_TANQUE = "1";
    // QTDE is written with three decimals, and the tank number above is padded to 001.
    tanque.QTDE = 10.5;
    TRegistroC172& iss = *c.RegistroC172New();
    iss.VL_BC_ISSQN = M(10);
    iss.ALIQ_ISSQN = M(5);
    iss.VL_ISSQN = M(0.5);
    TRegistroC173& med = *c.RegistroC173New();
    med.LOTE_MED = "L1";
    med.QTD_ITEM = 2;
    med.DT_FAB = D(2023, 1, 1);
    med.DT_VAL = D(2025, 1, 1);
    // Written as 3, with tpGenerico as 1; further down tafRestrito becomes 1 and tovVendaOutros 9.
    med.IND_MED = bmCalListaPositiva;
    med.TP_PROD = tpGenerico;
    med.VL_TAB_MAX = M(9.99);
    TRegistroC174& arma = *c.RegistroC174New();
    arma.IND_ARM = tafRestrito;
    arma.NUM_ARM = "N1";
    arma.DESCR_COMPL = "ARMA";
    TRegistroC175& veic = *c.RegistroC175New();
    veic.IND_VEIC_OPER = tovVendaOutros;
    veic.CNPJ = "11222333000181";
    veic.UF = "SP";
    veic.CHASSI_VEIC = "9BW";
    c.RegistroC177New()->COD_INF_ITEM = "INF1";  // not "PE": neither written nor counted
    TRegistroC178& ipi = *c.RegistroC178New();
    ipi.CL_ENQ = "CL1";
    ipi.VL_UNID = M(1.5);
    ipi.QUANT_PAD = 3;
    TRegistroC179& st = *c.RegistroC179New();
    st.BC_ST_ORIG_DEST = M(1);
    st.ICMS_ST_REP = M(2);
    st.ICMS_ST_COMPL = M(3);
    st.BC_RET = M(4);
    st.ICMS_RET = M(5);
    TRegistroC180& ent = *c.RegistroC180New();
    ent.COD_RESP_RET = "1";
    // The same 2 is written as 2,000000 here and as 2,00 in C181 below, although the unit values
    // of both records have six decimals.
    ent.QUANT_CONV = 2;
    ent.UNID = "UN";
    ent.VL_UNIT_CONV = 1.5;
    TRegistroC181& sai = *c.RegistroC181New();
    sai.COD_MOT_REST_COMPL = "SP1";
    sai.QUANT_CONV = 2;
    sai.UNID = "UN";
    sai.COD_MOD_SAIDA = "55";
    sai.NUM_DOC_SAIDA = "1";
    sai.DT_DOC_SAIDA = D(2024, 1, 2);
    sai.NUM_ITEM_SAIDA = "1";
    sai.VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA = 1.5;
    QStringList l = Registros();
    // The two skipped lines are the invoice and its item. What follows is in record order, each
    // complement below the item.
    EXPECT_EQ(l.mid(2), (QStringList{
                            "|C171|001|10,500|",
                            "|C172|10,00|5,00|0,50|",
                            "|C173|L1|2,000|01012023|01012025|3|1|9,99|",
                            "|C174|1|N1|ARMA|",
                            "|C175|9|11222333000181|SP|9BW|",
                            "|C178|CL1|1,50|3,000|",
                            "|C179|1,00|2,00|3,00|4,00|5,00|",
                            "|C180|1|2,000000|UN|1,500000|0,000000|0,000000|0,000000|0,000000|||",
                            "|C181|SP1|2,00|UN|55|||1||02012024|1||1,500000|||||||||",
                        }));
    EXPECT_EQ(mensagens, QStringList());
    EXPECT_EQ(c.RegistroC177Count, 0);
    for (int n : {c.RegistroC171Count, c.RegistroC172Count, c.RegistroC173Count,
                  c.RegistroC174Count, c.RegistroC175Count, c.RegistroC178Count,
                  c.RegistroC179Count, c.RegistroC180Count, c.RegistroC181Count}) {
        EXPECT_EQ(n, 1);
    }
}

TEST_F(BlocoCItensTest, C176PorPeriodoEVersao) {
    struct Caso {
        TDateTime ini;
        TFxVersaoLeiauteSPEDFiscal versao;
        int campos;
    };
    for (const Caso& caso :
         {Caso{D(2016, 12, 1), vlVersao112, 9}, Caso{D(2017, 1, 1), vlVersao111, 26},
          Caso{D(2017, 1, 1), vlVersao112, 27}}) {
        Reinicia(caso.ini, caso.versao);
        Nota();
        Item();
        TRegistroC176& r = *c.RegistroC176New();
        r.COD_MOD_ULT_E = "55";
        r.NUM_DOC_ULT_E = "10";
        r.SER_ULT_E = "1";
        r.DT_ULT_E = D(2016, 11, 10);
        r.COD_PART_ULT_E = "P1";
        r.QUANT_ULT_E = 2;
        r.VL_UNIT_ULT_E = 10;
        r.VL_UNIT_BC_ST = 12;
        r.VL_UNIT_ICMS_ULT_E = M(1.234);
        r.COD_MOT_RES = 2;
        r.VL_UNIT_RES_FCP_ST = M(1.5);
        // Index 2 because the invoice and the item come before it.
        QString linha = Registros().value(2);
        QStringList f = CamposDaLinha(linha);
        EXPECT_EQ(f.size(), caso.campos) << caso.campos;
        EXPECT_TRUE(linha.startsWith("|C176|55|10|1|10112016|P1|2,000|10,000|12,000|"))
            << linha.toStdString();
        if (caso.campos > 9) {
            // Fields 10 to 19. The unit tax has three decimals, 1,234, and the reason code is the
            // last of the ten; the unset fields between them stay empty.
            EXPECT_EQ(f.mid(9, 10), (QStringList{"", "", "", "", "", "1,234", "", "", "", "2"}));
        }
        if (caso.campos == 27) {
            EXPECT_EQ(f[26], "1,50");
        }
    }
}

TEST_F(BlocoCItensTest, C177SoParaPernambuco) {
    struct Caso {
        const char* uf;
        TFxVersaoLeiauteSPEDFiscal versao;
        QStringList linhas;
    };
    // The state is compared exactly, so "pe" in lower case gives no line. The version selects the
    // content: seal and quantity in 111, the item information code in 112.
    const Caso casos[] = {{"PE", vlVersao112, {"|C177|INF1|"}},
                          {"PE", vlVersao111, {"|C177|SELO|3,00|"}},
                          {"SP", vlVersao112, {}},
                          {"pe", vlVersao112, {}}};
    for (const Caso& caso : casos) {
        Reinicia(D(2019, 1, 1), caso.versao);
        b0.Registro0000().UF = caso.uf;
        Nota();
        Item();
        TRegistroC177& r = *c.RegistroC177New();
        // All three fields are filled in each case, so the line shows which of them the version
        // picks.
        r.COD_SELO_IPI = "SELO";
        r.QT_SELO_IPI = M(3);
        r.COD_INF_ITEM = "INF1";
        EXPECT_EQ(Registros().mid(2), caso.linhas) << caso.uf;
        // A record that is not written is not counted, so the counter equals the number of
        // expected lines.
        EXPECT_EQ(c.RegistroC177Count, caso.linhas.size()) << caso.uf;
    }
}

TEST_F(BlocoCItensTest, MensagensDeC180EC181) {
    const QString msg = QStringLiteral(
        "O Registro%1, não deve ser gerado em movimentações de saída ou PerfilC, conforme ATO "
        "COTEPE 09/08");
    struct Caso {
        TFxIndOper oper;
        TFxIndPerfil perfil;
        bool mensagem;
    };
    // Either condition is enough for the message: an exit under profile A, or an entry under
    // profile C. An entry under profile B meets neither.
    for (const Caso& caso :
         {Caso{tpSaidaPrestacao, pfPerfilA, true}, Caso{tpEntradaAquisicao, pfPerfilC, true},
          Caso{tpEntradaAquisicao, pfPerfilB, false}}) {
        Reinicia(D(2024, 1, 1), vlVersao117);
        b0.Registro0000().IND_PERFIL = caso.perfil;
        Nota().IND_OPER = caso.oper;
        Item();
        c.RegistroC180New();
        // A second C180 in the same item does not add a second message.
        c.RegistroC180New();
        c.RegistroC181New();
        Item();  // without complements: no message
        QStringList l = Registros();
        // The message is a warning alone: the lines appear in all three cases.
        EXPECT_EQ(l.filter("|C180|").size(), 2);
        EXPECT_EQ(l.filter("|C181|").size(), 1);
        const QStringList esperadas =
            caso.mensagem ? QStringList{msg.arg("C180"), msg.arg("C181")} : QStringList();
        EXPECT_EQ(mensagens, esperadas) << caso.oper << " " << caso.perfil;
    }
}

TEST_F(BlocoCItensTest, ArvoreC300EMensagensDosPais) {
    // Returns the message of the failed call, or an empty string when nothing was thrown, which
    // then fails the comparison. It catches the base class EErro.
    const auto mensagemDe = [](auto novo) {
        try {
            novo();
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return QString();
    };
    EXPECT_EQ(mensagemDe([&] { c.RegistroC310New(); }),
              "O registro C310 deve ser filho do registro C300, e não existe nenhum C300 pai!");
    EXPECT_EQ(mensagemDe([&] { c.RegistroC320New(); }),
              "O registro C320 deve ser filho do registro C300, e não existe nenhum C300 pai!");
    EXPECT_EQ(mensagemDe([&] { c.RegistroC321New(); }),
              "O registro C321 deve ser filho de um registro C320 filho de um registro C300, e "
              "não existe nenhum C300 pai!");
    // With the whole chain missing the text names every level up to C300. As parents are added
    // below, the same call names a shorter chain, down to its direct parent.
    EXPECT_EQ(mensagemDe([&] { c.RegistroC330New(); }),
              "O registro C330 deve ser filho de um registro C321 filho de um registro C320 filho "
              "de um registro C300, e não existe nenhum C300 pai!");
    TRegistroC300& r = *c.RegistroC300New();
    EXPECT_EQ(mensagemDe([&] { c.RegistroC321New(); }),
              "O registro C321 deve ser filho do registro C320, e não existe nenhum C320 pai!");
    EXPECT_EQ(mensagemDe([&] { c.RegistroC330New(); }),
              "O registro C330 deve ser filho do registro C321 filho de um registro C320, e não "
              "existe nenhum C320 pai!");
    r.COD_MOD = "2";
    r.SER = "1";
    r.NUM_DOC_INI = "1";
    r.NUM_DOC_FIN = "9";
    r.DT_DOC = D(2024, 1, 10);
    c.RegistroC310New()->NUM_DOC_CANC = "7";
    TRegistroC320& a = *c.RegistroC320New();
    a.CST_ICMS = "0";
    a.CFOP = "5102";
    a.ALIQ_ICMS = M(18);
    a.VL_OPR = M(10);
    a.VL_BC_ICMS = M(10);
    a.VL_ICMS = M(1.8);
    // C320 exists by now but has no C321, so C330 still fails, this time with the shortest text.
    EXPECT_EQ(mensagemDe([&] { c.RegistroC330New(); }),
              "O registro C330 deve ser filho do registro C321, e não existe nenhum C321 pai!");
    TRegistroC321& i = *c.RegistroC321New();
    i.COD_ITEM = "1";
    i.QTD = 2;
    i.UNID = "UN";
    i.VL_ITEM = M(10);
    TRegistroC330& s = *c.RegistroC330New();
    s.COD_MOT_REST_COMPL = "SP1";
    s.QUANT_CONV = M(1);
    s.UNID = "UN";
    // The model is padded to 02, and C330 gives two decimals to its quantity where C321 gives
    // three.
    EXPECT_EQ(Registros(), (QStringList{"|C300|02|1||1|9|10012024|0,00|0,00|0,00||", "|C310|7|",
                                        "|C320|000|5102|18,00|10,00|10,00|1,80|0,00||",
                                        "|C321|1|2,000|UN|10,00|0,00|0,00|0,00|0,00|0,00|",
                                        "|C330|SP1|1,00|UN|0,00|0,00|0,00|0,00|0,00|0,00|||||"}));
    const QString msg = QStringLiteral(
        "O Registro%1, não deve ser gerado em movimentações de saída, no PerfilA, conforme ATO "
        "COTEPE 09/08");
    // Profile A is what this fixture has when none is set. C330 is written without a message of
    // its own.
    EXPECT_EQ(mensagens,
              (QStringList{msg.arg("C300"), msg.arg("C310"), msg.arg("C320"), msg.arg("C321")}));
    EXPECT_EQ(c.RegistroC330Count, 1);
    EXPECT_EQ(c.RegistroC001().RegistroC300.Count(), 0);
}

TEST_F(BlocoCItensTest, ArvoreC350NoPerfilB) {
    // Selects the profile named in the expected text; C350, C370 and C390 are the records that
    // raise it, and C380 does not.
    b0.Registro0000().IND_PERFIL = pfPerfilB;
    TRegistroC350& n = *c.RegistroC350New();
    n.SER = "1";
    n.NUM_DOC = "5";
    n.DT_DOC = D(2024, 1, 11);
    n.CNPJ_CPF = "52998224725";
    n.VL_MERC = M(10);
    n.VL_DOC = M(10);
    TRegistroC370& i = *c.RegistroC370New();
    i.NUM_ITEM = "1";
    i.COD_ITEM = "1";
    i.QTD = 1;
    i.UNID = "UN";
    i.VL_ITEM = M(10);
    TRegistroC380& s = *c.RegistroC380New();
    s.COD_MOT_REST_COMPL = "SP1";
    s.UNID = "UN";
    s.CST_ICMS = "060";
    s.CFOP = "5405";
    // A child of C350, not of the item, so its line follows the items and their C380.
    TRegistroC390& a = *c.RegistroC390New();
    a.CST_ICMS = "0";
    a.CFOP = "5102";
    a.ALIQ_ICMS = M(18);
    a.VL_OPR = M(10);
    a.VL_BC_ICMS = M(10);
    a.VL_ICMS = M(1.8);
    EXPECT_EQ(Registros(),
              (QStringList{"|C350|1||5|11012024|52998224725|10,00|10,00|0,00|0,00|0,00||",
                           "|C370|001|1|1,000|UN|10,00|0,00|",
                           "|C380|SP1|0,00|UN|0,00|0,00|0,00|0,00|0,00|0,00|||||060|"
                           "5405|",
                           "|C390|000|5102|18,00|10,00|10,00|1,80|0,00||"}));
    const QString msg = QStringLiteral(
        "O Registro%1, não deve ser gerado em movimentações de saída, no PerfilB, conforme ATO "
        "COTEPE 09/08");
    EXPECT_EQ(mensagens, (QStringList{msg.arg("C350"), msg.arg("C370"), msg.arg("C390")}));
    EXPECT_EQ(c.RegistroC380Count, 1);
    EXPECT_THROW(c.RegistroC380New(), EFxSPEDFiscalException);  // the tree was freed
}

TEST_F(BlocoCItensTest, ImpressoraFiscalEmOrdemDoLeiaute) {
    // Registers item "1" in block 0, where C425 looks its items up. "X9" is absent on purpose and
    // causes the second message.
    b0.Registro0001().Registro0200.New()->COD_ITEM = "1";
    TRegistroC400& ecf = *c.RegistroC400New();
    ecf.COD_MOD = "2D";
    ecf.ECF_MOD = "MOD";
    ecf.ECF_FAB = "FAB1";
    ecf.ECF_CX = "1";
    TRegistroC405& z = *c.RegistroC405New();
    z.DT_DOC = D(2024, 1, 31);
    // These numbers are padded to fixed widths: 1 as 001, 25 as 000025 and 1234 as 000001234.
    z.CRO = 1;
    z.CRZ = 25;
    z.NUM_COO_FIN = 1234;
    z.GT_FIN = M(1000);
    z.VL_BRT = M(100);
    TRegistroC410& pc = *c.RegistroC410New();
    pc.VL_PIS = M(0.65);
    pc.VL_COFINS = M(3);
    TRegistroC420& t1 = *c.RegistroC420New();
    t1.COD_TOT_PAR = "T18,00";
    t1.VLR_ACUM_TOT = M(100);
    for (const char* item : {"1", "X9"}) {
        TRegistroC425& i = *c.RegistroC425New();
        i.COD_ITEM = item;
        i.QTD = 2;
        i.UNID = "UN";
        i.VL_ITEM = M(10);
    }
    c.RegistroC430New()->UNID = "UN";
    TRegistroC420& t2 = *c.RegistroC420New();
    // The second total has a number and a description; the first leaves both unset, and its number
    // becomes an empty field instead of 00.
    t2.COD_TOT_PAR = "01T1800";
    t2.VLR_ACUM_TOT = M(50);
    t2.NR_TOT = 3;
    t2.DESCR_NR_TOT = "TOT";
    TRegistroC460& cupom = *c.RegistroC460New();
    cupom.COD_MOD = "2D";
    // A cancelled coupon keeps its model, number and date, and its remaining fields are left
    // empty.
    cupom.COD_SIT = sdCancelado;
    cupom.NUM_DOC = "77";
    cupom.DT_DOC = D(2024, 1, 31);
    // Created before the items but written after them: the layout fixes C470 before C465, whatever
    // the order of creation.
    TRegistroC465& chave = *c.RegistroC465New();
    chave.CHV_CFE = "CHAVE";
    chave.NUM_CCF = "123";
    for (int k = 0; k < 2; ++k) {
        TRegistroC470& i = *c.registroC470New();
        i.COD_ITEM = "1";
        i.QTD = 1;
        i.UNID = "UN";
        i.VL_ITEM = M(10);
        i.CST_ICMS = "0";
        i.CFOP = "5102";
        i.ALIQ_ICMS = M(18);
        // The first item alone gets a C480, so its line must fall between the two C470 lines.
        if (k == 0) {
            c.registroC480New()->UNID = "UN";
        }
    }
    TRegistroC490& a = *c.RegistroC490New();
    a.CST_ICMS = "0";
    a.CFOP = "5102";
    a.ALIQ_ICMS = M(18);
    a.VL_OPR = M(100);
    a.VL_BC_ICMS = M(100);
    a.VL_ICMS = M(18);
    // The search compares the whole ECF_FAB, so the prefix "FAB" finds nothing. It has to run
    // before Registros, which empties the tree.
    EXPECT_TRUE(c.RegistroC001().RegistroC400.LocalizaRegistro("FAB1"));
    EXPECT_FALSE(c.RegistroC001().RegistroC400.LocalizaRegistro("FAB"));
    // The unset tail common to C430 and C480.
    const QString ressarc = "|UN|0,00|0,00|0,00|0,00|0,00|0,00|||||||";
    EXPECT_EQ(Registros(),
              (QStringList{
                  "|C400|2D|MOD|FAB1|1|", "|C405|31012024|001|000025|000001234|1000,00|100,00|",
                  "|C410|0,65|3,00|", "|C420|T18,00|100,00|||", "|C425|1|2,000|UN|10,00|0,00|0,00|",
                  "|C425|X9|2,000|UN|10,00|0,00|0,00|", "|C430||0,00" + ressarc,
                  "|C420|01T1800|50,00|03|TOT|", "|C460|2D|02|000000077|31012024||||||",
                  "|C470|1|1,000|0,000|UN|10,00|000|5102|18,00|0,00|0,00|", "|C480||0,00" + ressarc,
                  "|C470|1|1,000|0,000|UN|10,00|000|5102|18,00|0,00|0,00|", "|C465|CHAVE|123|",
                  "|C490|000|5102|18,00|100,00|100,00|18,00||"}));
    EXPECT_EQ(
        mensagens,
        (QStringList{"O RegistroC425, não é obrigatório no PerfilA.",
                     "(C-C425) ITENS: O código do item \"X9\" não existe no registro 0200!"}));
    EXPECT_EQ(c.RegistroC425Count, 2);
    EXPECT_EQ(c.RegistroC430Count, 1);
    EXPECT_EQ(c.RegistroC470Count, 2);
    EXPECT_EQ(c.RegistroC480Count, 1);
    EXPECT_EQ(c.RegistroC465Count, 1);
}

TEST_F(BlocoCItensTest, LargurasDosNumerosDeCupomEmOutubroDe2013) {
    // The width changes from six to nine digits between September and October 2013 for both
    // numbers, under one version, so the date decides.
    for (auto [ini, coo, doc] : {std::tuple{D(2013, 9, 1), "001234", "000077"},
                                 std::tuple{D(2013, 10, 1), "000001234", "000000077"}}) {
        Reinicia(ini, vlVersao107);
        c.RegistroC400New();
        c.RegistroC405New()->NUM_COO_FIN = 1234;
        c.RegistroC460New()->NUM_DOC = "77";
        QStringList l = Registros();
        EXPECT_EQ(CamposDaLinha(l.value(1)).value(4), coo);
        EXPECT_EQ(CamposDaLinha(l.value(2)).value(3), doc);
    }
}

TEST_F(BlocoCItensTest, MensagemDaBahiaNoC495) {
    struct Caso {
        const char* uf;
        TDateTime ini;
        bool mensagem;
    };
    // State and date must both match; the other two cases change one of them each.
    for (const Caso& caso : {Caso{"BA", D(2014, 1, 1), true}, Caso{"SP", D(2014, 1, 1), false},
                             Caso{"BA", D(2013, 12, 1), false}}) {
        Reinicia(caso.ini, vlVersao107);
        b0.Registro0000().UF = caso.uf;
        // Two records, to show that the message appears once for the block and not for each C495.
        for (int i = 0; i < 2; ++i) {
            TRegistroC495& r = *c.RegistroC495New();
            r.ALIQ_ICMS = M(18);
            r.COD_ITEM = "1";
            r.QTD = 1;
            r.UNID = "UN";
            r.VL_ITEM = M(10);
        }
        QStringList l = Registros();
        // Both lines are written in all three cases, with or without the message.
        EXPECT_EQ(l, QStringList(2,
                                 "|C495|18,00|1|1,000|0,000|UN|10,00|0,00|0,00|0,00|0,00|0,00|"
                                 "0,00|0,00|0,00|"));
        EXPECT_EQ(mensagens,
                  caso.mensagem
                      ? QStringList{"A partir de 01/01/2014, os contribuintes situados na Bahia "
                                    "obrigados a este registro devem apresentar o registro C425."}
                      : QStringList())
            << caso.uf;
    }
}

TEST_F(BlocoCItensTest, CuponsEletronicosRegularESemValor) {
    // The return type must be spelled out: a lambda without it would return a copy, and changes
    // made by the caller would miss the record in the tree.
    auto cupom = [this](TFxCodSit sit) -> TRegistroC800& {
        TRegistroC800& r = *c.RegistroC800New();
        r.COD_MOD = "59";
        r.COD_SIT = sit;
        r.NUM_CFE = "123";
        r.DT_DOC = D(2024, 1, 15);
        r.NR_SAT = "45";
        r.CHV_CFE = "CFe1";
        return r;
    };
    TRegistroC800& regular = cupom(sdRegular);
    regular.VL_CFE = M(25.5);
    // An assigned zero is written as 0,00, while VL_PIS, left untouched in this coupon, gives an
    // empty field.
    regular.VL_COFINS = 0.0;
    regular.VL_MERC = M(25.5);
    regular.VL_ICMS = M(4.59);
    // For a cancelled coupon even this nonzero value is left out, unlike VL_DOC in a void C100,
    // which is still written.
    cupom(sdCancelado).VL_PIS = 1.5;
    // Zero is not treated as missing here: C800 writes it as 30121899, the day from which
    // TDateTime counts.
    cupom(sdRegular).DT_DOC = 0;
    EXPECT_EQ(Registros(), (QStringList{"|C800|59|00|000123|15012024|25,50||0,00||000000045|CFe1|"
                                        "0,00|25,50|0,00|4,59|||",
                                        "|C800|59|02|000123|15012024|||||000000045|CFe1|||||||",
                                        "|C800|59|00|000123|30121899|0,00||||000000045|CFe1|0,00|"
                                        "0,00|0,00|0,00|||"}));
    EXPECT_EQ(c.RegistroC800Count, 3);
}

TEST_F(BlocoCItensTest, ItensObservacoesEResumoDoSat) {
    // The observation records C855, C857, C895 and C897 are written from version 116 on; the other
    // lines are the same in both rounds.
    for (auto [versao, observacoes] :
         {std::pair{vlVersao115, false}, std::pair{vlVersao116, true}}) {
        Reinicia(D(2024, 1, 1), versao);
        c.RegistroC800New()->COD_MOD = "59";
        for (int k = 0; k < 2; ++k) {
            TRegistroC810& i = *c.RegistroC810New();
            i.NUM_ITEM = QString::number(k + 1);
            i.COD_ITEM = "1";
            i.QTD = 1.5;
            i.UNID = "UN";
            i.VL_ITEM = M(10);
            i.CST_ICMS = "000";
            i.CFOP = "5102";
            // C815 is a member of the item and not a child added by New, so each C810 is followed
            // by its C815 line.
            i.RegistroC815.VL_UNIT_ICMS_OP_CONV = 2.5;
        }
        TRegistroC850& a = *c.RegistroC850New();
        a.CST_ICMS = "0";
        a.CFOP = "5102";
        a.ALIQ_ICMS = M(18);
        a.VL_OPR = M(25.5);
        a.VL_BC_ICMS = M(25.5);
        a.VL_ICMS = M(4.59);
        TRegistroC855& o = *c.RegistroC855New();
        o.COD_OBS = "O1";
        o.TXT_COMPL = "T";
        TRegistroC857& aj = *c.RegistroC857New();
        aj.COD_AJ = "AJ1";
        aj.COD_ITEM = "1";
        aj.VL_BC_ICMS = M(10);
        aj.ALIQ_ICMS = M(18);
        aj.VL_ICMS = M(1.8);
        TRegistroC860& resumo = *c.RegistroC860New();
        resumo.COD_MOD = "59";
        resumo.NR_SAT = "45";
        resumo.DT_DOC = D(2024, 1, 15);
        resumo.DOC_INI = "1";
        resumo.DOC_FIN = "9";
        // Added straight to the list of its parent instead of through the block.
        TRegistroC870& item = *resumo.RegistroC870.New();
        item.COD_ITEM = "1";
        item.QTD = 2;
        item.UNID = "UN";
        item.CST_ICMS = "000";
        item.CFOP = "5102";
        TRegistroC890& b = *c.RegistroC890New();
        b.CST_ICMS = "0";
        b.CFOP = "5102";
        b.ALIQ_ICMS = M(18);
        b.VL_OPR = M(10);
        b.VL_BC_ICMS = M(10);
        b.VL_ICMS = M(1.8);
        TRegistroC895& o2 = *c.RegistroC895New();
        o2.COD_OBS = "O2";
        o2.TXT_COMPL = "T2";
        c.RegistroC897New()->COD_AJ = "AJ2";
        QStringList esperado{"|C810|1|1|1,50|UN|10,00|000|5102|", "|C815||0,00||0,00||2,50||||||||",
                             "|C810|2|1|1,50|UN|10,00|000|5102|", "|C815||0,00||0,00||2,50||||||||",
                             "|C850|000|5102|18,00|25,50|25,50|4,59||"};
        if (observacoes) {
            esperado << "|C855|O1|T|"
                     << "|C857|AJ1||1|10,00|18,00|1,80|0,00|";
        }
        esperado << "|C860|59|45|15012024|1|9|"
                 << "|C870|1|2,00|UN|000|5102|"
                 << "|C880||0,00||0,00||||||||||"
                 << "|C890|000|5102|18,00|10,00|10,00|1,80||";
        if (observacoes) {
            esperado << "|C895|O2|T2|"
                     << "|C897|AJ2|||0,00|0,00|0,00|0,00|";
        }
        QStringList l = Registros();
        EXPECT_EQ(l.mid(1), esperado) << versao;
        EXPECT_EQ(c.RegistroC810Count, 2);
        // C815 keeps no counter of its own, yet its lines are part of the total checked at the end
        // of the round.
        EXPECT_EQ(c.Contagem("C815"), 0);
        EXPECT_EQ(c.RegistroC870Count, 1);
        EXPECT_EQ(c.RegistroC855Count, observacoes ? 1 : 0);
        EXPECT_EQ(c.RegistroC857Count, observacoes ? 1 : 0);
        EXPECT_EQ(c.RegistroC897Count, observacoes ? 1 : 0);
        // Registros leaves out C001 and C990, hence the 2.
        EXPECT_EQ(c.RegistroC990().QTD_LIN_C, static_cast<int>(l.size()) + 2);
    }
}

// The events of C170, C460, C465 and C470: Before and After once per parent, their lines
// counted nowhere; C460 has only its line event.
TEST_F(BlocoCItensTest, EventosDosItensECupons) {
    auto preencher = [this] {
        Nota();
        Item();
        Item();
        Nota();  // without items
        c.RegistroC400New();
        c.RegistroC405New();
        c.RegistroC460New()->NUM_DOC = "1";
        c.registroC470New()->COD_ITEM = "1";
        c.RegistroC465New()->NUM_CCF = "9";
        c.RegistroC460New()->NUM_DOC = "2";  // without items or complement
    };
    struct Caso {
        const char* nome;
        std::function<void(TBloco_C&)> configurar;
        QStringList extras;  // lines not of a record, in file order
        QString mudada;      // a line changed by a line event ("" when none)
    };
    const Caso casos[] = {
        {"nenhum", [](TBloco_C&) {}, {}, ""},
        {"antes e depois de C170",
         [](TBloco_C& b) {
             // Expected twice, once for each invoice, including the second one without items.
             b.OnBeforeWriteRegistroC170 = [](QString& l) { l = "|ANTES170"; };
             b.OnAfterWriteRegistroC170 = [](QString& l) { l = "|DEPOIS170"; };
         },
         {"|ANTES170|", "|DEPOIS170|", "|ANTES170|", "|DEPOIS170|"},
         ""},
        {"antes e depois de C465 e C470",
         [](TBloco_C& b) {
             // Each coupon goes through the events of C470 before those of C465, and the second
             // coupon does so without having either child.
             b.OnBeforeWriteRegistroC470 = [](QString& l) { l = "|A470"; };
             b.OnAfterWriteRegistroC470 = [](QString& l) { l = "|D470"; };
             b.OnBeforeWriteRegistroC465 = [](QString& l) { l = "|A465"; };
             b.OnAfterWriteRegistroC465 = [](QString& l) { l = "|D465"; };
         },
         {"|A470|", "|D470|", "|A465|", "|D465|", "|A470|", "|D470|", "|A465|", "|D465|"},
         ""},
        {"linha de C460",
         [](TBloco_C& b) { b.OnWriteRegistroC460 = [](QString& l) { l += "|X"; }; },
         {},
         "|C460||00|000000001|||||||X|"},
        {"linha de C170",
         [](TBloco_C& b) { b.OnWriteRegistroC170 = [](QString& l) { l += "|X"; }; },
         {},
         "X|"},
        {"linha de C465 e C470",
         [](TBloco_C& b) {
             // The handler may rewrite the line as well as extend it: |C465||9 becomes |C465||8
             // and is then closed.
             b.OnWriteRegistroC465 = [](QString& l) { l.replace("|9", "|8"); };
             b.OnWriteRegistroC470 = [](QString& l) { l += "|X"; };
         },
         {},
         "|C465||8|"},
    };
    for (const Caso& caso : casos) {
        c.LimpaRegistros();
        // The same block serves all cases and LimpaRegistros is not relied on to remove handlers,
        // so those of the previous case are cleared one by one.
        for (TWriteRegistroEvent* e :
             {&c.OnBeforeWriteRegistroC170, &c.OnWriteRegistroC170, &c.OnAfterWriteRegistroC170,
              &c.OnWriteRegistroC460, &c.OnBeforeWriteRegistroC465, &c.OnWriteRegistroC465,
              &c.OnAfterWriteRegistroC465, &c.OnBeforeWriteRegistroC470, &c.OnWriteRegistroC470,
              &c.OnAfterWriteRegistroC470}) {
            *e = nullptr;
        }
        preencher();
        caso.configurar(c);
        QStringList l = Registros();
        QStringList extras;
        for (const QString& linha : l) {
            // Real records start with C and three digits between delimiters. Handler lines such as
            // |A470| or |ANTES170| do not match and are collected as extras.
            if (!QRegularExpression("^\\|C\\d{3}\\|").match(linha).hasMatch()) {
                extras << linha;
            }
        }
        EXPECT_EQ(extras, caso.extras) << caso.nome;
        // C001, 2 C100, 2 C170, C400, C405, 2 C460, C470, C465, C990.
        EXPECT_EQ(c.RegistroC990().QTD_LIN_C, 12) << caso.nome;
        // The 12 counted lines less C001 and C990; extras are subtracted because they are in the
        // content but not in the total.
        EXPECT_EQ(static_cast<int>(l.size()) - static_cast<int>(extras.size()), 10) << caso.nome;
        if (!caso.mudada.isEmpty()) {
            EXPECT_FALSE(l.filter(caso.mudada).isEmpty()) << caso.nome;
        }
        EXPECT_EQ(c.RegistroC170Count, 2);
        EXPECT_EQ(c.RegistroC460Count, 2);
    }
}

TEST_F(BlocoCItensTest, DuasPassadasComUmaImpressoraCada) {
    c.RegistroC001New()->IND_MOV = imComDados;
    c.RegistroC400New()->ECF_FAB = "FAB1";
    c.RegistroC405New()->CRZ = 1;
    c.WriteRegistroC001();
    // By now the first printer has been written and freed, so the second pass must write FAB2 with
    // its own C405 and must not repeat FAB1.
    c.RegistroC400New()->ECF_FAB = "FAB2";
    c.RegistroC405New()->CRZ = 2;
    c.WriteRegistroC001();
    c.WriteRegistroC990();
    // The pattern selects C400 and C405 lines, keeping their order, so each reduction must follow
    // its own printer.
    EXPECT_EQ(c.Conteudo().filter(QRegularExpression("^\\|C40[05]\\|")),
              (QStringList{"|C400|||FAB1||", "|C405||000|000001|000000000|0,00|0,00|",
                           "|C400|||FAB2||", "|C405||000|000002|000000000|0,00|0,00|"}));
    EXPECT_EQ(c.RegistroC400Count, 2);
    EXPECT_EQ(c.RegistroC405Count, 2);
    EXPECT_EQ(c.Conteudo().filter("|C001|").size(), 1);
}

}  // namespace
}  // namespace tools::sped::efd
