// The calculations and checks of the purchase entry and item editors, without windows.
#include "purchasing/entries/core/calculos_nfentrada.h"

#include "purchasing/entries/core/cabecalho_nfentrada.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;

// The parse result is dereferenced unchecked, so each literal must be a valid number with a
// decimal point.
Currency C(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Every row starts with a unit value of 7 and both bases at 1, so a result that still shows those
// numbers proves the calculation left the field alone.
TEST(ValoresItemNFEntradaTest, QuantityUnitValueBasesAndUnitWithTaxes) {
    struct Caso {
        const char *digitada, *embalagem, *total, *desconto, *ipi, *st;
        const char *quantidade, *unitario, *maisImpostos;
    };
    // The first row nets 90 over 36 units, giving 2.5. The third adds taxes of 1.5 over 2 units to
    // a unit value of 5, giving 5.75. With a zero quantity the taxes are added whole: 7 + 1.5 =
    // 8.5. The last row has no total but still spreads an IPI of 1 over 10 units, giving 7.1.
    for (const Caso& c : {
             Caso{"3", "12", "100", "10", "0", "0", "36", "2.5", "2.5"},
             Caso{"3", "1", "10", "0", "0", "0", "3", "3.3333", "3.3333"},
             Caso{"2", "1", "10", "0", "1", "0.5", "2", "5", "5.75"},
             Caso{"0", "1", "10", "0", "1", "0.5", "0", "7", "8.5"},
             // No total typed yet: a new quantity keeps the unit value brought by the product.
             Caso{"3", "1", "0", "0", "0", "0", "3", "7", "7"},
             Caso{"5", "2", "0", "0", "1", "0", "10", "7", "7.1"},
         }) {
        SCOPED_TRACE(c.total);
        TValoresItemNFEntrada i;
        i.QuantDigitada = C(c.digitada);
        i.QuantEmbalagem = C(c.embalagem);
        i.ValorTotal = C(c.total);
        i.Desconto = C(c.desconto);
        i.ValorIPI = C(c.ipi);
        i.ValorICMSST = C(c.st);
        i.ValorUnitario = C("7");
        // Only PIS receives a rate; COFINS stays at zero so that one row covers both branches.
        i.AliquotaPIS = C("1.65");
        i.BasePIS = C("1");
        i.BaseCOFINS = C("1");
        CalcularValoresItemNFEntrada(i);
        // Needed for the row with quantity zero, where the previous call returns before this step.
        // For the other rows it repeats the same result, since the unit value is not altered by
        // it.
        CalcularUnitarioMaisImpostos(i);
        EXPECT_EQ(i.Quantidade, C(c.quantidade));
        EXPECT_EQ(i.ValorUnitario, C(c.unitario));
        EXPECT_EQ(i.UnitarioMaisImpostos, C(c.maisImpostos));
        // The zero-quantity row is left out because its PIS base remains at the starting 1. In the
        // rows without a total the base does follow the net, down to zero.
        if (i.QuantDigitada > Currency()) {
            EXPECT_EQ(i.BasePIS, i.ValorTotal - i.Desconto) << "PIS has a rate";
            EXPECT_EQ(i.BaseCOFINS, C("1")) << "COFINS has none";
        }
    }
    EXPECT_EQ(ValorPisCofins(C("1.65"), C("90")), C("1.49"));  // 1.485 rises
    EXPECT_EQ(ValorPisCofins(C("7.6"), C("90")), C("6.84"));
    // A negative base gives a negative product, which is returned as zero.
    EXPECT_EQ(ValorPisCofins(C("1.65"), C("-1")), Currency());
    // One above the total is refused and, two lines on, an equal base is accepted: the limit
    // itself is valid.
    EXPECT_EQ(ValidarBasePisCofins(true, C("101"), C("100")),
              QString::fromUtf8(
                  "Valor da base de cálculo do COFINS deve ser menor ou igual ao Valor total."));
    EXPECT_TRUE(ValidarBasePisCofins(false, C("100"), C("100")).isEmpty());
    // 01 and 07 lie just outside the range 2 to 6, and the empty text fails the numeric
    // conversion.
    for (const char* cst : {"01", "07", "49", "99", ""})
        EXPECT_EQ(RotuloNaturezaReceita(cst), "Natureza da Receita") << cst;
    for (const char* cst : {"02", "04", "06"})
        EXPECT_EQ(RotuloNaturezaReceita(cst), "Natureza da Receita*") << cst;
}

TEST(ValoresItemNFEntradaTest, CestNcmAndFirearms) {
    const QString recusa =
        QString::fromUtf8("Código CEST inválido, digite o código completo (7 dígitos numéricos).");
    // The second value is an untouched input mask, which counts as no CEST at all.
    for (const char* cest : {"", "  .   .  ", "28.038.00", "2803800"})
        EXPECT_TRUE(ValidarCESTNFEntrada(cest).isEmpty()) << cest;
    // Eight digits, six, four, and a letter in place of a digit: the length must be exact, in both
    // directions.
    for (const char* cest : {"28038000", "28.038.0", "2803", "28A3800"})
        EXPECT_EQ(ValidarCESTNFEntrada(cest), recusa) << cest;
    // The points fall in unusual places, yet eight digits remain; the next value has seven.
    EXPECT_TRUE(ValidarFormatoNCMNFEntrada("61.09.10.0.0").isEmpty());
    EXPECT_FALSE(ValidarFormatoNCMNFEntrada("6109100").isEmpty());
    EXPECT_TRUE(ItemDeArma("93.02.00.0.0"));
    EXPECT_FALSE(ItemDeArma("61.09.10.0.0"));
}

TEST(ConfirmacaoItemNFEntradaTest, TheChecksInTheirOrder) {
    // Produces an item that passes every check, so each case below changes only what it is about
    // and the refusal can have no other cause.
    const auto base = [] {
        TConferenciaItemNFEntrada i;
        i.ValorTotal = C("100");
        i.QuantDigitada = C("12");
        i.QuantEmbalagem = C("1");
        i.CstB = "00";
        i.CstPIS = i.CstCOFINS = "01";
        i.BaseICMS = C("100");
        i.TipoEmitente = "T";
        i.Cfop = 1102;
        i.RegimeEmpresa = "N";
        return i;
    };
    TConferenciaItemNFEntrada i = base();
    EXPECT_TRUE(ConferirValorEGradeItem(i).isEmpty());
    EXPECT_TRUE(ValidarItemNFEntrada(i).isEmpty());
    i.ValorTotal = Currency();
    EXPECT_EQ(ConferirValorEGradeItem(i),
              QString::fromUtf8("Valor total não é válido, favor verificar!"));
    i = base();
    i.PossuiGrade = true;
    // 5 + 6 = 11 against 12 × 1 typed.
    i.QuantidadesGrade = {C("5"), C("6")};
    EXPECT_EQ(ConferirValorEGradeItem(i),
              QStringLiteral("Quantidade informada na grade difere da quantidade do Produto!"));
    // The sum is right here, 12 + 0, so this shows that the zero line is refused before the sums
    // are compared.
    i.QuantidadesGrade = {C("12"), C("0")};
    EXPECT_EQ(ConferirValorEGradeItem(i),
              QStringLiteral("Favor verificar a quantidade os itens da grade"));
    i.QuantidadesGrade = {C("5"), C("7")};
    EXPECT_TRUE(ConferirValorEGradeItem(i).isEmpty());

    i = base();
    // The base is already 100%, but CST 00 never asks. The question needs both the CST and the
    // percentage, which the following two steps vary in turn.
    EXPECT_FALSE(PerguntarBaseReduzida(i));
    i.CstB = "20";
    EXPECT_TRUE(PerguntarBaseReduzida(i));
    i.BaseICMS = C("60");
    EXPECT_FALSE(PerguntarBaseReduzida(i));

    struct Caso {
        const char* pis;
        const char* cofins;
        const char* emitente;
        int cfop;
        const char* cstb;
        const char* regime;
        const char* csosn;
        const char* mensagem;
    };
    const char* consumo =
        "Para material de uso ou consumo (CFOP 1.556 e 2.556), informe CST 90 e, no Simples "
        "Nacional, CSOSN 900.";
    // The second and third rows differ only in the issuer, which decides whether CFOP 5102 is
    // refused. The sixth has the right CST 90 and fails on CSOSN 102 because of regime "S"; the
    // last passes with 900 under "M".
    for (const Caso& c :
         {Caso{"01", "07", "T", 1102, "00", "N", "", "O CST PIS deve ser igual ao CST do COFINS."},
          Caso{"01", "01", "T", 5102, "00", "N", "", "CFOP não é válido para Entrada."},
          Caso{"01", "01", "P", 5102, "00", "N", "", ""},
          Caso{"01", "01", "T", 1556, "90", "N", "", ""},
          Caso{"01", "01", "T", 2556, "00", "N", "", consumo},
          Caso{"01", "01", "T", 1556, "90", "S", "102", consumo},
          Caso{"01", "01", "T", 1556, "90", "M", "900", ""}}) {
        SCOPED_TRACE(c.cfop);
        TConferenciaItemNFEntrada x = base();
        x.CstPIS = c.pis;
        x.CstCOFINS = c.cofins;
        x.TipoEmitente = c.emitente;
        x.Cfop = c.cfop;
        x.CstB = c.cstb;
        x.RegimeEmpresa = c.regime;
        x.Csosn = c.csosn;
        // An accepted row has an empty message, which compares equal to the null string returned
        // by the check.
        EXPECT_EQ(ValidarItemNFEntrada(x), QString::fromUtf8(c.mensagem));
    }
}

// The ST and FCP amounts are not parameters and stay at their defaults, so the note totals below
// consist of products, discounts, IPI, services and the header's charges.
TItemTotaisNFEntrada Item(const char* total, const char* desconto, const char* aliquota,
                          const char* base = "100", const char* ipi = "0") {
    TItemTotaisNFEntrada i;
    i.ValorTotal = C(total);
    i.Desconto = C(desconto);
    i.AliquotaICMS = C(aliquota);
    i.PercentualBase = C(base);
    i.ValorIPI = C(ipi);
    return i;
}

TEST(TotaisNFEntradaTest, BasesSharesDiscountsAndTheIpiFlag) {
    TCabecalhoTotaisNFEntrada cab;
    cab.Frete = C("40");
    auto t = CalcularTotaisNFEntrada(cab, {Item("100", "0", "18"), Item("300", "0", "18")}, {});
    // Freight of 40 over 400 is one tenth, so the bases grow by 10 and 30; 18% of 110 is 19.8.
    EXPECT_EQ(t.BasesItens, QVector<Currency>({C("110"), C("330")}));
    EXPECT_EQ(t.ICMSItens, QVector<Currency>({C("19.8"), C("59.4")}));
    EXPECT_EQ(t.NotaFiscal, C("440"));

    // Resetting the header clears the freight and switches all four base flags back on, their
    // default.
    cab = {};
    t = CalcularTotaisNFEntrada(cab, {Item("100", "10", "18"), Item("300", "30", "18")}, C("5"));
    EXPECT_EQ(t.Desconto, C("40"));
    // 400 + 5 − 40. The services do not enter the bases, which stay at 90 and 270.
    EXPECT_EQ(t.NotaFiscal, C("365")) << "products + services − the item discounts";
    EXPECT_EQ(t.BasesItens, QVector<Currency>({C("90"), C("270")}));
    const auto segunda =
        CalcularTotaisNFEntrada(cab, {Item("100", "10", "18"), Item("300", "30", "18")}, C("5"));
    EXPECT_EQ(segunda.BaseICMS, t.BaseICMS) << "a second calculation gives the same totals";

    cab.Frete = C("40");
    t = CalcularTotaisNFEntrada(cab, {Item("100", "0", "0"), Item("300", "0", "18")}, {});
    EXPECT_EQ(t.BasesItens[0], Currency()) << "no rate, no base, no share";
    // The untaxed item still counts in the divisor of 400, so the taxed one receives 30 of the
    // freight and not the whole 40.
    EXPECT_EQ(t.BasesItens[1], C("330"));

    cab.Frete = C("20");
    t = CalcularTotaisNFEntrada(cab, {Item("100", "0", "12", "50")}, {});
    // The percentage applies before the freight: half of 100 is 50, and its share is 50 × 20 / 100
    // = 10.
    EXPECT_EQ(t.BaseICMS, C("60"));

    cab = {};
    cab.Frete = C("10");
    t = CalcularTotaisNFEntrada(cab, {Item("100", "0", "10", "100", "5")}, {});
    EXPECT_EQ(t.BaseICMS, C("115")) << "the IPI enters by the header's flag";
    cab.IPINaBase = false;
    cab.FreteNaBase = false;
    t = CalcularTotaisNFEntrada(cab, {Item("100", "0", "10", "100", "5")}, {});
    EXPECT_EQ(t.BaseICMS, C("100"));
    // Both flags are off, so the base falls to 100, but the total still charges freight and IPI:
    // 100 + 10 + 5.
    EXPECT_EQ(t.NotaFiscal, C("115"));

    cab = {};
    cab.Frete = C("10");
    // The discount equals the product, so L is zero while P is not; the next call has P at zero as
    // well and reaches the other divisor.
    t = CalcularTotaisNFEntrada(cab, {Item("50", "50", "18")}, {});
    EXPECT_EQ(t.BaseICMS, Currency()) << "a zero divisor gives no share";
    t = CalcularTotaisNFEntrada(cab, {Item("0", "0", "18")}, {});
    EXPECT_EQ(t.BaseICMS, Currency());
}

TEST(DuplicatasNFEntradaTest, ParcelsDueDatesAndRefusals) {
    // Friday 2027-03-05: 30 days later is a Sunday.
    const QDate sexta(2027, 3, 5);
    // Three parcels of 33.33 make 99.99, and the missing cent goes to the last.
    auto d = GerarDuplicatasNFEntrada("ANA", C("100"), 3, 30, false, sexta, 0);
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].Valor, C("33.33"));
    EXPECT_EQ(d[1].Valor, C("33.33"));
    EXPECT_EQ(d[2].Valor, C("33.34"));
    EXPECT_EQ(d[0].Numero, "NF000000000/01");
    EXPECT_EQ(d[2].Numero, "NF000000000/03");
    EXPECT_EQ(d[0].Vencimento, QDate(2027, 4, 5)) << "the Sunday moves to Monday";
    EXPECT_EQ(d[1].Vencimento, QDate(2027, 5, 5)) << "counted from the moved date";
    // A first parcel in cash falls due on the given day itself, and the interval counts from
    // there. The note number is padded to nine digits and the parcel to two.
    d = GerarDuplicatasNFEntrada("ANA", C("100"), 2, 10, true, sexta, 42);
    EXPECT_EQ(d[0].Vencimento, sexta);
    EXPECT_EQ(d[1].Vencimento, QDate(2027, 3, 15));
    EXPECT_EQ(d[1].Numero, "NF000000042/02");
    struct Caso {
        const char* total;
        int parcelas, intervalo;
        const char* mensagem;
    };
    // Each row spoils a single argument and leaves the others valid, so the message identifies the
    // guard that refused it.
    for (const Caso& c : {Caso{"0", 1, 30, "ANA, Nota Fiscal sem lançamentos."},
                          Caso{"10", 0, 30, "ANA, Informe o número de parcelas."},
                          Caso{"10", 1, 0, "ANA, Informe o intervalo."}}) {
        try {
            GerarDuplicatasNFEntrada("ANA", C(c.total), c.parcelas, c.intervalo, false, sexta, 0);
            // Reached only when no exception was thrown; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << c.mensagem;
        } catch (const EOperacaoNFEntrada& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST(EditorNFEntradaTest, HeaderRulesKeyProtocolAndPreSaveQuestions) {
    // Supplier, entry date, final number, freight mode, transport doc, subseries, discount,
    // freight, insurance and expenses.
    struct Caso {
        // In `campos` an "S" stands for an enabled control and a point for a disabled one, by
        // position.
        int modelo;
        bool cancelado, itens;
        const char* campos;
    };
    // The first three rows keep model 1 and vary the state: cancelling drops the last two
    // controls, and existing items drop the supplier. Models 2 and 4 swap the entry date for the
    // final number.
    for (const Caso& c : {Caso{1, false, false, "SS....SSS"}, Caso{1, true, false, "SS....S.."},
                          Caso{1, false, true, ".S....SSS"}, Caso{2, false, false, "..S......"},
                          Caso{55, false, false, "SS....SSS"}, Caso{57, false, false, "SS.SS...."},
                          Caso{8, false, false, "SS.SSS..."}, Caso{4, false, false, "S.S...SSS"}}) {
        SCOPED_TRACE(c.modelo);
        const auto h = CamposHabilitadosModelo(c.modelo, c.cancelado, c.itens);
        QString s;
        // This order must match the positions in the expected strings; a field moved here alone
        // would compare the wrong controls.
        for (bool b : {h.Fornecedor, h.Entrada, h.NumeroFinal, h.ModalidadeFrete, h.Conhecimento,
                       h.Subserie, h.Desconto, h.Frete, h.SeguroDespesas})
            s += b ? "S" : ".";
        EXPECT_EQ(s, QString::fromLatin1(c.campos));
    }
    // One character below the minimum and then exactly on it, for the key and, after it, for the
    // protocol.
    EXPECT_FALSE(ValidarChaveAcessoDigitada(QString(43, '1')).isEmpty());
    EXPECT_TRUE(ValidarChaveAcessoDigitada(QString(44, '1')).isEmpty());
    EXPECT_FALSE(ValidarProtocoloDigitado("12345678901234").isEmpty());
    EXPECT_TRUE(ValidarProtocoloDigitado("123456789012345").isEmpty());
    EXPECT_EQ(ValidarDuplicatasAPrazo("ANA", 0),
              QString::fromUtf8("ANA, esta nota fiscal esta marcada \"a prazo\" mas não possui "
                                "nenhuma duplicata."));
    EXPECT_TRUE(PerguntaDivergenciaDuplicatas("ANA", C("100.004"), C("100")).isEmpty());
    // The message shows the amounts in Brazilian format, with a point for thousands and a comma
    // for decimals, and always with two decimals.
    EXPECT_EQ(PerguntaDivergenciaDuplicatas("ANA", C("1234.5"), C("1000")),
              QString::fromUtf8("ANA, a soma do valor total das duplicatas diverge do valor da "
                                "nota fiscal.\r\nValor Total Nota Fiscal: 1.234,50\r\nValor Total "
                                "Duplicatas: 1.000,00\r\nDeseja continuar?"));
}

}  // namespace
}  // namespace purchasing
