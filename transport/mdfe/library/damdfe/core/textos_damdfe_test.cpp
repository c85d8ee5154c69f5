// The texts of the DAMDFE portrait layout: the emitter's lines, the boxes, the protocol memo,
// the modal titles and totals, the plates and RNTRC, the documents of one municipality, the
// observation and the status lines.

#include "transport/mdfe/library/damdfe/core/textos_damdfe.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <vector>

#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

// One emitter goes through two passes. Because e refers to the emitter held by m, the second half
// edits the same data that the first half has already checked.
TEST(TextosDAMDFe, EmitterLinesFollowTheDistrictNumberAndDocumentRules) {
    TMDFe m;
    teste::PreencherManifesto(m);
    Temit& e = m.Emit();
    e.enderEmit().fone = "1133334444";
    // With no complement the list has five entries: street, municipality, document, phone, then
    // site and e-mail.
    EXPECT_EQ(LinhasEmitenteDAMDFe(e, "www.teste.com.br", "fiscal@teste.com.br"),
              (QStringList{"Rua das Flores, Centro, 100", "Sao Paulo - SP   CEP: 01001-000",
                           "CNPJ: 11.222.333/0001-81   IE: 110.042.490.114", "TEL.: (11)3333-4444",
                           "www.teste.com.br  fiscal@teste.com.br"}));
    // An empty district and the number "0" disappear together with their commas, so the street
    // stands alone instead of ending in ", , 0".
    e.enderEmit().xBairro.clear();
    e.enderEmit().nro = "0";
    // The complement takes index 1 and pushes the municipality to 2 and the document to 3, which
    // is where the CPF is looked up below.
    e.enderEmit().xCpl = "Galpao 2";
    // Eleven digits switch both the label and the mask: 12345678909 prints as "CPF:
    // 123.456.789-09".
    e.CNPJCPF = "12345678909";
    const QStringList linhas = LinhasEmitenteDAMDFe(e, QString(), QString());
    EXPECT_EQ(linhas.at(0), "Rua das Flores");
    EXPECT_EQ(linhas.at(1), "Galpao 2");
    EXPECT_TRUE(linhas.at(3).startsWith("CPF: 123.456.789-09   IE: "));
    // The site and e-mail line stays even when both are empty. What remains is the two blanks that
    // separate them, so the number of lines does not depend on the settings.
    EXPECT_EQ(linhas.last(), "  ");
}

TEST(TextosDAMDFe, BoxesTitlesAndKey) {
    EXPECT_EQ(SerieDAMDFe(1), "001");
    // The number is padded to nine digits before it is split in threes: 4567 becomes 000004567,
    // then "000.004.567". The next case already fills all nine and gains only the dots.
    EXPECT_EQ(NumeroDAMDFe(4567), "000.004.567");
    EXPECT_EQ(NumeroDAMDFe(123456789), "123.456.789");
    EXPECT_EQ(FolhaDAMDFe(1, 2), "01/02");
    // Hour 9, minute 5 and second 7 are single digits, so a missing zero pad would show here.
    EXPECT_EQ(DataHoraDAMDFe(teste::Momento(2027, 1, 1, 9, 5, 7)), "01/01/2027 09:05:07");
    EXPECT_TRUE(DataHoraDAMDFe(0).isEmpty());
    const std::vector<std::pair<TModalMDFe, QString>> modais = {
        {TModalMDFe::moRodoviario, "MODAL RODOVIÁRIO DE CARGA"},
        {TModalMDFe::moAereo, "MODAL AÉREO DE CARGA"},
        {TModalMDFe::moAquaviario, "MODAL AQUAVIÁRIO DE CARGA"},
        {TModalMDFe::moFerroviario, "MODAL FERROVIÁRIO DE CARGA"},
    };
    for (const auto& [modal, titulo] : modais)
        EXPECT_EQ(TituloModalDAMDFe(modal), titulo);
    // The "MDFe" prefix of the Id is dropped before grouping. If it stayed, it would form a group
    // of its own and there would be twelve groups instead of eleven.
    EXPECT_EQ(ChaveAgrupadaDAMDFe("MDFe" + teste::kChaveMDFe),
              "3526 0311 2223 3300 0181 5800 1000 0000 0911 2345 6788");
}

