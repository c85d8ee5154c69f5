/*
 * Checks TBloco_0 by filling its record tree, writing the block and comparing the lines, the
 * messages and the counters. The fixture sets the period and layout version first, then a valid
 * contributor, and the tests add records through the New methods before the write calls run in
 * file order. Messages gather in the fixture as the error callback fires, so a test that writes
 * repeatedly has to clear them itself. Further tests cover the layout changes by period and the
 * handlers around the lines, and the last one works on the tree alone, without writing.
 */
#include "tools/sped/efd/core/bloco_0.h"

#include <gtest/gtest.h>

#include <QDate>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efd {
namespace {

using platform::base::DateToTDateTime;

// Takes year, month, day; D(2019, 12, 1) comes out in a line as 01122019.
TDateTime D(int a, int m, int d) {
    return DateToTDateTime(QDate(a, m, d));
}

// Block 0 set up as the file component sets it, for the period given.
class Bloco0Test : public ::testing::Test {
protected:
    // The period goes to the block and to record 0000, which hold it separately; setting one alone
    // would leave them in disagreement.
    void Periodo(TDateTime ini, TDateTime fin, TFxVersaoLeiauteSPEDFiscal versao) {
        b.SetDelimitador(QStringLiteral("|"));
        b.SetTrimString(true);
        b.SetCurMascara(QStringLiteral("#0.00"));
        b.SetDT_INI(ini);
        b.SetDT_FIN(fin);
        b.Registro0000().DT_INI = ini;
        b.Registro0000().DT_FIN = fin;
        b.Registro0000().COD_VER = versao;
        // The callback appends to the fixture's list, and clearing the block doesn't empty that
        // list.
        b.SetOnError([this](const QString& m) { mensagens << m; });
    }
    // Fills record 0000 with values that pass its checks, so that a message in a test comes from
    // the data that test adds.
    void Contribuinte() {
        // This returns the record that Periodo has already dated: the expected 0000 lines still
        // show the period, so calling Periodo first loses nothing.
        TRegistro0000& r = *b.Registro0000New();
        r.NOME = QStringLiteral("EMPRESA TESTE LTDA");
        r.CNPJ = QStringLiteral("11222333000181");
        r.UF = QStringLiteral("SP");
        r.IE = QStringLiteral("110042490114");
        r.COD_MUN = 3550308;
        r.IND_PERFIL = pfPerfilA;
        // Replaces the industrial default, which from 2020 on would add a 0002 line and its
        // message to the tests.
        r.IND_ATIV = atOutros;
    }
    // The order matters: 0001 brings the records below it, and 0990 carries the line total, so it
    // has to close the block after the others have been counted.
    QStringList Escrever() {
        b.WriteRegistro0000();
        b.WriteRegistro0001();
        b.WriteRegistro0990();
        return b.Conteudo();
    }
    TBloco_0 b;
    QStringList mensagens;
};

// Writes the same empty block on both sides of the turn of 2020: the 0002 line of an industrial
// contributor is absent in 12/2019 and present in 01/2020, which moves the total from 3 to 4.
TEST_F(Bloco0Test, SemDadosTresLinhasOuQuatroComO0002) {
    Periodo(D(2019, 12, 1), D(2019, 12, 31), vlVersao113);
    Contribuinte();
    // Contribuinte sets another activity, so this has to come after it.
    b.Registro0000().IND_ATIV = atIndustrial;
    EXPECT_EQ(Escrever(),
              (QStringList{"|0000|014|0|01122019|31122019|EMPRESA TESTE LTDA|11222333000181||SP|"
                           "110042490114|3550308|||A|0|",
                           "|0001|1|", "|0990|3|"}));
    EXPECT_TRUE(mensagens.isEmpty());

    // Drops the lines and counters of the first write; otherwise the second result would start
    // with the 2019 lines.
    b.LimpaRegistros();
    Periodo(D(2020, 1, 1), D(2020, 1, 31), vlVersao114);
    Contribuinte();
    b.Registro0000().IND_ATIV = atIndustrial;
    EXPECT_EQ(Escrever(),
              (QStringList{"|0000|015|0|01012020|31012020|EMPRESA TESTE LTDA|11222333000181||SP|"
                           "110042490114|3550308|||A|0|",
                           "|0001|1|", "|0002||", "|0990|4|"}));
    // The program fills no classification: the line goes out empty with its message.
    EXPECT_EQ(mensagens, QStringList{"(0-0002) Contribuinte Industrial ou equiparado a industrial "
                                     "deve ser informada a classificação do estabelecimento "
                                     "conforme tabela 4.5.5!"});
    // 0005 and 0100 exist although they are not written.
    EXPECT_NE(b.Registro0005New(), nullptr);
    // The counters tell how many lines were written, not how many records exist, so creating the
    // 0005 leaves this at 0.
    EXPECT_EQ(b.Registro0005Count, 0);
}

// Fills nearly the whole tree and compares the block line by line, so padding, decimals, field
// order and the place of children under their parents are checked together.
TEST_F(Bloco0Test, ComDadosArquivoDeReferencia) {
    Periodo(D(2023, 1, 1), D(2023, 1, 31), vlVersao116);
    Contribuinte();
    // Without this the block stays marked as empty and the records below would not be written.
    b.Registro0001New()->IND_MOV = imComDados;
    TRegistro0005& c = *b.Registro0005New();
    c.FANTASIA = "TESTE";
    c.CEP = "01310100";
    c.ENDERECO = "AV PAULISTA";
    c.NUM = "1000";
    c.BAIRRO = "BELA VISTA";
    c.FONE = "1133334444";
    c.EMAIL = "a@b.com";
    TRegistro0100& ct = *b.Registro0100New();
    ct.NOME = "CONTADOR";
    ct.CPF = "52998224725";
    ct.CRC = "SP123456";
    // Seven digits on purpose: the line must show 01310100, filled with a leading zero to eight.
    ct.CEP = "1310100";
    ct.ENDERECO = "RUA A";
    ct.NUM = "1";
    ct.BAIRRO = "CENTRO";
    ct.EMAIL = "c@d.com";
    ct.COD_MUN = 3550308;
    TRegistro0150& p1 = *b.Registro0150New();
    p1.COD_PART = "P1";
    p1.NOME = "FORNECEDOR";
    p1.COD_PAIS = "1058";
    p1.CNPJ = "11222333000181";
    p1.COD_MUN = 3304557;
    p1.ENDERECO = "RUA B";
    p1.NUM = "2";
    p1.BAIRRO = "CENTRO";
    // Has to be created before the second participant, because a child goes under the last parent
    // added. Its NR_CAMPO "3" is written as "03".
    TRegistro0175& alt = *b.Registro0175New();
    alt.DT_ALT = D(2023, 1, 15);
    alt.NR_CAMPO = "3";
    alt.CONT_ANT = "ANTIGO";
    TRegistro0150& p2 = *b.Registro0150New();
    p2.COD_PART = "P2";
    p2.NOME = "CLIENTE EXTERIOR";
    p2.COD_PAIS = "2496";
    // A real municipality code with a foreign country: the line must carry 9999999 instead.
    p2.COD_MUN = 3550308;
    p2.ENDERECO = "RUA C";
    p2.NUM = "3";
    p2.BAIRRO = "BAIRRO";
    TRegistro0190& un = *b.Registro0190New();
    un.UNID = "UN";
    un.DESCR = "UNIDADE";
    // The reference stays in use after the second item is added and the block is written, so the
    // list must not move its records when it grows.
    TRegistro0200& i1 = *b.Registro0200New();
    i1.COD_ITEM = "1";
    i1.DESCR_ITEM = "PRODUTO A";
    i1.COD_BARRA = "7891234567895";
    i1.UNID_INV = "UN";
    i1.TIPO_ITEM = tiMercadoriaRevenda;
    i1.COD_NCM = "22021000";
    // One digit, to show the fill to "07" both in the line and in the record.
    i1.COD_GEN = "7";
    i1.ALIQ_ICMS = 18.0;
    i1.CEST = "0300100";
    TRegistro0205& ant = *b.Registro0205New();
    ant.DESCR_ANT_ITEM = "PRODUTO ANTIGO";
    ant.DT_INI = D(2022, 1, 1);
    ant.DT_FIN = D(2022, 12, 31);
    ant.COD_ANT_ITEM = "A1";
    b.Registro0206New()->COD_COMB = "910101001";
    // Set in the order quantity, loss, as in the line: six decimals for the first, four for the
    // second.
    TRegistro0210& comp = *b.Registro0210New();
    comp.COD_ITEM_COMP = "2";
    comp.QTD_COMP = 1.5;
    comp.PERDA = 2.25;
    TRegistro0220& conv = *b.Registro0220New();
    conv.UNID_CONV = "CX";
    conv.FAT_CONV = 12;
    conv.COD_BARRA = "17891234567892";
    TRegistro0221& atom = *b.Registro0221New();
    atom.COD_ITEM_ATOMICO = "2";
    atom.QTDE_CONTIDA = 6;
    // From here on a new child record would belong to this item. It leaves the rate, the NCM and
    // the CEST unset, so its line shows them as empty fields.
    TRegistro0200& i2 = *b.Registro0200New();
    i2.COD_ITEM = "2";
    i2.DESCR_ITEM = "PRODUTO B";
    i2.UNID_INV = "UN";
    i2.TIPO_ITEM = tiOutras;
    TRegistro0300& bem = *b.Registro0300New();
    bem.COD_IND_BEM = "BEM1";
    bem.IDENT_MERC = 1;
    bem.DESCR_ITEM = "MAQUINA";
    bem.COD_CTA = "1.2.3";
    // A double in the record, but written without decimals, as 48.
    bem.NR_PARC = 48;
    // Returns the single 0305 held inside the last asset, so nothing is added to a list.
    TRegistro0305& uso = *b.Registro0305New();
    uso.COD_CCUS = "CC1";
    uso.FUNC = "PRODUCAO";
    uso.VIDA_UTIL = 10;
    TRegistro0300& bem2 = *b.Registro0300New();
    bem2.COD_IND_BEM = "BEM2";
    bem2.IDENT_MERC = 2;
    bem2.DESCR_ITEM = "VEICULO";
    bem2.COD_CTA = "1.2.4";
    bem2.NR_PARC = 1;
    b.Registro0305New()->FUNC = "SEM CENTRO";  // no cost centre: no 0305 line
    TRegistro0400& nat = *b.Registro0400New();
    nat.COD_NAT = "N1";
    nat.DESCR_NAT = "VENDA";
    TRegistro0450& inf = *b.Registro0450New();
    inf.COD_INF = "I1";
    inf.TXT = "INFORMACAO COMPLEMENTAR";
    TRegistro0460& obs = *b.Registro0460New();
    obs.COD_OBS = "O1";
    obs.TXT = "OBSERVACAO";
    TRegistro0500& cta = *b.Registro0500New();
    cta.DT_ALT = D(2023, 1, 1);
    // Written with two digits, as "01".
    cta.COD_NAT_CC = "1";
    cta.IND_CTA = "A";
    cta.NIVEL = "3";
    cta.COD_CTA = "1.2.3";
    cta.NOME_CTA = "MAQUINAS";
    TRegistro0600& cc = *b.Registro0600New();
    cc.DT_ALT = D(2023, 1, 1);
    cc.COD_CCUS = "CC1";
    cc.CCUS = "CENTRO DE CUSTO";

    // A parent is followed at once by its own children, then by the next parent: the 0175 stands
    // between the two 0150 lines, and the 0205 to 0221 lines between the two items. The 24 in the
    // last line counts the lines above it and the 0990 itself.
    const QStringList esperado{
        "|0000|017|0|01012023|31012023|EMPRESA TESTE LTDA|11222333000181||SP|110042490114|"
        "3550308|||A|1|",
        "|0001|0|",
        "|0005|TESTE|01310100|AV PAULISTA|1000||BELA VISTA|1133334444||a@b.com|",
        "|0100|CONTADOR|52998224725|SP123456||01310100|RUA A|1||CENTRO|||c@d.com|3550308|",
        "|0150|P1|FORNECEDOR|1058|11222333000181|||3304557||RUA B|2||CENTRO|",
        "|0175|15012023|03|ANTIGO|",
        "|0150|P2|CLIENTE EXTERIOR|2496||||9999999||RUA C|3||BAIRRO|",
        "|0190|UN|UNIDADE|",
        "|0200|1|PRODUTO A|7891234567895||UN|00|22021000||07||18,00|0300100|",
        "|0205|PRODUTO ANTIGO|01012022|31122022|A1|",
        "|0206|910101001|",
        "|0210|2|1,500000|2,2500|",
        "|0220|CX|12,000000|17891234567892|",
        "|0221|2|6,000000|",
        "|0200|2|PRODUTO B|||UN|99|||||||",
        "|0300|BEM1|1|MAQUINA||1.2.3|48|",
        "|0305|CC1|PRODUCAO|10|",
        "|0300|BEM2|2|VEICULO||1.2.4|1|",
        "|0400|N1|VENDA|",
        "|0450|I1|INFORMACAO COMPLEMENTAR|",
        "|0460|O1|OBSERVACAO|",
        "|0500|01012023|01|A|3|1.2.3|MAQUINAS|",
        "|0600|01012023|CC1|CENTRO DE CUSTO|",
        "|0990|24|",
    };
    EXPECT_EQ(Escrever(), esperado);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    // The fill is done on the record, not on a copy, so a caller who reads it after writing sees
    // "07" instead of "7".
    EXPECT_EQ(i1.COD_GEN, QStringLiteral("07"));  // the record keeps the filled code

    // Pairs a counter with its expected value and the record number, which is printed when a
    // comparison fails. The 0305 is expected once although two assets have one, because the second
    // has no cost centre.
    struct Contador {
        const char* registro;
        int valor;
        int esperado;
    } contadores[] = {
        {"0005", b.Registro0005Count, 1}, {"0015", b.Registro0015Count, 0},
        {"0150", b.Registro0150Count, 2}, {"0175", b.Registro0175Count, 1},
        {"0190", b.Registro0190Count, 1}, {"0200", b.Registro0200Count, 2},
        {"0205", b.Registro0205Count, 1}, {"0206", b.Registro0206Count, 1},
        {"0210", b.Registro0210Count, 1}, {"0220", b.Registro0220Count, 1},
        {"0221", b.Registro0221Count, 1}, {"0300", b.Registro0300Count, 2},
        {"0305", b.Registro0305Count, 1}, {"0400", b.Registro0400Count, 1},
        {"0450", b.Registro0450Count, 1}, {"0460", b.Registro0460Count, 1},
        {"0500", b.Registro0500Count, 1}, {"0600", b.Registro0600Count, 1},
    };
    for (const auto& c : contadores) {
        EXPECT_EQ(c.valor, c.esperado) << c.registro;
    }

    // Clearing returns the block to its starting state: counters, line total, lists and content
    // are emptied, and the movement indicator goes back to no data.
    b.LimpaRegistros();
    EXPECT_EQ(b.Registro0200Count, 0);
    EXPECT_EQ(b.Registro0990().QTD_LIN_0, 0);
    EXPECT_EQ(b.Registro0001().Registro0200.Count(), 0);
    EXPECT_EQ(b.Registro0001().IND_MOV, imSemDados);
    EXPECT_TRUE(b.Conteudo().isEmpty());
}

// Writes the same records under different periods and checks what the layout lets through. Most
// rows sit next to a change: 0300 and 0500 begin in 07/2010, the item gains a field in 01/2017,
// 0220 gains its bar code in 01/2022, and 0221 begins in 01/2023. The first two rows share a
// layout version, so it is the month that decides about 0300 and 0500.
TEST_F(Bloco0Test, VariantesPorPeriodoEVersao) {
    struct Caso {
        int ano, mes;
        TFxVersaoLeiauteSPEDFiscal versao;
        const char* item;
        const char* conversao;  // empty: no 0220 expected... always one
        bool com0221;
        // One flag serves both record types because they begin in the same month.
        bool com0300e0500;
    } casos[] = {
        {2010, 6, vlVersao102, "|0200|1|ITEM|||UN|00||||||", "|0220|CX|2,000000|", false, false},
        {2010, 7, vlVersao102, "|0200|1|ITEM|||UN|00||||||", "|0220|CX|2,000000|", false, true},
        {2016, 12, vlVersao110, "|0200|1|ITEM|||UN|00||||||", "|0220|CX|2,000000|", false, true},
        {2017, 1, vlVersao111, "|0200|1|ITEM|||UN|00|||||||", "|0220|CX|2,000000|", false, true},
        {2021, 1, vlVersao114, "|0200|1|ITEM|||UN|00|||||||", "|0220|CX|2,000000|", false, true},
        {2022, 1, vlVersao115, "|0200|1|ITEM|||UN|00|||||||", "|0220|CX|2,000000|789|", false,
         true},
        {2023, 1, vlVersao116, "|0200|1|ITEM|||UN|00|||||||", "|0220|CX|2,000000|789|", true, true},
    };
    for (const auto& caso : casos) {
        // The block and the message list outlive a case, so both are emptied; otherwise lines and
        // messages of the previous month would reach the checks below.
        b.LimpaRegistros();
        mensagens.clear();
        QDate ini(caso.ano, caso.mes, 1);
        // The last day comes from stepping to the next month and one day back: 01/06/2010 becomes
        // 01/07/2010, then 30/06/2010.
        Periodo(DateToTDateTime(ini), DateToTDateTime(ini.addMonths(1).addDays(-1)), caso.versao);
        Contribuinte();
        b.Registro0001New()->IND_MOV = imComDados;
        // There is one 0100 per block, so the two calls fill the same record. Both values are
        // needed: a missing name or a municipality of 0 would raise a message.
        b.Registro0100New()->NOME = "C";
        b.Registro0100New()->COD_MUN = 3550308;
        // The CEP is checked against the contributor's UF, so it has to be one of SP.
        b.Registro0005New()->CEP = "01310100";
        TRegistro0200& item = *b.Registro0200New();
        item.COD_ITEM = "1";
        item.DESCR_ITEM = "ITEM";
        item.UNID_INV = "UN";
        TRegistro0220& conv = *b.Registro0220New();
        conv.UNID_CONV = "CX";
        conv.FAT_CONV = 2;
        conv.COD_BARRA = "789";
        // Filled in the early periods too: the writer, not the caller, has to leave out what the
        // layout doesn't have.
        TRegistro0221& atom = *b.Registro0221New();
        atom.COD_ITEM_ATOMICO = "9";
        atom.QTDE_CONTIDA = 1;
        b.Registro0300New()->COD_IND_BEM = "B";
        TRegistro0500& cta = *b.Registro0500New();
        cta.COD_NAT_CC = "3";
        cta.IND_CTA = "S";
        b.Registro0600New()->COD_CCUS = "CC";
        QStringList linhas = Escrever();
        // Adds the month to the failures of the checks that follow, since the cases share the same
        // lines of code.
        SCOPED_TRACE(ini.toString("MM/yyyy").toStdString());
        EXPECT_TRUE(linhas.contains(QString::fromLatin1(caso.item)))
            << linhas.join('\n').toStdString();
        // The list is searched for a whole line, not for a part of one, so the short form of 0220
        // doesn't match the line that ends with "789|".
        EXPECT_TRUE(linhas.contains(QString::fromLatin1(caso.conversao)));
        EXPECT_EQ(linhas.contains("|0221|9|1,000000|"), caso.com0221);
        // A record left out by the period must not be counted either.
        EXPECT_EQ(b.Registro0221Count, caso.com0221 ? 1 : 0);
        // An asset with just its code shows how defaults are written: the two numbers as 0, the
        // texts as empty fields.
        EXPECT_EQ(linhas.contains("|0300|B|0||||0|"), caso.com0300e0500);
        // The zero date gives an empty field, and the nature "3" becomes "03".
        EXPECT_EQ(linhas.contains("|0500||03|S||||"), caso.com0300e0500);
        EXPECT_EQ(b.Registro0300Count, caso.com0300e0500 ? 1 : 0);
        EXPECT_EQ(b.Registro0500Count, caso.com0300e0500 ? 1 : 0);
        EXPECT_TRUE(linhas.contains("|0600||CC||"));  // any period
        EXPECT_EQ(b.Registro0600Count, 1);
        // With no handlers adding or emptying lines, the total must equal the number of lines in
        // the block.
        EXPECT_EQ(b.Registro0990().QTD_LIN_0, linhas.size());
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    }
}

// Checks when a participant's municipality is kept and when 9999999 takes its place, which depends
// on the country code alone.
TEST_F(Bloco0Test, PaisDoParticipanteDecideOMunicipio) {
    Periodo(D(2023, 1, 1), D(2023, 1, 31), vlVersao116);
    Contribuinte();
    b.Registro0001New()->IND_MOV = imComDados;
    b.Registro0100New()->NOME = "CONTADOR";
    b.Registro0100New()->COD_MUN = 3550308;
    b.Registro0005New()->CEP = "01310100";
    // 1058 is accepted with or without a leading zero. An empty country isn't taken as the home
    // country, and "105" shows that a partial match isn't enough.
    for (const char* pais : {"1058", "01058", "", "2496", "105"}) {
        TRegistro0150& p = *b.Registro0150New();
        // The country doubles as the participant code; the third one is therefore empty, which
        // raises no message.
        p.COD_PART = QString::fromLatin1(pais);
        p.NOME = "X";
        // Name and address are filled because a participant without them is reported, and this
        // test expects no messages.
        p.ENDERECO = "R";
        p.COD_PAIS = QString::fromLatin1(pais);
        p.COD_MUN = 1234;  // not checked for participants
    }
    QStringList linhas = Escrever();
    QStringList municipios;
    for (const QString& l : linhas) {
        if (l.startsWith("|0150|")) {
            // The line starts with the delimiter, so part 0 is empty, part 1 is the record number
            // and part 8 is the municipality.
            municipios << l.split('|')[8];
        }
    }
    // 1234 is filled to seven digits for the first two countries and replaced for the other three.
    EXPECT_EQ(municipios, (QStringList{"0001234", "0001234", "9999999", "9999999", "9999999"}));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

// Gives the checks bad values and compares the messages in full. Their order is part of the test:
// it follows the order in which the records are written and, within a record, that of its checks.
TEST_F(Bloco0Test, MensagensDasChecagens) {
    Periodo(D(2023, 1, 1), D(2023, 1, 31), vlVersao116);
    // Contribuinte isn't used here, so the activity stays at the industrial default and the
    // message about the missing 0002 classification is expected too.
    TRegistro0000& r = *b.Registro0000New();
    r.NOME = "EMPRESA";
    // Differs from the valid number in the fixture by the last check digit, 82 instead of 81; the
    // CPF below likewise ends in 24 instead of 25.
    r.CNPJ = "11222333000182";
    r.CPF = "52998224724";
    r.UF = "XX";
    r.IE = "123";
    r.COD_MUN = 1234567;
    b.Registro0001New()->IND_MOV = imComDados;
    TRegistro0005& c = *b.Registro0005New();
    c.FANTASIA = "LOJA";
    // Checked against the UF of record 0000, here "XX", which is why that UF appears in the
    // message.
    c.CEP = "20040002";
    TRegistro0015& st = *b.Registro0015New();
    st.UF_ST = "ZZ";
    st.IE_ST = "1";
    // The name stays empty, which gives a message of its own and leaves nothing before the comma
    // in the others.
    TRegistro0100& ct = *b.Registro0100New();
    ct.CPF = "11111111112";
    ct.CNPJ = "11222333000100";
    ct.COD_MUN = 0;
    // Name and address stay empty. With both documents filled, the messages print them joined
    // without a separator, as 11222333000100 followed by 52998224724.
    TRegistro0150& p = *b.Registro0150New();
    p.COD_PART = "P1";
    p.CNPJ = "11222333000100";
    p.CPF = "52998224724";
    // One day after the end of the period, 31/01/2023.
    b.Registro0175New()->DT_ALT = D(2023, 2, 1);
    TRegistro0200& item = *b.Registro0200New();
    item.COD_ITEM = "1";
    item.DESCR_ITEM = "ITEM";
    // Not itself the subject of a message; it appears in the one about COD_GEN to identify the
    // product.
    item.COD_BARRA = "789";
    item.COD_GEN = "123";
    TRegistro0500& cta = *b.Registro0500New();
    cta.COD_NAT_CC = "06";
    cta.IND_CTA = "X";
    // The message quotes the nature as it was given, empty, while the line shows it filled to
    // "00".
    TRegistro0500& semNatureza = *b.Registro0500New();
    semNatureza.IND_CTA = "S";
    QStringList linhas = Escrever();
    const QStringList esperadas{
        "(0-0000) ENTIDADE: O CNPJ \"11222333000182\" digitado é inválido!",
        "(0-0000) ENTIDADE: O CPF \"52998224724\" digitado é inválido!",
        "(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!",
        "(0-0000) ENTIDADE: A inscrição estadual \"123\" digitada é inválida!",
        "(0-0000) ENTIDADE: O código do município \"1234567\" digitado é inválido!",
        "(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser informada a "
        "classificação do estabelecimento conforme tabela 4.5.5!",
        "(0-0005) COMPLEMENTO DA ENTIDADE \"LOJA\": O CEP \"20040002\" digitada é inválido para a "
        "unidade de federação \"XX\"!",
        "(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"ZZ\" digitada é inválido!",
        "(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"1\" digitada é inválida!",
        "(0-0100) CONTADOR: , o CPF \"11111111112\" digitado é inválido!",
        "(0-0100) CONTADOR: , o CNPJ \"11222333000100\" digitado é inválido!",
        "(0-0100) CONTADOR: , o código do município \"0\" digitado é inválido!",
        "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!",
        "(0-0150) P1-, o CNPJ \"11222333000100\" digitado é inválido!",
        "(0-0150) P1-, o CPF \"52998224724\" digitado é inválido!",
        "(0-0150) O nome do participante com CPF/CNPJ 1122233300010052998224724 é obrigatório!",
        "(0-150) O Endereço do participante \"P1 -  - CPF/CNPJ 1122233300010052998224724\" é "
        "obrigatório!",
        "(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve estar "
        "no intervalo de: 01/01/2023 a 31/01/2023!",
        "(0-0200) O código do gênero \"123\" digitado é inválido! Produto 789 ITEM",
        "(0-0500) O código da natureza da conta/grupo de contas \"06\" digitado é inválido!",
        "(0-0500) O indicador \"X\" do tipo de conta, deve ser informado  S ou A!",
        "(0-0500) O código da natureza da conta/grupo de contas \"\" digitado é inválido!",
    };
    EXPECT_EQ(mensagens, esperadas);
    // A failed check never holds a line back.
    EXPECT_TRUE(linhas.contains("|0500||06|X||||"));
    EXPECT_TRUE(linhas.contains("|0500||00|S||||"));
    // Lines with failed checks are counted like the others.
    EXPECT_EQ(b.Registro0990().QTD_LIN_0, linhas.size());
}

// Checks the handlers around a record. Before and after handlers receive an empty text, and what
// they leave in it becomes an extra line outside the total; the write handler receives the line
// itself and may change or empty it.
TEST_F(Bloco0Test, EventosAcrescentamLinhasSemContar) {
    Periodo(D(2023, 1, 1), D(2023, 1, 31), vlVersao116);
    Contribuinte();
    b.Registro0001New()->IND_MOV = imComDados;
    b.Registro0100New()->NOME = "C";
    b.Registro0100New()->COD_MUN = 3550308;
    b.Registro0005New()->CEP = "01310100";
    for (const char* cod : {"A", "B"}) {
        b.Registro0200New()->COD_ITEM = QString::fromLatin1(cod);
    }
    // The last item gets the child, so item A keeps an empty 0206 list.
    b.Registro0206New()->COD_COMB = "C1";  // under B
    // Unlike 0100, 0500 is a list: these two calls make two records, the first with just the
    // nature and the second with just the indicator.
    b.Registro0500New()->COD_NAT_CC = "01";
    b.Registro0500New()->IND_CTA = "A";
    b.Registro0600New()->COD_CCUS = "CC";
    QStringList chamadas;
    // Builds a handler that logs the call with the text it received, then leaves a line of its
    // own. The log is captured by reference, so the handlers write to the same list in call order.
    auto antes = [&](const char* nome) {
        return [&chamadas, nome](QString& l) {
            chamadas << QStringLiteral("antes %1 [%2]").arg(QLatin1String(nome), l);
            // Left without the closing delimiter, which the block adds: the line must end up as
            // |ANTES0000|.
            l = QStringLiteral("|ANTES%1").arg(QLatin1String(nome));
        };
    };
    auto depois = [&](const char* nome) {
        return [&chamadas, nome](QString& l) {
            chamadas << QStringLiteral("depois %1").arg(QLatin1String(nome));
            (void)l;  // an empty text adds no line
        };
    };
    b.OnBeforeWriteRegistro0000 = antes("0000");
    // The handler gets the line before its closing delimiter is added, so "|1" followed by "|X" is
    // written as "|1|X|".
    b.OnWriteRegistro0000 = [&](QString& l) { l += QStringLiteral("|X"); };
    b.OnAfterWriteRegistro0000 = depois("0000");
    b.OnBeforeWriteRegistro0200 = antes("0200");
    b.OnWriteRegistro0200 = [&](QString& l) { chamadas << QStringLiteral("linha ") + l; };
    // Spaces around the text are trimmed before it is closed, giving |DEPOIS0200|.
    b.OnAfterWriteRegistro0200 = [&](QString& l) { l = QStringLiteral("  |DEPOIS0200  "); };
    b.OnBeforeWriteRegistro0206 = antes("0206");
    b.OnAfterWriteRegistro0206 = depois("0206");
    b.OnWriteRegistro0500 = [&](QString& l) {
        // Matches the first 0500; the second has no nature and carries "00" in that place.
        if (l.contains("|01|")) {
            l.clear();  // emptied: not written, still counted
        }
    };
    b.OnBeforeWriteRegistro0600 = antes("0600");
    b.OnAfterWriteRegistro0600 = depois("0600");
    b.OnBeforeWriteRegistro0990 = antes("0990");
    b.OnWriteRegistro0990 = [&](QString& l) { chamadas << QStringLiteral("linha ") + l; };
    b.OnAfterWriteRegistro0990 = depois("0990");
    QStringList linhas = Escrever();

    EXPECT_EQ(linhas.first(), QStringLiteral("|ANTES0000|"));
    // Index 1 is the 0000 line: the before text comes first, and the after handler left its text
    // empty.
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("|1|X|")));
    EXPECT_TRUE(linhas.contains("|ANTES0200|"));
    EXPECT_TRUE(linhas.contains("|DEPOIS0200|"));
    EXPECT_EQ(linhas.count("|ANTES0206|"), 2);  // once per item, also for an empty list
    EXPECT_FALSE(linhas.contains("|0500||01|A||||"));
    EXPECT_TRUE(linhas.contains("|ANTES0600|"));
    EXPECT_EQ(linhas.last(), QStringLiteral("|0990|11|"));
    // The before text of the closing record still comes ahead of it, so 0990 remains the last line
    // of the block.
    EXPECT_EQ(linhas[linhas.size() - 2], QStringLiteral("|ANTES0990|"));
    // 0000 0001 0005 0100 0200 0200 0206 0500 0600 0990 in the file, and the 0500 that its
    // handler emptied: 11 counted.
    int escritas = 0;
    // Leaves out the lines that came from handlers, which gives the 10 records that reached the
    // file.
    for (const QString& l : linhas) {
        if (!l.contains(QStringLiteral("ANTES")) && !l.contains(QStringLiteral("DEPOIS"))) {
            ++escritas;
        }
    }
    EXPECT_EQ(b.Registro0990().QTD_LIN_0, escritas + 1);  // + the emptied 0500
    // The counter of the record type follows the same rule as the total: the emptied line is
    // included.
    EXPECT_EQ(b.Registro0500Count, 2);
    // The log shows the nesting: the before handler of 0200 runs once for the list, its write
    // handler once per item, and the 0206 handlers run inside an item before the next one starts.
    // The logged lines lack the closing delimiter, and 0990 already holds its final total when its
    // handler sees it.
    EXPECT_EQ(
        chamadas,
        (QStringList{"antes 0000 []", "depois 0000", "antes 0200 []", "linha |0200|A|||||00||||||",
                     "antes 0206 []", "depois 0206", "linha |0200|B|||||00||||||", "antes 0206 []",
                     "depois 0206", "antes 0600 []", "depois 0600", "antes 0990 []",
                     QStringLiteral("linha |0990|%1").arg(escritas + 1), "depois 0990"}));
}

