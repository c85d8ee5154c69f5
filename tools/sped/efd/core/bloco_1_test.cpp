/*
 * Compares the lines that block 1 writes with literal expected text, across layout versions,
 * states and periods. The writing tests build a block through Bloco, add records with the New
 * methods where data is wanted, and read the result through Escrever or Registros; the wrapper
 * also gathers the messages of the checks in mensagens. Case tables hold one combination per row.
 * The last test uses a bare TBloco_1 instead, because it looks at exceptions thrown while the tree
 * is built and writes nothing.
 */
#include "tools/sped/efd/core/bloco_1.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efd {
namespace {

using Bloco1 = BlocoDeTeste<TBloco_1>;

// The default period is March 2024, before the 2026 change to 1310, so tests that do not depend on
// dates can leave it out.
Bloco1 Bloco(const QString& uf, TFxVersaoLeiauteSPEDFiscal versao, TDateTime ini = Data(2024, 3, 1),
             TDateTime fin = Data(2024, 3, 31)) {
    return Bloco1(uf, versao, ini, fin);
}

// The block's lines between 1001 and 1990.
QStringList Registros(Bloco1& t) {
    QStringList l = t.Escrever();
    return l.mid(1, l.size() - 2);
}

// Repeats one field n times with its leading bar and leaves the closing bar to the caller:
// Zeros(2) gives |0,00|0,00.
QString Zeros(int n, const char* valor = "|0,00") {
    return QString::fromLatin1(valor).repeated(n);
}

TEST(Bloco1Test, ComoConstruido) {
    Bloco1 t = Bloco("PE", vlVersao113);
    // State and version would allow the Pernambuco tables, yet a new block is marked as without
    // data, so two lines remain and both are in the count.
    EXPECT_EQ(t.Escrever(), (QStringList{"|1001|1|", "|1990|2|"}));
    for (const char* r : {"1010", "1960", "1980"}) {
        EXPECT_EQ(t.b.Contagem(r), 0) << r;
    }
}

// The generator's usual content: the tables of Pernambuco only for "PE" (exact) from 112.
TEST(Bloco1Test, ConteudoUsualPorEstadoEVersao) {
    const QString pe1960 = "|1960|N" + Zeros(11) + "|";
    // Ten amounts for 1970, since G3_T counts as well, against eleven in 1960 and twelve in 1980.
    const QString pe1970 = "|1970|N" + Zeros(10) + "|";
    const QString pe1980 = "|1980|N" + Zeros(12) + "|";
    struct Caso {
        const char* uf;
        TFxVersaoLeiauteSPEDFiscal versao;
        int indicadores;
        bool pernambuco;
    } casos[] = {
        {"PE", vlVersao113, 13, true},  {"SP", vlVersao113, 13, false},
        {"pe", vlVersao119, 13, false}, {"PE", vlVersao112, 12, true},
        {"PE", vlVersao111, 9, false},  {"PE", vlVersao100, 9, false},
    };
    for (const Caso& c : casos) {
        Bloco1 t = Bloco(c.uf, c.versao);
        SCOPED_TRACE(QString("%1 %2").arg(c.uf, VersaoLeiauteParaTexto(c.versao)).toStdString());
        ConteudoUsual1(t.b);
        QStringList esperado{"|1001|0|", "|1010" + Zeros(c.indicadores, "|N") + "|"};
        if (c.pernambuco) {
            esperado << pe1960 << pe1970 << pe1980;
        }
        // Six lines are 1001, 1010, 1960, 1970, 1980 and 1990; without the three tables, 1001,
        // 1010 and 1990 remain.
        esperado << QStringLiteral("|1990|%1|").arg(c.pernambuco ? 6 : 3);
        EXPECT_EQ(t.Escrever(), esperado);
        EXPECT_EQ(t.b.Registro1010Count, 1);
        EXPECT_EQ(t.b.Registro1960Count, c.pernambuco ? 1 : 0);
        EXPECT_EQ(t.b.Registro1970Count, c.pernambuco ? 1 : 0);
        EXPECT_EQ(t.b.Registro1980Count, c.pernambuco ? 1 : 0);
        // The record is still in the tree where its line was left out, so the filter belongs to
        // writing and not to filling.
        EXPECT_EQ(t.b.Registro1001().Registro1960.Count(), 1);
        // A second write repeats the lines and doubles the counters.
        t.b.WriteRegistro1001();
        EXPECT_EQ(t.b.Registro1010Count, 2);
    }
}

TEST(Bloco1Test, UsinaPorVersao) {
    struct Caso {
        TFxVersaoLeiauteSPEDFiscal versao;
        int residuo;
        // What follows OBS in the line, hence empty for vlVersao112, which stops there.
        QString final;
    } casos[] = {
        {vlVersao112, 1, ""},
        {vlVersao113, 1, "|I|01|2,50"},
        {vlVersao116, 0, "|I||2,50"},
        {vlVersao117, 1, "|I|01|2,50|1,00|0,00|0,00"},
    };
    for (const Caso& c : casos) {
        Bloco1 t = Bloco("SP", c.versao);
        t.b.Registro1001New()->IND_MOV = imComDados;
        t.b.Registro1390New()->COD_PROD = "01";
        TRegistro1391& d = *t.b.Registro1391New();
        d.DT_REGISTRO = Data(2024, 3, 1);
        d.QTD_MOID = M(1);
        d.OBS = "X";
        d.COD_ITEM = "I";
        d.TP_RESIDUO = c.residuo;
        d.QTD_RESIDUO = 2.5;
        // Set in the four cases but expected with vlVersao117 alone, as 1,00 followed by two zeros
        // for the fields left unset.
        d.QTD_RESIDUO_DDG = 1;
        EXPECT_EQ(Registros(t), (QStringList{"|1390|01|", "|1391|01032024|1,00" + Zeros(13) + "|X" +
                                                              c.final + "|"}))
            << VersaoLeiauteParaTexto(c.versao).toStdString();
    }
}

TEST(Bloco1Test, TanqueComCapacidadeDesde2026) {
    // The two runs share their end date and differ in the start, one day apart across the new
    // year, which pins the rule to the start of the period.
    for (bool de2026 : {false, true}) {
        Bloco1 t = Bloco("SP", vlVersao119, de2026 ? Data(2026, 1, 1) : Data(2025, 12, 31),
                         Data(2026, 1, 31));
        t.b.Registro1001New()->IND_MOV = imComDados;
        TRegistro1300& m = *t.b.Registro1300New();
        m.COD_ITEM = "GAS";
        m.DT_FECH = Data(2025, 12, 31);
        m.ESTQ_ABERT = 1000.5;
        TRegistro1310& tq = *t.b.Registro1310New();
        tq.NUM_TANQUE = "T1";
        tq.VOL_ENTR = 2.25;
        tq.CAP_TANQUE = 1500;
        t.b.Registro1320New()->NUM_BICO = "B1";
        EXPECT_EQ(
            Registros(t),
            (QStringList{"|1300|GAS|31122025|1000,500" + Zeros(7, "|0,000") + "|",
                         "|1310|T1|0,000|2,250" + Zeros(6, "|0,000") + (de2026 ? "|001500|" : "|"),
                         "|1320|B1||||||0,000|0,000|0,000|0,000|"}));
    }
}

TEST(Bloco1Test, DocumentosUtilizadosComChecagens) {
    Bloco1 t = Bloco("SP", vlVersao113);
    t.b.Registro1001New()->IND_MOV = imComDados;
    TRegistro1700& f = *t.b.Registro1700New();
    f.COD_DISP = cdaNFe;
    f.COD_MOD = "55";
    f.SER = "1";
    // Spaces are trimmed and the value is padded to twelve characters, giving 00000000012A, while
    // the message quotes it with its spaces.
    f.NUM_DOC_INI = " 12A ";
    // Fourteen digits are cut to twelve without a message, since the check looks at the characters
    // and not at the length.
    f.NUM_DOC_FIN = "12345678901234";
    TRegistro1710& c = *t.b.Registro1710New();
    c.NUM_DOC_INI = "5";
    c.NUM_DOC_FIN = "X";
    EXPECT_EQ(Registros(t), (QStringList{"|1700|02|55|0001|000|00000000012A|123456789012|" +
                                             QString(60, '0') + "|",
                                         "|1710|000000000005|00000000000X|"}));
    // NUM_AUT was left unset: it is reported as "" and still written as sixty zeros. The messages
    // of 1700 come before the one for its 1710 child.
    EXPECT_EQ(t.mensagens,
              (QStringList{
                  "(1-1700) Documento Fiscal: Numeração incorreta \" 12A \" para Documento Inicial",
                  "(1-1700) Documento Fiscal: Numeração incorreta \"\" para Número Autorização",
                  "(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"X\" para Documento "
                  "Final"}));
    EXPECT_EQ(t.b.Registro1700Count, 1);
    EXPECT_EQ(t.b.Registro1710Count, 1);
}

TEST(Bloco1Test, EnergiaEletricaTabelasDeCodigos) {
    struct Caso {
        TFxCodSit sit;
        TFxClasseConsumo classe;
        TFxTpLigacao ligacao;
        TFxGrupoTensao grupo;
        // codigos spans COD_SIT to COD_CONS, and final holds TP_LIGACAO and COD_GRUPO_TENSAO.
        // tlNenhum is written as 1, like tlMonofasico, whereas gtNenhum leaves its field blank.
        const char *codigos, *final;
    } casos[] = {
        {sdCancelado, ccResidencial, tlNenhum, gtNenhum, "|02|1||06|", "|1||"},
        {sdRegular, ccComercial, tlTrifasico, gtB4b, "|00|1||01|", "|3|14|"},
        {sdRegimeEspecNEsp, ccServicoPublico, tlBifasico, gtA1, "|08|1||08|", "|2|01|"},
        {sdExtempRegular, ccRural, tlMonofasico, gtB2Rural, "|01|1||07|", "|1|10|"},
    };
    for (const Caso& c : casos) {
        Bloco1 t = Bloco("SP", vlVersao113);
        t.b.Registro1001New()->IND_MOV = imComDados;
        TRegistro1500& n = *t.b.Registro1500New();
        n.IND_OPER = "0";
        n.IND_EMIT = "1";
        n.COD_PART = "P1";
        n.COD_MOD = "06";
        n.COD_SIT = c.sit;
        n.SER = "1";
        n.COD_CONS = c.classe;
        n.NUM_DOC = "123";
        n.DT_DOC = n.DT_E_S = Data(2024, 3, 1);
        n.VL_DOC = n.VL_FORN = M(100);
        n.TP_LIGACAO = c.ligacao;
        n.COD_GRUPO_TENSAO = c.grupo;
        // value(0) gives an empty string if no line came out, so the comparison fails and the test
        // does not crash on the access.
        const QString linha = Registros(t).value(0);
        EXPECT_EQ(linha, "|1500|0|1|P1|06" + QString(c.codigos) +
                             "123|01032024|01032024|100,00|0,00|100,00" + Zeros(7) + "||0,00|0,00" +
                             c.final);
    }
}

TEST(Bloco1Test, CodigoDoItemZerosEDatas) {
    Bloco1 t = Bloco("SP", vlVersao113);
    t.b.Registro1001New()->IND_MOV = imComDados;
    TRegistro1400& a = *t.b.Registro1400New();
    a.COD_ITEM = " ABC ";
    // Blank after trimming counts as unset, so COD_ITEM is written; the second record has both
    // codes and IPM1 wins.
    a.COD_ITEM_IPM = "   ";
    a.MUN = " 2611606 ";
    a.VALOR = M(10);
    TRegistro1400& b = *t.b.Registro1400New();
    b.COD_ITEM = "ABC";
    b.COD_ITEM_IPM = "IPM1";
    b.MUN = "2611606";
    t.b.Registro1800New();
    TRegistro1900& o = *t.b.Registro1900New();
    o.IND_APUR_ICMS = "3";
    o.DESCR_COMPL_OUT_APUR = "OUTRA";
    TRegistro1910& p = *t.b.Registro1910New();
    p.DT_INI = Data(2024, 3, 1);
    p.DT_FIN = Data(2024, 3, 31);
    // Added last and expected first: the lines follow the record order, not the order of the
    // calls.
    TRegistro1100& e = *t.b.Registro1100New();
    e.IND_DOC = docDeclaracaoUnicaExportacao;
    e.NAT_EXP = exIndireta;
    e.TP_CHC = ceComatBL;
    e.PAIS = "249";
    EXPECT_EQ(Registros(t), (QStringList{"|1100|2|||1||||||16|249|", "|1400|ABC|2611606|10,00|",
                                         "|1400|IPM1|2611606|0,00|", "|1800" + QString(10, '|'),
                                         "|1900|3|OUTRA|", "|1910|01032024|31032024|"}));
}

// A missing direct parent gives the block's plain error; where the block names none, and
// for a level higher up, block 0's error with the same form.
TEST(Bloco1Test, FilhoSemPai) {
    struct Caso {
        // preparar builds the levels that do exist, novo makes the call that must throw.
        std::function<void(TBloco_1&)> preparar, novo;
        bool propria;
        const char* mensagem;
    } casos[] = {
        {[](TBloco_1&) {}, [](TBloco_1& b) { b.Registro1105New(); }, true,
         "O registro 1105 deve ser filho do registro 1100, e não existe nenhum 1100 pai!"},
        {[](TBloco_1& b) { b.Registro1100New(); }, [](TBloco_1& b) { b.Registro1110New(); }, true,
         "O registro 1110 deve ser filho do registro 1105, e não existe nenhum 1105 pai!"},
        {[](TBloco_1&) {}, [](TBloco_1& b) { b.Registro1110New(); }, false,
         "O registro 1110 deve ser filho do registro 1100, e não existe nenhum 1100 pai!"},
        {[](TBloco_1&) {}, [](TBloco_1& b) { b.Registro1975New(); }, true,
         "O registro 1975 deve ser filho do registro 1970, e não existe nenhum 1970 pai!"},
        {[](TBloco_1& b) { b.Registro1900New(); }, [](TBloco_1& b) { b.Registro1920New(); }, false,
         "O registro 1920 deve ser filho do registro 1910, e não existe nenhum 1910 pai!"},
    };
    for (const Caso& c : casos) {
        TBloco_1 b;
        c.preparar(b);
        try {
            c.novo(b);
            ADD_FAILURE() << c.mensagem;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
            // Both errors are caught as EErro, so the cast to the narrower type tells them apart:
            // a null result means the plain one.
            EXPECT_EQ(dynamic_cast<const EFxSPEDFiscalException*>(&e) == nullptr, c.propria)
                << c.mensagem;
        }
    }
}

}  // namespace
}  // namespace tools::sped::efd