// The same manifest moves through four states in order: own protocol, configured text, contingency
// with a protocol, contingency without one. Each step relies on the fields set before it.
TEST(TextosDAMDFe, ProtocolMemoByEmissionForm) {
    TMDFe m;
    teste::PreencherManifesto(m);
    m.procMDFe().nProt = "935270000000001";
    m.procMDFe().dhRecbto = QDateTime(QDate(2027, 1, 1), QTime(10, 31, 5));
    EXPECT_EQ(ProtocoloDAMDFe(m, QString()).texto, "935270000000001   01/01/2027 10:31:05");
    // Outside contingency a configured text replaces number and moment altogether, although the
    // manifest still has its own protocol.
    EXPECT_EQ(ProtocoloDAMDFe(m, "935270000000099 (cancelamento)").texto,
              "935270000000099 (cancelamento)");
    // In contingency the precedence turns round: the manifest's own number wins over the
    // configured text, and having it also keeps the black panel off.
    m.Ide().tpEmis = dfe::TFxTipoEmissao::teContingencia;
    const TProtocoloDAMDFe comProtocolo = ProtocoloDAMDFe(m, "ignorado");
    EXPECT_EQ(comProtocolo.texto, "935270000000001   01/01/2027 10:31:05");
    EXPECT_FALSE(comProtocolo.contingencia);
    // Clearing the number alone brings up the panel, although dhRecbto is still filled. The moment
    // expected in the text is therefore not the receipt of 01/01/2027 set above.
    m.procMDFe().nProt.clear();
    const TProtocoloDAMDFe sem = ProtocoloDAMDFe(m, QString());
    EXPECT_TRUE(sem.contingencia);
    EXPECT_EQ(sem.texto.toStdString(),
              "EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta "
              "Emissão (02/03/2026 10:30)");
}

TEST(TextosDAMDFe, TotalsVehiclesAndRntrc) {
    Ttot t;
    t.qCTe = 7;
    t.qNFe = 3;
    t.cUnid = TUnidMed::uKG;
    // The raw value counts ten-thousandths: 12345678900 / 10000 = 1234567.89. The four decimals
    // are kept in print, hence "1.234.567,8900".
    t.qCarga = platform::base::Currency::FromRaw(12345678900);  // 1,234,567.89
    TTotaisDAMDFe r = TotaisDAMDFe(t);
    EXPECT_EQ(r.rotuloNF, "QTDE NF-e");
    EXPECT_EQ(r.qNF, "3");
    EXPECT_EQ(r.rotuloPeso, "PESO TOTAL (Kg)");
    EXPECT_EQ(r.peso, "1.234.567,8900");
    // qNFe is still 3 here, so this shows that a nonzero qMDFe takes over both the label and the
    // count of the shared box.
    t.qMDFe = 2;
    t.cUnid = TUnidMed::uTON;
    r = TotaisDAMDFe(t);
    EXPECT_EQ(r.rotuloNF, "QTDE MDF-e");
    EXPECT_EQ(r.qNF, "2");
    EXPECT_EQ(r.rotuloPeso, "PESO TOTAL (Ton)");

    EXPECT_EQ(PlacaDAMDFe("abc1234", "SP"), "ABC-1234 - SP");
    TMDFe m;
    teste::PreencherManifesto(m);
    // The three RNTRC values differ so that the result tells which source was used.
    m.rodo().infANTT().RNTRC = "12345678";
    m.rodo().RNTRC = "87654321";
    EXPECT_EQ(RNTRCDAMDFe("11111111", m), "11111111");
    EXPECT_EQ(RNTRCDAMDFe(QString(), m), "12345678");
    // infANTT is still filled at this point, so it is the layout version, not an empty field, that
    // sends the lookup to the road group.
    m.infMDFe().versao = 1.0;
    EXPECT_EQ(RNTRCDAMDFe(QString(), m), "87654321");
}

