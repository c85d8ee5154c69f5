/*
 * Exercises the SINTEGRA model, the generator object and its formatting and validation helpers
 * through their public calls, with fixed inputs and expected values. Each test builds its own
 * records, so no state passes from one test to the next and they can run in any order. Within a
 * test the order of steps does matter: lookups are repeated after the list changes, and handlers
 * are attached between checks. Amounts go in as doubles turned into Currency and are compared as
 * Currency, while texts are compared as std::string.
 */
#include "tools/fiscalfiles/sintegra/core/sintegra.h"

#include <gtest/gtest.h>

namespace tools::sintegra {
namespace {

// The conversion gives UTF-8, so accented messages compare correctly with the literals of this
// source, and a failed comparison prints readable text.
std::string S(const QString& t) {
    return t.toStdString();
}
// Currency holds four decimals, so an expected value such as 5.9994 passes through here without
// loss.
Currency C(double v) {
    return Currency::FromDoubleBankers(v);
}

// Some setters clean their input and others store it untouched. The cases pin both kinds, because
// a setter that starts or stops cleaning changes what callers read back.
TEST(SintegraModelo, SettersCleanWhatTheFileTakes) {
    TEmpresa e;
    e.SetCNPJ(QStringLiteral("11.222.333/0001-81"));
    e.SetInscEstadual(QStringLiteral("110.042.490-ab"));
    e.SetUF(QStringLiteral("sp"));
    e.SetCEP(QStringLiteral("01001-000"));
    e.SetFone(QStringLiteral("(11) 3333-4444"));
    EXPECT_EQ(S(e.CNPJ()), "11222333000181");
    EXPECT_EQ(S(e.InscEstadual()), "110042490ab");  // letters keep their case
    EXPECT_EQ(S(e.UF()), "SP");
    EXPECT_EQ(S(e.CEP()), "01001-000");  // kept with its hyphen
    EXPECT_EQ(S(e.Fone()), "1133334444");
    // The alphanumeric CNPJ keeps its upper-case letters.
    e.SetCNPJ(QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(S(e.CNPJ()), "12ABC34501DE35");

    TNF nf;
    nf.SetSerie(QStringLiteral("u"));
    nf.SetCargaNFUF(QStringLiteral("rj"));
    nf.SetInscEstadual(QStringLiteral("ISENTO"));
    EXPECT_EQ(S(nf.Serie()), "U");
    EXPECT_EQ(S(nf.CargaNFUF()), "RJ");
    EXPECT_EQ(S(nf.InscEstadual()), "ISENTO");
    // A new note has its four sub-lists, empty, and a total of 0.
    ASSERT_TRUE(nf.NFICMS() && nf.NFItem() && nf.NFIPI() && nf.NFST());
    EXPECT_EQ(
        nf.NFICMS()->Count() + nf.NFItem()->Count() + nf.NFIPI()->Count() + nf.NFST()->Count(), 0);
    EXPECT_EQ(nf.ValorTotalNF(), Currency());
    EXPECT_EQ(nf.TipoEmitente(), tpeProprio);
    EXPECT_EQ(nf.Situacao(), nfNormal);
    EXPECT_EQ(nf.ModFrete(), mdfCIF);

    // The possession type has to be set before the CNPJ: its own setter is a plain store and
    // leaves a CNPJ that is already there alone.
    TInventario posse1;
    posse1.SetTipoPosse(tpo1);
    posse1.SetCNPJ(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(S(posse1.CNPJ()), "0");
    TInventario posse2;
    posse2.SetTipoPosse(tpo2);
    posse2.SetCNPJ(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(S(posse2.CNPJ()), "11222333000181");
    posse2.SetUF(QStringLiteral("sp"));
    EXPECT_EQ(S(posse2.UF()), "sp");  // not upper-cased
}

TEST(SintegraModelo, NoteTotalsAndTheCountOfIncomingAndOutgoingLines) {
    TNFLista lista;
    const INF nota = lista.New();
    EXPECT_EQ(lista.Last(), nota);
    // First digits 1, 2 and 3 count as incoming and 5, 6 and 7 as outgoing, so these six lines
    // give 3 and 3. Lines with a value of 0 are counted too, since the count looks at the CFOP and
    // not at the amount.
    for (const auto& [cfop, valor] : std::vector<std::pair<int, double>>{
             {1102, 100.10}, {2102, 50.05}, {5102, 0}, {6949, 0}, {3101, 0}, {7101, 0}}) {
        const INFICMS l = nota->NFICMS()->New();
        l->SetCFOP(static_cast<qint16>(cfop));
        l->SetValorTotal(C(valor));
    }
    lista.New();  // a note without lines counts nothing
    EXPECT_EQ(lista.TotalEntradas(), 3);
    EXPECT_EQ(lista.TotalSaidas(), 3);
    // The raw amount is in ten-thousandths: 100.10 + 50.05 is 1001000 + 500500 = 1501500.
    // Comparing the raw integer shows that the sum picked up no binary fraction error.
    EXPECT_EQ(nota->ValorTotalNF(), Currency::FromRaw(1501500));  // 150.15 exactly
    // The list holds two notes, so 2 is the first index past the end.
    EXPECT_THROW(lista.GetItem(2), platform::base::EErro);
    EXPECT_THROW(lista.GetItem(-1), platform::base::EErro);
}

TEST(SintegraModelo, TextToValueIgnoresTheLocaleAndRefusesWhatIsNotANumber) {
    struct Caso {
        const char* texto;
        int decimais;
        double esperado;
    };
    // With 2 decimals "1700" is 1700 / 100 = 17. The comma is the separator, so "12,5" reads as
    // 12.5, while "12.5" with a dot and "1,2,3" with two commas are not numbers and give 0, as the
    // letter codes do.
    const Caso casos[] = {
        {"1700", 2, 17},   {"1250", 2, 12.5}, {"0700", 2, 7}, {" 1800 ", 2, 18},
        {"12,5", 0, 12.5}, {"-150", 2, -1.5}, {"F", 2, 0},    {"", 2, 0},
        {"12.5", 0, 0},    {"1,2,3", 0, 0},   {"CANC", 2, 0}, {"0", 2, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(TSintegraObject::TextoParaValor(QString::fromLatin1(c.texto), c.decimais),
                         c.esperado)
            << c.texto;
    }
    EXPECT_DOUBLE_EQ(TSintegraObject::Arredondar(5.9994, 2), 6.0);
    EXPECT_DOUBLE_EQ(TSintegraObject::Arredondar(0.007, 2), 0.01);
    EXPECT_DOUBLE_EQ(TSintegraObject::Arredondar(0.0035, 2), 0.0);
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00.
    EXPECT_DOUBLE_EQ(TSintegraObject::Arredondar(1.005, 2), 1.01);  // half away on the digits
    EXPECT_DOUBLE_EQ(TSintegraObject::Arredondar(-2.345, 2), -2.35);
}

TEST(SintegraModelo, TheICMSOfSummariesItemsAndConsumerNotes) {
    struct Caso {
        double base;
        const char* taxa;
        double esperado;
    };
    // 0.10 at 7% is 0.007, which rounds up to 0.01 by itself. A base of 0, or a code such as "F"
    // that reads as rate 0, stays at 0 because the 0.01 minimum needs both above zero. 33.33 at
    // 18% is 5.9994, rounded here to 6.00.
    const Caso resumos[] = {
        {0.10, "0700", 0.01}, {0.05, "0700", 0.01},  // 0.0035 rounds to 0: raised to 0.01
        {0, "0700", 0},       {10, "F", 0},         {100, "1700", 17}, {33.33, "1800", 6.00},
    };
    for (const Caso& c : resumos) {
        TCFResumoDia r;
        r.SetBaseCalcICMS(C(c.base));
        r.SetSitTributaria(QString::fromLatin1(c.taxa));
        EXPECT_EQ(r.ValorICMS(), C(c.esperado)) << c.base << " " << c.taxa;
    }
    TCFResumoDia novo;
    EXPECT_EQ(S(novo.SitTributaria()), "0");
    EXPECT_EQ(novo.ValorICMS(), Currency());
    novo.SetSitTributaria(QStringLiteral("  F "));
    EXPECT_EQ(S(novo.SitTributaria()), "F");

    // The same 33.33 at 18% stays 5.9994 on an item and on a consumer note; only the day summary
    // rounds to cents. The item takes its rate from text with two implied decimals, the note from
    // a Currency already in percent.
    TCFItem item;
    item.SetBaseICMS(C(33.33));
    item.SetSitTributaria(QStringLiteral("1800"));
    EXPECT_EQ(item.ValorICMS(), C(5.9994));  // four decimals kept
    TNFC nfc;
    nfc.SetAliquota(C(18));
    nfc.SetBaseICMS(C(33.33));
    EXPECT_EQ(nfc.ValorICMS(), C(5.9994));

    // The reduction creates its lists when it is constructed, so records can be added at once. The
    // list keeps each new record alive after the temporary pointer returned by New is gone.
    TCFReducao z;
    z.CFICMS()->New()->SetValorAcumulado(C(10.5));
    z.CFICMS()->New()->SetValorAcumulado(C(0.25));
    EXPECT_EQ(z.CFICMS()->TotalAcumulado(), C(10.75));
    EXPECT_EQ(z.CFResumoDia()->TotalAcumulado(), Currency());
}

TEST(SintegraModelo, ExistingProductsAreFoundByTheirExactCode) {
    TProdutoLista lista;
    // The lookup compares codes and not pointers, so a fresh product carrying just the code serves
    // as the probe.
    const auto sonda = [](const char* codigo) {
        IProduto p = NovoProduto();
        p->SetCodProduto(QString::fromLatin1(codigo));
        return p;
    };
    EXPECT_EQ(lista.ExisteProduto(sonda("20")), -1);
    lista.Inserir(sonda("10"));
    lista.New()->SetCodProduto(QStringLiteral("20"));  // its code set after it entered
    lista.Inserir(sonda("20"));                        // a second 20: the first one answers
    // The list is now 10, 20, 20, and the answer is the lower of the two matching positions.
    EXPECT_EQ(lista.ExisteProduto(sonda("20")), 1);
    EXPECT_EQ(lista.ExisteProduto(sonda("020")), -1);
    EXPECT_EQ(lista.ExisteProduto(sonda("10")), 0);
    // Deleting moves the later products down by one, so positions indexed before it are stale. The
    // next lookup must answer 0 for "20" and no longer find "10".
    lista.Delete(0);
    EXPECT_EQ(lista.ExisteProduto(sonda("20")), 0);
    EXPECT_EQ(lista.ExisteProduto(sonda("10")), -1);
    // Many products: each lookup through the index, the first match every time.
    for (int i = 0; i < 5000; ++i) {
        IProduto p = sonda("");
        // The codes run from 0 to 2499 twice, so the second half of the loop should find each one.
        // Lookups alternate with appends in the first half, which makes the index take in new
        // products as it goes.
        p->SetCodProduto(QString::number(i % 2500));
        if (lista.ExisteProduto(p) < 0) {
            lista.Inserir(p);
        }
    }
    // Of the 2500 codes, "20" is already in the list and is not added again, while "10" was
    // deleted above and comes back.
    EXPECT_EQ(lista.Count(), 2 + 2499);  // the two 20s, and every other code once
}

TEST(SintegraGerador, DefaultsListsAndTheRecordsItClears) {
    const ISintegra s = NovoSintegra();
    EXPECT_EQ(S(s->Versao()), "3.0a");
    EXPECT_FALSE(s->DataInicial().isValid());
    EXPECT_EQ(s->NatOperacao(), opeInterestaduais);
    EXPECT_EQ(s->Finalidade(), finNormal);
    ASSERT_TRUE(s->Empresa() && s->NF() && s->CFReducao() && s->CFResumoMes() && s->NFC() &&
                s->NFCResumoMes() && s->Produto() && s->GNRE() && s->Inventario() &&
                s->NFTelecomunicao());
    // One record goes into each list, so a list that LimparRegistros leaves alone shows a count of
    // 1 afterwards.
    s->NF()->New();
    s->CFReducao()->New();
    s->CFResumoMes()->New();
    s->NFC()->New();
    s->NFCResumoMes()->New();
    s->Produto()->New();
    s->GNRE()->New();
    s->Inventario()->New();
    s->NFTelecomunicao()->New()->Itens()->New();
    s->Empresa()->SetRazaoSocial(QStringLiteral("PADARIA"));
    s->SetDataInicial(QDate(2026, 12, 1));
    s->LimparRegistros();
    EXPECT_EQ(s->NF()->Count() + s->CFReducao()->Count() + s->CFResumoMes()->Count() +
                  s->NFC()->Count() + s->NFCResumoMes()->Count() + s->Produto()->Count(),
              0);
    // Clearing leaves the GNRE, inventory and telecommunication lists as they were, along with the
    // company and the period. A caller that reuses the object for another file still has them.
    EXPECT_EQ(s->GNRE()->Count(), 1);
    EXPECT_EQ(s->Inventario()->Count(), 1);
    EXPECT_EQ(s->NFTelecomunicao()->Count(), 1);
    EXPECT_EQ(S(s->Empresa()->RazaoSocial()), "PADARIA");
    EXPECT_EQ(s->DataInicial(), QDate(2026, 12, 1));
}

TEST(SintegraGerador, EachFailedCheckReportsOneExpandedMessage) {
    const ISintegra s = NovoSintegra();
    // Without a handler a failed check does nothing and does not raise. This call must come before
    // SetOnErro, or its message would join the list compared below.
    s->Check(false, QStringLiteral("sem handler: silencioso"));
    QStringList erros;
    s->SetOnErro([&](const QString& m) { erros << m; });
    s->Check(true, QStringLiteral("passa"));
    s->Check(false, QStringLiteral("Registro 10: CNPJ inválido"));
    // A text of blanks counts as empty. The arguments fill the two %s in order.
    s->Check(QStringLiteral("   "), QStringLiteral("Registro %s: %s vazio"),
             {QStringLiteral("50"), QStringLiteral("UF")});
    s->Check(QStringLiteral("X"), QStringLiteral("não aparece"));
    // 120 is above the limit of 99, so the check fails. The message shows its own argument, 120.5,
    // and not the value tested: the two are passed separately. 7 under %3.3d becomes 007, and
    // %4.2f writes a decimal comma.
    s->Check(120.0, 0.0, 99.0,
             QStringLiteral("ECF %3.3d: valor fora dos limites em %s (%4.2f) nº %6.6d"),
             {7, QStringLiteral("28/12/2026"), 120.5, 42});
    s->Check(50.0, 0.0, 99.0, QStringLiteral("não aparece"));
    EXPECT_EQ(S(erros.join(QLatin1Char('|'))),
              "Registro 10: CNPJ inválido|Registro 50: UF vazio|"
              "ECF 007: valor fora dos limites em 28/12/2026 (120,50) nº 000042");
    int chamadas = 0;
    s->SetOnProgresso([&](const QString& m, int t, int p) {
        ++chamadas;
        EXPECT_EQ(S(m), "Notas");
        EXPECT_EQ(t, 10);
        EXPECT_EQ(p, 3);
    });
    s->NotificarProgresso(QStringLiteral("Notas"), 10, 3);
    EXPECT_EQ(chamadas, 1);
    // The precision counts digits and not the sign, so -5 under %9.9d takes ten characters. %%
    // becomes a single percent sign, and a %s with no argument left stays in the text.
    EXPECT_EQ(S(ExpandirMensagem(QStringLiteral("%8.8d/%9.9d %d%% %s"), {12, -5, 3})),
              "00000012/-000000005 3% %s");
}

TEST(SintegraGerador, FieldFormattingAndCodes) {
    // The text is trimmed before it is padded; one that is too long loses its end, and a width of
    // 0 neither pads nor cuts.
    EXPECT_EQ(S(TSintegra::AlinharEsquerda(QStringLiteral("  ABC "), 5, QLatin1Char(' '))),
              "ABC  ");
    EXPECT_EQ(S(TSintegra::AlinharEsquerda(QStringLiteral("ABCDEFG"), 5, QLatin1Char(' '))),
              "ABCDE");
    EXPECT_EQ(S(TSintegra::AlinharEsquerda(QStringLiteral("ABCDEFG"), 0, QLatin1Char(' '))),
              "ABCDEFG");
    EXPECT_EQ(S(TSintegra::AlinharDireita(QStringLiteral("123"), 6, QLatin1Char('0'))), "000123");
    // Right alignment also cuts at the end, so a number that is too long loses its last digits and
    // not its first.
    EXPECT_EQ(S(TSintegra::AlinharDireita(QStringLiteral("1234567"), 6, QLatin1Char('0'))),
              "123456");
    // Extra decimals are dropped, not rounded: 12.3456 gives 1234, where rounding would give 1235.
    EXPECT_EQ(S(TSintegra::FormatarValor(8, 2, QLatin1Char('0'), C(12.3456))), "00001234");
    // The padding goes in front of the sign: -1.5 becomes -150 and is then filled to eight
    // characters.
    EXPECT_EQ(S(TSintegra::FormatarValor(8, 2, QLatin1Char('0'), C(-1.5))), "0000-150");
    EXPECT_EQ(S(TSintegra::FormatarData(QDate(2026, 12, 28))), "20261228");

    // The codes do not follow the order of the enumeration: its first value gives "2" and its
    // second "1". They cannot be computed from the ordinal.
    EXPECT_EQ(S(TSintegra::CodigoNaturezaOperacao(opeInterestaduais)), "2");
    EXPECT_EQ(S(TSintegra::CodigoNaturezaOperacao(opeInterestSubTributaria)), "1");
    EXPECT_EQ(S(TSintegra::CodigoFinalidade(finDesfazimento)), "5");
    EXPECT_EQ(S(TSintegra::CodigoModeloDocumento(modECF)), "2D");
    EXPECT_EQ(S(TSintegra::CodigoTipoEmitente(tpeTerceiros)), "T");
    EXPECT_EQ(S(TSintegra::CodigoSituacao(nfInutilizado)), "4");
    EXPECT_EQ(S(TSintegra::CodigoSituacao(nfDenegado)), "2");
    EXPECT_EQ(S(TSintegra::CodigoModalidadeFrete(mdfOUTROS)), "0");
    EXPECT_EQ(S(TSintegra::CodigoTipoReceita(recTerceiros)), "2");
    EXPECT_EQ(S(TSintegra::CodigoTipoPosse(tpo3)), "3");
    // FAIL ends the test if the call returns, so a missing exception cannot go unnoticed.
    try {
        TSintegra::CodigoSituacao(static_cast<TSituacao>(9));
        FAIL();
    } catch (const ESintegraException& e) {
        EXPECT_EQ(S(e.Mensagem()), "Situação desconhecida.");
    }
    try {
        TSintegra::CodigoModalidadeFrete(static_cast<TModalidadeFrete>(9));
        FAIL();
    } catch (const ESintegraException& e) {
        EXPECT_EQ(S(e.Mensagem()), "Modalidade de frete desconhecida.");
    }
    // Unlike the two operations above, this one answers an unknown value with an empty text.
    EXPECT_EQ(S(TSintegra::CodigoTipoPosse(static_cast<TTipoPosse>(9))), "");
}

TEST(SintegraGerador, Validators) {
    for (const char* valida : {"1700", " 0700 ", "F", "CANC", "DESC", "ISS", "I", "N"}) {
        EXPECT_TRUE(TSintegra::SituacaoTributariaValida(QString::fromLatin1(valida))) << valida;
    }
    // Letter codes are case-sensitive, and a rate of zero is refused even when written with four
    // digits.
    for (const char* invalida : {"0", "", "f", "X", "0000"}) {
        EXPECT_FALSE(TSintegra::SituacaoTributariaValida(QString::fromLatin1(invalida)))
            << invalida;
    }
    // Whole thousands are refused, as are the 4000 range and whatever lies below 1000 or from 8000
    // up; the next loop takes the edges just inside.
    for (int cfop : {1000, 4000, 4500, 5000, 8000, 999}) {
        EXPECT_FALSE(CFOPValido(static_cast<qint16>(cfop))) << cfop;
    }
    for (int cfop : {1001, 3999, 5001, 7999}) {
        EXPECT_TRUE(CFOPValido(static_cast<qint16>(cfop))) << cfop;
    }
    EXPECT_TRUE(UFValida(QStringLiteral("EX")));
    EXPECT_TRUE(UFValida(QStringLiteral("SP")));
    EXPECT_FALSE(UFValida(QStringLiteral("sp")));
    EXPECT_FALSE(UFValida(QStringLiteral("XX")));

    struct Cep {
        const char* cep;
        const char* uf;
        bool valido;
    };
    // The first three digits, read as a number, must suit the state: 010 is accepted for SP and
    // 005 is not. 689 belongs to AP and not to PA, 693 to RR and not to AM, while 700 passes for
    // both GO and DF. "EX" is a valid UF, yet the CEP tried with it is refused.
    const Cep ceps[] = {
        {"01001000", "SP", true},  {"00501000", "SP", false},  // prefix 5: below 10
        {"68900000", "AP", true},  {"68900000", "PA", false}, {"69300000", "RR", true},
        {"69300000", "AM", false}, {"69400000", "AM", true},  {"70000000", "GO", true},
        {"70000000", "DF", true},  {"01001", "SP", false},  // characters 6 to 8 missing
        {"", "SP", false},         {"ABC01000", "SP", false}, {"90000000", "EX", false},
    };
    for (const Cep& c : ceps) {
        EXPECT_EQ(CEPValido(QString::fromLatin1(c.cep), QString::fromLatin1(c.uf)), c.valido)
            << c.cep << " " << c.uf;
    }
    // Eleven characters are checked as a CPF and fourteen as a CNPJ. Changing the last check
    // digit, dropping a character or putting a letter in a CPF gives false.
    EXPECT_TRUE(CNPJCPFValido(QStringLiteral("52998224725")));  // a valid CPF
    EXPECT_FALSE(CNPJCPFValido(QStringLiteral("52998224724")));
    EXPECT_TRUE(CNPJCPFValido(QStringLiteral("11222333000181")));  // a valid CNPJ
    EXPECT_FALSE(CNPJCPFValido(QStringLiteral("1122233300018")));  // 13 digits
    EXPECT_TRUE(CNPJCPFValido(QStringLiteral("12ABC34501DE35")));  // alphanumeric CNPJ
    EXPECT_FALSE(CNPJCPFValido(QStringLiteral("5299822472X")));    // never raises
}

}  // namespace
}  // namespace tools::sintegra
