/*
 * Checks the text that the block E writer produces and the records it refuses to attach. The
 * writing tests build a block for one layout version and period, most of them fill it with the
 * shared sample tree from ArvoreE, and compare the lines that Escrever returns with literal text.
 * They then read the counters and QTD_LIN_E, which only hold results once the write has run. The
 * last test writes nothing: it calls the New methods on blocks that lack a parent record and
 * checks the exception's text and type.
 */
#include "tools/sped/efd/core/bloco_e.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efd {
namespace {

using BlocoE = BlocoDeTeste<TBloco_E>;

// The state stays fixed at SP, so version and period are the only inputs that differ between the
// blocks of these tests.
BlocoE Bloco(TFxVersaoLeiauteSPEDFiscal versao, TDateTime ini, TDateTime fin) {
    return BlocoE("SP", versao, ini, fin);
}

// Returns the first line of the given record type, or an empty text when there is none. The
// closing bar in the prefix makes the whole code match, and a type written twice, such as E510 in
// the sample tree, yields only its first line.
QString Linha(const QStringList& linhas, const char* codigo) {
    const QString prefixo = QStringLiteral("|%1|").arg(QLatin1String(codigo));
    for (const QString& l : linhas) {
        if (l.startsWith(prefixo)) {
            return l;
        }
    }
    return QString();
}

TEST(BlocoETest, SemRegistrosEApenasE100) {
    {
        BlocoE t = Bloco(vlVersao113, Data(2024, 3, 1), Data(2024, 3, 31));
        // The opening and closing lines are written even for an empty block, and E990 counts
        // itself, hence 2.
        EXPECT_EQ(t.Escrever(), (QStringList{"|E001|1|", "|E990|2|"}));
        EXPECT_EQ(t.b.RegistroE990().QTD_LIN_E, 2);
    }
    {
        BlocoE t = Bloco(vlVersao113, Data(2024, 3, 1), Data(2024, 3, 31));
        // RegistroE001New hands out the E001 the block already owns, so this changes the indicator
        // in place. With data announced but no records below, the block still has just two lines.
        t.b.RegistroE001New()->IND_MOV = imComDados;
        EXPECT_EQ(t.Escrever(), (QStringList{"|E001|0|", "|E990|2|"}));
    }
    {
        // An E100 without dates and a zero E110: empty dates, fourteen zero values.
        BlocoE t = Bloco(vlVersao113, Data(2024, 3, 1), Data(2024, 3, 31));
        // Adding an E100 does not touch IND_MOV. Left at imSemDados, the records below E001 would
        // not be written.
        t.b.RegistroE001New()->IND_MOV = imComDados;
        t.b.RegistroE100New();
        // Nobody calls RegistroE110New here: each E100 is created with its own E110, so one E100
        // gives two lines and a total of 4.
        EXPECT_EQ(t.Escrever(),
                  (QStringList{"|E001|0|", "|E100|||",
                               "|E110" + QString("|0,00").repeated(14) + "|", "|E990|4|"}));
        EXPECT_EQ(t.b.RegistroE100Count, 1);
        EXPECT_EQ(t.b.RegistroE110Count, 1);
        EXPECT_EQ(t.b.Contagem("E111"), 0);
        EXPECT_EQ(t.b.Contagem("E116"), 0);
    }
    {
        // Without data nothing below E001 is written, whatever the lists hold.
        BlocoE t = Bloco(vlVersao113, Data(2024, 3, 1), Data(2024, 3, 31));
        ArvoreE(t.b);
        // This must follow ArvoreE, which leaves the indicator at imComDados, as the full tree
        // test shows with its E001 line.
        t.b.RegistroE001().IND_MOV = imSemDados;
        EXPECT_EQ(t.Escrever(), (QStringList{"|E001|1|", "|E990|2|"}));
        EXPECT_EQ(t.b.RegistroE100Count, 0);
    }
}

TEST(BlocoETest, ArvoreCompletaDe2017) {
    BlocoE t = Bloco(vlVersao111, Data(2017, 1, 1), Data(2017, 1, 31));
    ArvoreE(t.b);
    // Children follow their parent before the next sibling starts. The key K is the last field in
    // E113, E240 and E531, but stands before the date in E313.
    EXPECT_EQ(
        t.Escrever(),
        (QStringList{
            "|E001|0|",
            "|E100|01012017|31012017|",
            "|E110|1000,00|0,00|0,00|0,00|400,00|0,00|0,00|0,00|0,00|600,00|0,00|600,00|0,00|0,00|",
            "|E111|SP000207|AJUSTE|12,34|",
            "|E112|DA1|P9||||",
            "|E113|P1|55|1||10|05012017|I1|1,50|K|",
            "|E115|SP01|5,00|INF|",
            "|E116|000|10,00|10022017|REC|||||012017|",
            "|E200|RJ|01012017|31012017|",
            "|E210|1|0,00|0,00|0,00|0,00|0,00|50,00|0,00|0,00|0,00|0,00|50,00|0,00|0,00|",
            "|E220|RJ100001|ST|1,00|",
            "|E230|DA2||9|||",
            "|E240|P1|55|1||10|05012017|I1|1,50|K|",
            "|E250|999|50,00|09022017|R2|||||012017|",
            "|E300|MG|01012017|31012017|",
            "|E310|1|0,00|20,00|0,00|0,00|0,00|0,00|0,00|20,00|0,00|0,00|0,00|2,00|0,00|0,00|0,00|"
            "0,00|0,00|2,00|0,00|0,50|",
            "|E311|MG020001|DIFAL|3,00|",
            "|E312|DA3||9|||",
            "|E313|P1|55|1||10|K|05012017|I1|1,50|",
            "|E316|000|20,00|09022017|R3|||||012017|",
            "|E500|0|01012017|31012017|",
            "|E510|5102|50|100,00|100,00|10,00|",
            "|E510|0102|99|0,00|0,00|0,00|",
            "|E520|0,00|10,00|0,00|0,00|0,00|0,00|10,00|",
            "|E530|1|1,00|001|9|N1|D|",
            "|E531|P1|55|1||10|05012017|I1|1,50|K|",
            "|E990|27|",
        }));
    // E510 is missing from this list because the tree holds two of them; it is checked on its own
    // below.
    for (const char* r : {"E100", "E110", "E111", "E112", "E113", "E115", "E116", "E200",
                          "E210", "E220", "E230", "E240", "E250", "E300", "E310", "E311",
                          "E312", "E313", "E316", "E500", "E520", "E530", "E531"}) {
        EXPECT_EQ(t.b.Contagem(r), 1) << r;
    }
    EXPECT_EQ(t.b.RegistroE510Count, 2);

    // A second write repeats every line and doubles every counter.
    t.b.Conteudo().clear();
    // Calling the writer directly leaves out E990, so 26 lines come out instead of 27. Clearing
    // the content beforehand removed only the text, not the counters.
    t.b.WriteRegistroE001();
    EXPECT_EQ(t.b.Conteudo().size(), 26);
    EXPECT_EQ(t.b.RegistroE113Count, 2);
    EXPECT_EQ(t.b.RegistroE510Count, 4);

    t.b.LimpaRegistros();
    EXPECT_EQ(t.b.RegistroE113Count, 0);
    // LimpaRegistros also drops the tree and resets the indicator, so the block writes as if newly
    // built.
    EXPECT_EQ(t.Escrever(), (QStringList{"|E001|1|", "|E990|2|"}));
}

// The lines that change with the layout version and the period; an empty text: no line.
TEST(BlocoETest, VariantesPorVersaoEPeriodo) {
    // Each text is the expected first line of that record. The line total includes E001 and E990:
    // the full tree gives 27, without the six records from E300 to E316 it is 21, and without E116
    // and E250 as well it is 19.
    struct Caso {
        TFxVersaoLeiauteSPEDFiscal versao;
        TDateTime ini, fin;
        const char *e113, *e116, *e240, *e250, *e310;
        int qtdLinhas;
    } casos[] = {
        {vlVersao101, Data(2008, 1, 1), Data(2008, 1, 31), "|E113|P1|55|1||10|05012017|I1|1,50|",
         "", "|E240|P1|55|1||10|05012017|I1|1,50|", "", "", 19},
        {vlVersao102, Data(2009, 1, 1), Data(2009, 1, 31), "|E113|P1|55|1||10|05012017|K|I1|1,50|",
         "|E116|000|10,00|10022017|REC|||||", "|E240|P1|55|1||10|05012017|I1|1,50|",
         "|E250|999|50,00|09022017|R2|||||", "", 21},
        // Version 102 keeps the key in place also from 2017 on.
        {vlVersao102, Data(2017, 1, 1), Data(2017, 1, 31), "|E113|P1|55|1||10|05012017|K|I1|1,50|",
         "|E116|000|10,00|10022017|REC|||||", "|E240|P1|55|1||10|05012017|I1|1,50|",
         "|E250|999|50,00|09022017|R2|||||", "", 21},
        {vlVersao103, Data(2010, 1, 1), Data(2010, 1, 31), "|E113|P1|55|1||10|05012017|I1|1,50|",
         "|E116|000|10,00|10022017|REC|||||012017|", "|E240|P1|55|1||10|05012017|I1|1,50|",
         "|E250|999|50,00|09022017|R2|||||012017|", "", 21},
        {vlVersao108, Data(2016, 12, 1), Data(2016, 12, 31), "|E113|P1|55|1||10|05012017|I1|1,50|",
         "|E116|000|10,00|10022017|REC|||||012017|", "|E240|P1|55|1||10|05012017|I1|1,50|K|",
         "|E250|999|50,00|09022017|R2|||||012017|", "", 21},
        {vlVersao109, Data(2016, 12, 1), Data(2016, 12, 31), "|E113|P1|55|1||10|05012017|I1|1,50|",
         "|E116|000|10,00|10022017|REC|||||012017|", "|E240|P1|55|1||10|05012017|I1|1,50|K|",
         "|E250|999|50,00|09022017|R2|||||012017|",
         "|E310|1|0,00|20,00|0,00|2,00|0,00|0,00|0,00|0,00|0,00|99,00|88,00|0,00|", 27},
        {vlVersao119, Data(2026, 1, 1), Data(2026, 1, 31), "|E113|P1|55|1||10|05012017|I1|1,50|K|",
         "|E116|000|10,00|10022017|REC|||||012017|", "|E240|P1|55|1||10|05012017|I1|1,50|K|",
         "|E250|999|50,00|09022017|R2|||||012017|",
         "|E310|1|0,00|20,00|0,00|0,00|0,00|0,00|0,00|20,00|0,00|0,00|0,00|2,00|0,00|0,00|0,00|"
         "0,00|0,00|2,00|0,00|0,50|",
         27},
    };
    for (const Caso& c : casos) {
        BlocoE t = Bloco(c.versao, c.ini, c.fin);
        // The tree carries the same 2017 dates in every case, even for a 2008 block. The
        // differences therefore come from the version and period given to the block, not from the
        // dates in its records.
        ArvoreE(t.b);
        const QStringList linhas = t.Escrever();
        SCOPED_TRACE(VersaoLeiauteParaTexto(c.versao).toStdString() + " " +
                     DataCurta(c.ini).toStdString());
        EXPECT_EQ(Linha(linhas, "E113"), QString(c.e113));
        EXPECT_EQ(Linha(linhas, "E116"), QString(c.e116));
        EXPECT_EQ(Linha(linhas, "E240"), QString(c.e240));
        EXPECT_EQ(Linha(linhas, "E250"), QString(c.e250));
        // The sample tree sets 99,00 and 88,00 in VL_RECOL and VL_SLD_CRED_TRANSPORTAR. They
        // appear only in the form for periods ending by 2016, so a mix-up of the two forms would
        // show at once.
        EXPECT_EQ(Linha(linhas, "E310"), QString(c.e310));
        EXPECT_EQ(linhas.last(), QStringLiteral("|E990|%1|").arg(c.qtdLinhas));
        EXPECT_EQ(linhas.size(), c.qtdLinhas);
        // What a switch leaves out is not counted and stays in the tree.
        EXPECT_EQ(t.b.RegistroE116Count, QString(c.e116).isEmpty() ? 0 : 1);
        EXPECT_EQ(t.b.RegistroE250Count, QString(c.e250).isEmpty() ? 0 : 1);
        // The E300 group is written or left out as a whole, so one expected count serves all six
        // types.
        const int difal = QString(c.e310).isEmpty() ? 0 : 1;
        for (const char* r : {"E300", "E310", "E311", "E312", "E313", "E316"}) {
            EXPECT_EQ(t.b.Contagem(r), difal) << r;
        }
        EXPECT_EQ(t.b.RegistroE001().RegistroE300.Count(), 1);
        EXPECT_EQ(t.b.RegistroE001().RegistroE100[0]->RegistroE110->RegistroE116.Count(), 1);
    }
}

// Before and after lines are added but not counted; the line handler may change E990.
TEST(BlocoETest, TratadoresDoE990) {
    // The handlers see the text without its closing bar, which is added afterwards: "|E990|2" plus
    // "|OBS" ends as "|E990|2|OBS|".
    struct Caso {
        const char* nome;
        std::function<void(TBloco_E&)> atribuir;
        QStringList esperado;
    } casos[] = {
        {"antes",
         [](TBloco_E& b) { b.OnBeforeWriteRegistroE990 = [](QString& l) { l = "|X|A"; }; },
         {"|E001|1|", "|X|A|", "|E990|2|"}},
        {"linha",
         [](TBloco_E& b) { b.OnWriteRegistroE990 = [](QString& l) { l += "|OBS"; }; },
         {"|E001|1|", "|E990|2|OBS|"}},
        {"depois",
         [](TBloco_E& b) { b.OnAfterWriteRegistroE990 = [](QString& l) { l = "|X|D"; }; },
         {"|E001|1|", "|E990|2|", "|X|D|"}},
        {"vazios",
         [](TBloco_E& b) {
             // A handler that leaves its text empty adds no line.
             b.OnBeforeWriteRegistroE990 = [](QString&) {};
             b.OnAfterWriteRegistroE990 = [](QString&) {};
         },
         {"|E001|1|", "|E990|2|"}},
    };
    for (const Caso& c : casos) {
        BlocoE t = Bloco(vlVersao113, Data(2024, 3, 1), Data(2024, 3, 31));
        c.atribuir(t.b);
        EXPECT_EQ(t.Escrever(), c.esperado) << c.nome;
        // The total stays 2 even where three lines were written.
        EXPECT_EQ(t.b.RegistroE990().QTD_LIN_E, 2) << c.nome;
    }
}

// A missing direct parent gives the block's plain error; a missing level higher up, block
// 0's error with the same form.
TEST(BlocoETest, FilhoSemPai) {
    // The field propria is true when the block's plain error is expected and false for
    // EFxSPEDFiscalException. The function preparar builds the levels that exist, and novo makes
    // the call that must fail.
    struct Caso {
        std::function<void(TBloco_E&)> preparar, novo;
        bool propria;
        const char* mensagem;
    } casos[] = {
        {[](TBloco_E&) {}, [](TBloco_E& b) { b.RegistroE111New(); }, true,
         "O registro E111 deve ser filho do registro E110, e não existe nenhum E110 pai!"},
        {[](TBloco_E&) {}, [](TBloco_E& b) { b.RegistroE110New(); }, false,
         "O registro E110 deve ser filho do registro E100, e não existe nenhum E100 pai!"},
        {[](TBloco_E& b) { b.RegistroE100New(); }, [](TBloco_E& b) { b.RegistroE113New(); }, true,
         "O registro E113 deve ser filho do registro E111, e não existe nenhum E111 pai!"},
        {[](TBloco_E&) {}, [](TBloco_E& b) { b.RegistroE112New(); }, false,
         "O registro E112 deve ser filho do registro E100, e não existe nenhum E100 pai!"},
        {[](TBloco_E& b) { b.RegistroE200New(); }, [](TBloco_E& b) { b.RegistroE250New(); }, true,
         "O registro E250 deve ser filho do registro E210, e não existe nenhum E210 pai!"},
        {[](TBloco_E&) {}, [](TBloco_E& b) { b.RegistroE310New(); }, true,
         "O registro E310 deve ser filho do registro E300, e não existe nenhum E300 pai!"},
        {[](TBloco_E& b) {
             // With E500 and E520 present, only the direct parent E530 is missing. On an empty
             // block the same call names E500 instead, because the highest missing level is
             // reported.
             b.RegistroE500New();
             b.RegistroE520New();
         },
         [](TBloco_E& b) { b.RegistroE531New(); }, true,
         "O registro E531 deve ser filho do registro E530, e não existe nenhum E530 pai!"},
        {[](TBloco_E&) {}, [](TBloco_E& b) { b.RegistroE531New(); }, false,
         "O registro E531 deve ser filho do registro E500, e não existe nenhum E500 pai!"},
    };
    for (const Caso& c : casos) {
        // A bare block is enough here, since attaching records needs no version or period.
        TBloco_E b;
        c.preparar(b);
        try {
            c.novo(b);
            // Reached only when the call raised nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.mensagem;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
            // Both kinds are caught through their common base EErro, so the cast is what tells
            // them apart.
            EXPECT_EQ(dynamic_cast<const EFxSPEDFiscalException*>(&e) == nullptr, c.propria)
                << c.mensagem;
        }
    }
}

}  // namespace
}  // namespace tools::sped::efd