TEST(TextosDAMDFe, RoadBandVehiclesDriversVouchersAndInsurance) {
    TMDFe m;
    teste::PreencherManifesto(m);
    m.rodo().infANTT().RNTRC = "12345678";
    // The trailer brings its owner's RNTRC and must show it, while the tractor falls back to the
    // infANTT value set above.
    TveicReboqueCollectionItem& r = m.rodo().veicReboque().New();
    r.placa = "xyz9k88";
    r.UF = "PR";
    r.prop().RNTRC = "99999999";
    // Plates with a letter in the fifth position are split three and four like the older ones:
    // xyz9k88 gives "XYZ-9K88".
    EXPECT_EQ(VeiculosDAMDFe(m),
              (QList<TLinhaDAMDFe>{{"ABC-1D23 - SP", "12345678"}, {"XYZ-9K88 - PR", "99999999"}}));
    EXPECT_EQ(CondutoresDAMDFe(m), (QList<TLinhaDAMDFe>{{"123.456.789-09", "JOSE DA SILVA"}}));

    // Only infANTT has a voucher at first, so this exercises the fallback source. The road group's
    // voucher added later swaps the two CNPJs and changes the number.
    TdispCollectionItem& antt = m.rodo().infANTT().valePed().disp().New();
    antt.CNPJPg = "11222333000181";
    antt.CNPJForn = "11444777000161";
    antt.nCompra = "1001";
    EXPECT_EQ(ValesPedagioDAMDFe(m),
              (QList<TLinhaDAMDFe>{{"11.222.333/0001-81", "11.444.777/0001-61", "1001"}}));
    TdispCollectionItem& rodo = m.rodo().valePed().disp().New();
    rodo.CNPJPg = "11444777000161";
    rodo.CNPJForn = "11222333000181";
    rodo.nCompra = "2002";
    // A size of 1 shows that the two sources are not merged. The assertion stops the test here on
    // a mismatch, before at(0) could reach into an empty list.
    ASSERT_EQ(ValesPedagioDAMDFe(m).size(), 1);
    EXPECT_EQ(ValesPedagioDAMDFe(m).at(0).at(2), "2002");  // the road group's when it has any

    EXPECT_EQ(ResponsavelSeguroDAMDFe(m).toStdString(), "Responsável pelo Seguro - ");
    // Two insurances arrive here. The heading uses the first one only, and the second, having no
    // policy number, still yields two columns with an empty cell.
    teste::PreencherFechamento(m);
    EXPECT_EQ(ResponsavelSeguroDAMDFe(m).toStdString(), "Responsável pelo Seguro - EMITENTE");
    EXPECT_EQ(SegurosDAMDFe(m), (QList<TLinhaDAMDFe>{{"SEGURADORA TESTE SA", "AP-2026-1"},
                                                     {"OUTRA SEGURADORA", ""}}));

    m.aquav().infTermCarreg().New() = {"T01", "Terminal Norte"};
    m.aquav().infTermDescarreg().New() = {"T09", "Terminal Sul"};
    EXPECT_EQ(TerminaisCarregamentoDAMDFe(m), (QList<TLinhaDAMDFe>{{"T01", "Terminal Norte"}}));
    EXPECT_EQ(TerminaisDescarregamentoDAMDFe(m), (QList<TLinhaDAMDFe>{{"T09", "Terminal Sul"}}));
}