// Handlers must stay silent for a record type that isn't written, whether because the block has no
// data or because the period is too early for it. One counter covers both writes.
TEST_F(Bloco0Test, EventosDeTipoNaoEscritoNaoSaoChamados) {
    Periodo(D(2010, 1, 1), D(2010, 1, 31), vlVersao102);
    Contribuinte();
    int chamadas = 0;
    // Captures the counter by reference, so copies of this handler in different events add to the
    // same number.
    auto conta = [&](QString&) { ++chamadas; };
    b.OnBeforeWriteRegistro0200 = conta;  // block without data: no 0200 list is written
    b.OnBeforeWriteRegistro0600 = conta;
    Escrever();
    b.LimpaRegistros();
    Periodo(D(2010, 1, 1), D(2010, 1, 31), vlVersao102);
    // With data present, the period is now what keeps 0500 out.
    b.Registro0001New()->IND_MOV = imComDados;
    b.OnBeforeWriteRegistro0500 = conta;  // 0500 only from 07/2010
    b.OnAfterWriteRegistro0500 = conta;
    // Removed so that the counter reflects the 0500 handlers alone in this second write.
    b.OnBeforeWriteRegistro0200 = nullptr;
    b.OnBeforeWriteRegistro0600 = nullptr;
    Escrever();
    EXPECT_EQ(chamadas, 0);
}