// Four CT-e, one CT, one NF-e and one MDF-e make seven entries. Paired they fill three lines and
// leave one over; the closing blank line brings the list to five.
TEST(TextosDAMDFe, SevenDocumentsInOneMunicipalityPrintFourLines) {
    TMDFe m;
    teste::PreencherManifesto(m);
    TinfMunDescargaCollectionItem& mun = m.infDoc().infMunDescarga().New();
    mun.xMunDescarga = "Curitiba";
    for (int i = 0; i < 4; ++i)
        mun.infCTe().New().chCTe = teste::kChaveCTe1;
    // A CT has no key, so its text is built from the issuer's CNPJ, the series and the number. The
    // item sets only the last two; the CNPJ comes from the manifest.
    TinfCTCollectionItem& ct = mun.infCT().New();
    ct.serie = 1;
    ct.nCT = "55";
    mun.infNFe().New().chNFe = teste::kChaveNFe;
    mun.infMDFeTransp().New().chMDFe = teste::kChaveMDFe;
    const QStringList sem = LinhasDocumentosDAMDFe(mun, m, false);
    ASSERT_EQ(sem.size(), 5);
    // "CT-e" plus ten blanks fills the 14-character label, so the keys of different kinds start in
    // the same column.
    const QString cte = "CT-e          " + ChaveAgrupadaDAMDFe(teste::kChaveCTe1);
    EXPECT_EQ(sem.at(0), cte + "         " + cte);
    // Pairing runs across kinds: the CT shares its line with the NF-e that follows it.
    EXPECT_EQ(sem.at(2), "CT            11.222.333/0001-81 - 1-55         NF-e          " +
                             ChaveAgrupadaDAMDFe(teste::kChaveNFe));
    // The odd last entry stands alone, with no separator after it.
    EXPECT_EQ(sem.at(3), "MDF-e         " + ChaveAgrupadaDAMDFe(teste::kChaveMDFe));
    EXPECT_EQ(sem.at(4), " ");
    const QStringList com = LinhasDocumentosDAMDFe(mun, m, true);
    EXPECT_EQ(com.first(), "Município de Descarregamento: Curitiba ");
    EXPECT_EQ(com.size(), 6);
}

TEST(TextosDAMDFe, ObservationAndStatusLines) {
    // The input holds the escaped tag as literal text, in both cases, along with a marker chosen
    // by the caller.
    EXPECT_EQ(ObservacaoDAMDFe("Um&lt;BR&gt;dois&lt;br&gt;tres|quatro", "|"),
              "Um\ndois\ntres\nquatro");
    EXPECT_EQ(ObservacaoDAMDFe("a;b", ";"), "a\nb");

    struct Caso {
        const char* nome;
        const char* cStat;
        dfe::TFxTipoAmbiente ambiente;
        bool cancelada, encerrado;
        const char* primeira;
        const char* segunda;
    };
    const auto H = dfe::TFxTipoAmbiente::taHomologacao;
    const auto P = dfe::TFxTipoAmbiente::taProducao;
    const char* homolog = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
    // The first row has the test environment but expects only the unsent message, so an empty
    // cStat outranks the homologation text. The row "marcado cancelado" shows that the caller's
    // flag is enough to cancel a manifest whose status is 100.
    const std::vector<Caso> casos = {
        {"nao enviado", "", H, false, false, "MDF-E NÃO ENVIADO PARA SEFAZ", ""},
        {"autorizado producao", "100", P, false, false, "", ""},
        {"homologacao", "100", H, false, false, homolog, ""},
        {"cancelado", "101", P, false, false, "", "MDF-e CANCELADO"},
        {"marcado cancelado", "100", P, true, false, "", "MDF-e CANCELADO"},
        {"encerrado", "100", P, false, true, "", "MDF-e ENCERRADO"},
        {"denegado", "110", P, false, false, "", "MDF-e DENEGADO"},
        {"outro", "204", P, false, false, "", "Duplicidade de MDF-e"},
    };
    for (const auto& c : casos) {
        TMDFe m;
        m.Ide().tpAmb = c.ambiente;
        m.procMDFe().cStat = c.cStat;
        // Every row gets this reason, yet only status 204 prints it, which shows that the statuses
        // with a text of their own do not let it through.
        m.procMDFe().xMotivo = "Duplicidade de MDF-e";
        const TMensagensDAMDFe r = MensagensDAMDFe(m, c.cancelada, c.encerrado);
        EXPECT_EQ(r.primeira, QString::fromUtf8(c.primeira)) << c.nome;
        EXPECT_EQ(r.segunda, QString::fromUtf8(c.segunda)) << c.nome;
    }
    const QDateTime agora(QDate(2027, 1, 1), QTime(17, 5, 9));
    EXPECT_EQ(ImpressaoDAMDFe(agora, "MARIA").toStdString(),
              "DATA / HORA DA IMPRESSÃO: 01/01/2027 17:05:09 - MARIA");
    // Without a user the " - " goes as well.
    EXPECT_EQ(ImpressaoDAMDFe(agora, QString()).toStdString(),
              "DATA / HORA DA IMPRESSÃO: 01/01/2027 17:05:09");
}

}  // namespace
}  // namespace transport::mdfe