// Works on the tree without a period, a contributor or a write: adding a child needs a parent, and
// the lookups read the lists as they stand.
TEST(Bloco0Arvore, FilhosSemPaiELocalizacoes) {
    TBloco_0 b;
    // Returns the text of the exception that the call throws. If nothing is thrown, the
    // placeholder makes the comparison fail and shows that the exception didn't come.
    auto mensagem = [](auto chamada) {
        try {
            chamada();
        } catch (const EFxSPEDFiscalException& e) {
            return e.Mensagem();
        }
        return QStringLiteral("<nada>");
    };
    EXPECT_EQ(mensagem([&] { b.Registro0175New(); }),
              "O registro 0175 deve ser filho do registro 0150, e não existe nenhum 0150 pai!");
    // The lambdas have different types, so std::function is needed to hold them in one list.
    for (auto [nome, chamada] :
         std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"0205", [&] { b.Registro0205New(); }},
             {"0206", [&] { b.Registro0206New(); }},
             {"0210", [&] { b.Registro0210New(); }},
             {"0220", [&] { b.Registro0220New(); }},
             {"0221", [&] { b.Registro0221New(); }}}) {
        EXPECT_EQ(mensagem(chamada),
                  QStringLiteral("O registro %1 deve ser filho do registro 0200, e não existe "
                                 "nenhum 0200 pai!")
                      .arg(QLatin1String(nome)));
    }
    EXPECT_EQ(mensagem([&] { b.Registro0305New(); }),
              "O registro 0305 deve ser filho do registro 0300, e não existe nenhum 0300 pai!");
    // The refused calls must not have created an item to hang the child on.
    EXPECT_EQ(b.Registro0001().Registro0200.Count(), 0);

    // Children go under the last parent.
    b.Registro0200New()->COD_ITEM = "A";
    b.Registro0200New()->COD_ITEM = "B";
    b.Registro0206New()->COD_COMB = "X";
    // The child was added after B, so A has to remain without one.
    EXPECT_EQ(b.Registro0001().Registro0200[0]->Registro0206.Count(), 0);
    EXPECT_EQ(b.Registro0001().Registro0200[1]->Registro0206.Count(), 1);
    EXPECT_TRUE(b.Registro0001().Registro0200[1]->Registro0206.LocalizaRegistro("X"));
    EXPECT_TRUE(b.Registro0001().Registro0200.LocalizaRegistro("B"));
    EXPECT_FALSE(b.Registro0001().Registro0200.LocalizaRegistro("b"));

    TRegistro0150& p = *b.Registro0150New();
    // The participant's code has the form of a CPF but differs from its CPF, which tells apart the
    // field a lookup reads.
    p.COD_PART = "52998224725";
    p.CPF = "11144477735";
    p.CNPJ = "11222333000181";
    auto& parts = b.Registro0001().Registro0150;
    EXPECT_TRUE(parts.LocalizaRegistro("11144477735"));
    EXPECT_FALSE(parts.LocalizaRegistro("52998224725"));  // 11 characters: CPFs only
    EXPECT_TRUE(parts.LocalizaRegistro("11222333000181"));
    // Two characters match neither document length, so the value is looked up as a participant
    // code.
    b.Registro0150New()->COD_PART = "P9";
    EXPECT_TRUE(parts.LocalizaRegistro("P9"));

    b.Registro0190New()->UNID = "UN";
    EXPECT_TRUE(b.Registro0001().Registro0190.LocalizaRegistro("UN"));
    EXPECT_FALSE(b.Registro0001().Registro0190.LocalizaRegistro("KG"));
    b.Registro0300New()->COD_IND_BEM = "BEM";
    EXPECT_TRUE(b.Registro0001().Registro0300.LocalizaRegistro("BEM"));
    b.Registro0400New()->COD_NAT = "N";
    EXPECT_TRUE(b.Registro0001().Registro0400.LocalizaRegistro("N"));
    // The first pair fixes the element type of the list, which lets the second be a plain brace
    // list. Both record types get the same texts, so their lookups can be compared.
    for (auto [cod, txt] : {std::pair{"I1", "PRIMEIRA"}, {"I2", "SEGUNDA"}}) {
        TRegistro0450& i = *b.Registro0450New();
        i.COD_INF = cod;
        i.TXT = txt;
        TRegistro0460& o = *b.Registro0460New();
        o.COD_OBS = cod;
        o.TXT = txt;
    }
    auto& inf = b.Registro0001().Registro0450;
    EXPECT_TRUE(inf.LocalizaRegistro("I2"));
    // With true the text is searched, and the match in the second record gives "2", the position
    // counted from 1.
    EXPECT_EQ(inf.LocalizaRegistro("SEGUNDA", true), "2");
    EXPECT_EQ(inf.LocalizaRegistro("I1", false), "1");
    // The code exists, but a search by text must not fall back to it.
    EXPECT_EQ(inf.LocalizaRegistro("I1", true), "");
    auto& obs = b.Registro0001().Registro0460;
    EXPECT_TRUE(obs.LocalizaRegistro("I1"));
    EXPECT_EQ(obs.LocalizaRegistro("PRIMEIRA", true), "1");
    EXPECT_EQ(obs.LocalizaRegistro("X", false), "");
}

}  // namespace
}  // namespace tools::sped::efd
