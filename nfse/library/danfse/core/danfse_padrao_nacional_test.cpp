/*
 * Exercises the national DANFSe layout by what it prints: a test loads the fixture document,
 * alters fields of the document or printer, prepares or prints the report and reads the result
 * back. ValorDe finds the value placed under a heading, TextoRelatorio gives the text of a
 * prepared report, and the PDF helpers read the text of the written file. The document n, the
 * printer danfse and the prepared layout form are shared within a test, so changes pile up from
 * one Preparar to the next. Checks on form describe the latest preparation and must come before
 * the next one.
 */
#include "nfse/library/danfse/core/danfse_padrao_nacional.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "nfse/library/danfse/core/formatos_danfse.h"
#include "nfse/library/danfse/core/testing/danfse_teste.h"

namespace nfse::library::teste {
namespace {

using platform::base::Currency;

// Turns a literal such as 12.5 into the Currency type of the document's fields; it serves for
// rates and quantities as well as amounts.
Currency C(double v) {
    return Currency::FromDoubleBankers(v);
}

using LeiauteNacional = DANFSeTeste;

// Checks in two passes: the PDF text proves that the strings reach the file, then the prepared
// report ties values to headings, which a plain search for text cannot do.
TEST_F(LeiauteNacional, ThePdfOfTheFixturePrintsEveryBandInItsFormats) {
    TNFSe& n = Carregar();
    // Drops the three characters in front of the key in the ID. What is left must have exactly 50
    // characters, or the layout prints the verification code in its place.
    n.ChaveAcesso = n.infNFSe.ID.mid(3);
    danfse.Usuario = "MARIA";
    danfse.Sistema = "Retaguarda";
    // TextoPDF takes the document, whereas TextoPdf, used further down, takes the path of a PDF
    // already written; the two names differ only in case.
    const QString t = TextoPDF(n);
    const char* const esperados[] = {
        // 01, 02
        "DANFSe v2.0", "Documento Auxiliar da NFS-e", "Município: São Paulo/SP",
        "Ambiente Gerador:", "Tipo Ambiente: Produção", "Página: 1/1", "CHAVE DE ACESSO DA NFS-E",
        "35503082211222333000181000000000000000000000001234", "NÚMERO DA NFS-E",
        "COMPETÊNCIA DA NFS-E", "01/03/2026", "DATA E HORA DA EMISSÃO DA NFS-E",
        "10/03/2026 14:05:07", "NÚMERO DA DPS", "SÉRIE DA DPS", "DATA E HORA DA EMISSÃO DA DPS",
        "10/03/2026 10:00:00", "EMITENTE DA NFS-E", "Prestador do Serviço", "SITUAÇÃO DA NFS-E",
        "FINALIDADE", "A autenticidade desta NFS-e pode ser verificada",
        "pela leitura deste código QR ou pela consulta da",
        "chave de acesso no portal nacional da NFS-e",
        // 03
        "PRESTADOR / FORNECEDOR", "11.222.333/0001-81", "123456", "(11) 3333-4444",
        "Emitente Servicos de Informatica Ltda", "São Paulo/SP", "3550308 / 01001-000",
        "Rua das Flores, 100, Sala 5, Centro", "contato@emitente.com.br",
        "Simples Nacional na Data de Competência", "Não Optante",
        "Regime de Apuração Tributária pelo SN",
        // 04
        "TOMADOR / ADQUIRENTE", "98.765.432/0001-98", "7777", "(41) 99999-8888",
        "Tomador Comercio de Pecas SA", "Curitiba/PR", "4106902 / 80010-000",
        "Avenida Sete de Setembro, 2000, Batel", "compras@tomador.com.br",
        // 05, 06
        "DESTINATÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e",
        "INTERMEDIÁRIO DO SERVIÇO NÃO IDENTIFICADO NA NFS-e",
        // 07
        "SERVIÇO PRESTADO", "Código de Tributação Nacional / Municípal", "01.01.01",
        "Análise e desenvolvimento de sistemas.", "Código NBS", "115011000",
        "Local da Prestação / Sigla UF / País", "São Paulo/SP / BR", "Descrição do Serviço",
        "Desenvolvimento do modulo de vendas",
        // 10
        "TRIBUTAÇÃO MUNICIPAL (ISSQN)", "Tipo de Tributação do ISSQN", "Operação Tributável",
        "Município / Sigla UF / Pais de Incidência do ISSQN", "São Paulo / SP",
        "Regime Especial de Tributação", "Nenhum", "Tipo de Imunidade do ISSQN",
        "Suspensão da Exigibilidade do ISSQN", "Núm. do Processo Suspensão", "Beneficio Municipal",
        "Cálculo do BM", "Desconto Incondicionando", "Total Deduções/Reduções", "BC ISSQN",
        "R$ 1.234,56", "Alíquota Aplicada", "5,00%", "Retenção do ISSQN", "Não Retido",
        "ISSQN Apurado", "R$ 61,73",
        // 11
        "TRIBUTAÇÃO FEDERAL (EXCETO CBS)", "IRRF", "R$ 18,52", "Contribuição Previdenciária-Retida",
        "Contribuições Sociais-Retidas", "PIS - Débito Apuração Própria", "R$ 8,02",
        "COFINS-Débito Apuração Própria", "R$ 37,04", "Descrição Contrib. Sociais-Retidas",
        // 12
        "TRIBUTAÇÃO IBS / CBS", "CST / cClassTrib", "Exclusões e Reduções da BC",
        "BC após Exclusões e Reduções", "Red. Alíquota IBS / Red. Alíquota CBS",
        "Alíq. - IBS UF / IBS Mun", "Alíq. Efetiva Estadual - IBS", "Alíq. Efetiva Municípal - IBS",
        "Valor Apurado Estadual - IBS", "Valor Apurado Municipal - IBS",
        "Valor Total Apurado - IBS", "Alíquota - CBS", "Alíq. Efetiva - CBS",
        "Valor Total Apurado - CBS",
        // 13
        "VALOR TOTAL DA NFS-E", "Valor da Operação / Serviço", "Desconto Condicionado",
        "Desconto Incondicionado", "Total das Retenções (ISSQN / Federais)",
        "Valor Líquido da NFS-e", "R$ 1.216,04", "Total do IBS/CBS",
        "Valor Líquido da NFS-e + IBS/CBS",
        // 14, 16
        "INFORMAÇÕES COMPLEMENTARES", "NBS: 115011000",
        "Totais Aproximados dos Tributos cfe. Lei n. 12.741/2012: Federais: R$ 150,00 Estaduais: "
        "R$ 0,00 Municipais: R$ 61,73",
        "DATA / HORA DA IMPRESSÃO:", "- MARIA", "Retaguarda"};
    // The search ignores order, position and repetition, so a text found in two bands satisfies
    // both of its entries. The failing text is added to the message.
    for (const char* e : esperados)
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e;
    // Absence matters as much as presence: a production document has no mark, and without an item
    // list in the description there is no item table, hence no Qtde heading.
    EXPECT_FALSE(t.contains("SEM VALOR FISCAL"));
    EXPECT_FALSE(t.contains("Identificação e Assinatura do Recebedor"));  // no stub
    EXPECT_FALSE(t.contains("Qtde"));

    // Values as the layout places them under their headings.
    const auto r = Preparar(n);
    // Pairs a heading with the value expected under it. The fixture carries no IBS/CBS total, so
    // the last heading repeats the net value: 1.234,56 less 18,52 of IRRF is 1.216,04.
    const std::pair<const char*, const char*> valores[] = {
        {"Contribuição Previdenciária-Retida", "-"},
        {"Contribuições Sociais-Retidas", "-"},
        {"Cálculo do BM", "-"},
        {"Beneficio Municipal", "-"},
        {"Núm. do Processo Suspensão", "-"},
        {"Suspensão da Exigibilidade do ISSQN", "Não"},
        {"Tipo de Imunidade do ISSQN", "-"},
        {"Regime de Apuração Tributária pelo SN", "-"},
        {"Valor Líquido da NFS-e + IBS/CBS", "R$ 1.216,04"},
        {"Exclusões e Reduções da BC", "R$ 106,79"},  // 61,73 + 8,02 + 37,04
        {"Descrição Contrib. Sociais-Retidas", nullptr},
    };
    for (const auto& [titulo, valor] : valores) {
        // A null value marks a row without a literal to compare; its heading is checked after the
        // loop against the text of the enum's own description function.
        if (valor) {
            EXPECT_EQ(ValorDe(r, QString::fromUtf8(titulo)), QString::fromUtf8(valor)) << titulo;
        }
    }
    EXPECT_EQ(ValorDe(r, "Descrição Contrib. Sociais-Retidas"),
              tpRetPisCofinsDescricao(TtpRetPisCofins::trpcNaoRetido));
}

// Covers the limits of the party bands: texts too long for their place, an address without a
// municipality, a foreign tax number and incomplete postal codes.
TEST_F(LeiauteNacional, NamesAddressesPostalCodesAndTheForeignTaker) {
    TNFSe& n = Carregar();
    // The name is cut to 65 characters plus three dots: 70 in, 68 printed.
    n.infNFSe.emit_.RazaoSocial = QString(70, 'N');
    // The street is joined with number, complement and district before the cut, so the line
    // exceeds its limit and prints as 77 characters plus three dots, 80 in all.
    n.infNFSe.emit_.Endereco.Endereco = QString(80, 'E');
    // A municipality code of blanks counts as none. The address is then taken as foreign, and its
    // postal code prints as given with (ext) after it instead of being padded and hyphenated.
    n.Tomador.Endereco.CodigoMunicipio = "  ";
    n.Tomador.Endereco.CEP = "12345";
    n.Intermediario.RazaoSocial = "Intermediario Ltda";
    // With both numbers filled, the NIF wins and the CPF must not appear, which is why the test
    // sets the two together.
    n.Intermediario.Identificacao.Nif = "NIF-998877";
    n.Intermediario.Identificacao.CpfCnpj = "12345678909";
    n.Intermediario.Endereco.CodigoMunicipio = "4106902";
    n.Intermediario.Endereco.CEP = "80010";
    const auto r = Preparar(n);
    EXPECT_EQ(ValorDe(r, "Nome / Nome Empresarial"), QString(65, 'N') + "...");
    EXPECT_EQ(ValorDe(r, "Endereço"), QString(77, 'E') + "...");
    const QString t = TextoRelatorio(r);
    EXPECT_TRUE(t.contains("12345 (ext)"));
    EXPECT_TRUE(t.contains("NIF-998877"));
    EXPECT_FALSE(t.contains("123.456.789-09"));
    EXPECT_TRUE(t.contains("4106902 / 80010-000"));  // five digits padded on the right
    EXPECT_TRUE(t.contains("INTERMEDIÁRIO DA OPERAÇÃO"));
    EXPECT_FALSE(t.contains("INTERMEDIÁRIO DO SERVIÇO NÃO IDENTIFICADO"));
    // An identified intermediary gets the full band of 120; the next test shows the same band at
    // 20 when nobody is identified.
    EXPECT_EQ(form->Banda("rlbBanda06_Intermediario")->height, dfe::Mm(120));
    // Seven digits have lost a leading zero and get it back, 1001000 becoming 01001-000, unlike
    // the five-digit code above. An empty code stays empty instead of becoming a row of zeros.
    EXPECT_EQ(nfse::library::danfse::CEP("1001000"), "01001-000");
    EXPECT_EQ(nfse::library::danfse::CEP(""), "");
}

// An unidentified party shrinks its band to one line, and identifying it brings the whole band
// back on the next preparation.
TEST_F(LeiauteNacional, UnidentifiedRecipientAndIntermediaryPrintOnlyTheirLine) {
    TNFSe& n = Carregar();
    // The returned report is not needed here; the call is made so that form holds the bands
    // inspected below.
    Preparar(n);
    for (const char* nome : {"rlbBanda05_Destinatario", "rlbBanda06_Intermediario"}) {
        const platform::report::Band* b = form->Banda(nome);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->height, dfe::Mm(20)) << nome;
        QStringList textos;
        for (const auto& e : b->elements)
            if (e.kind == platform::report::ElementKind::Text)
                textos << e.text;
        // Counting the text elements shows that the headings of the band are gone, not merely
        // printed with empty values. The joined texts in the message tell which ones were left
        // over.
        EXPECT_EQ(textos.size(), 1) << textos.join('|').toStdString();
    }

    // A recipient with a NIF prints it under the heading, in a band of 102.
    n.IBSCBS.dest.xNome = "Destinatario Exterior";
    n.IBSCBS.dest.NIF = "US-123";
    n.IBSCBS.dest.CNPJCPF = "12345678909";
    // The recipient's municipality is a number, while the other parties hold theirs as text; both
    // print in the same form, 4106902 / 80010-000.
    n.IBSCBS.dest.ender.endNac.cMun = 4106902;
    n.IBSCBS.dest.ender.endNac.CEP = "80010000";
    n.IBSCBS.dest.ender.xLgr = "Rua D";
    n.IBSCBS.dest.ender.nro = "1";
    n.IBSCBS.dest.ender.xBairro = "Bairro D";
    const auto r = Preparar(n);
    EXPECT_EQ(form->Banda("rlbBanda05_Destinatario")->height, dfe::Mm(102));
    const QString t = TextoRelatorio(r);
    EXPECT_TRUE(t.contains("DESTINATÁRIO DA OPERAÇÃO"));
    EXPECT_TRUE(t.contains("US-123"));
    EXPECT_TRUE(t.contains("4106902 / 80010-000"));
    EXPECT_TRUE(t.contains("Rua D, 1, Bairro D"));
    EXPECT_FALSE(t.contains("DESTINATÁRIO DO SERVIÇO NÃO IDENTIFICADO"));
}

// Holds the rule that the description decides on the item table, not the presence of items: the
// same item is prepared twice and only the description changes between the two.
TEST_F(LeiauteNacional, TheItemTableReplacesTheDescriptionOnlyWhenTheDescriptionListsItems) {
    TNFSe& n = Carregar();
    // New returns the item kept in the list, so it must be bound by reference; a copy would leave
    // the listed item empty.
    auto& it = n.Servico.ItemServico.New();
    it.Descricao = "Consultoria tecnica";
    it.Quantidade = C(2);
    it.ValorUnitario = C(1500);
    it.ValorTotal = C(3000);
    it.BaseCalculo = C(3000);
    it.ValorISS = C(150);

    // Items without a list in the description: no item band, the description prints.
    auto r = Preparar(n);
    EXPECT_FALSE(form->Detalhar);
    // The band is left out of the layout altogether, not given a height of zero, so a lookup by
    // name yields nullptr and callers must test for it.
    EXPECT_EQ(form->Banda("rlbBanda08_ItensDetalhado"), nullptr);
    EXPECT_EQ(form->Banda("rlbBanda07_ServicoPrestado")->height, dfe::Mm(84));
    EXPECT_TRUE(TextoRelatorio(r).contains("Desenvolvimento do modulo de vendas"));

    // A JSON array of items in the description is what switches Detalhar on.
    n.Servico.Discriminacao = "[{\"Descricao\":\"Consultoria tecnica\",\"Quantidade\":2}]";
    r = Preparar(n);
    EXPECT_TRUE(form->Detalhar);
    ASSERT_NE(form->Banda("rlbBanda08_ItensDetalhado"), nullptr);
    // 76 high, the heading moved below the code's text (22 + 18 + 1) and the band grown by it.
    const platform::report::Band& b = *form->Banda("rlbBanda07_ServicoPrestado");
    EXPECT_DOUBLE_EQ(b.height, dfe::Mm(76 + 3));
    for (const auto& e : b.elements) {
        if (e.name == "TituloDescricao") {
            EXPECT_DOUBLE_EQ(e.rect.top(), dfe::Mm(41));
        }
    }
    const QString t = TextoRelatorio(r);
    // The list that triggered the table must not also print as raw text in the service band.
    EXPECT_FALSE(t.contains("\"Descricao\""));
    for (const char* e :
         {"Qtde", "Descrição", "Valor Unitário", "Valor do Serviço", "Base Cálc. (%)", "Valor ISS",
          "Consultoria tecnica", "2,00", "1.500,00", "3.000,00", "150,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e;
    // With a single item the index ends at that item's position, zero.
    EXPECT_EQ(form->FNumItem, 0);
}

// Takes one document through three states: retained PIS/COFINS without IBS/CBS, a net value of
// zero, and IBS/CBS filled in.
TEST_F(LeiauteNacional, RetainedPisCofinsAndZeroIbsCbs) {
    TNFSe& n = Carregar();
    auto& tf = n.Servico.Valores.tribFed;
    // Marking PIS and COFINS as retained moves their amounts: the two own-assessment headings fall
    // back to a dash and the amounts join the CSLL under the retained contributions.
    tf.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
    tf.vRetCSLL = C(10);
    auto r = Preparar(n);
    EXPECT_EQ(ValorDe(r, "PIS - Débito Apuração Própria"), "-");
    EXPECT_EQ(ValorDe(r, "COFINS-Débito Apuração Própria"), "-");
    EXPECT_EQ(ValorDe(r, "Contribuições Sociais-Retidas"), "R$ 55,06");  // 10 + 8,02 + 37,04
    // Without IBS/CBS these headings print one dash, even those that combine several codes or
    // rates, instead of zeros and stray slashes.
    for (const char* h :
         {"CST / cClassTrib",
          "Indicador de Operação / Código IBGE Incidência / Município Incidência / Sigla UF",
          "Red. Alíquota IBS / Red. Alíquota CBS", "Alíq. - IBS UF / IBS Mun",
          "Valor Total Apurado - IBS", "Valor Total Apurado - CBS", "Total do IBS/CBS",
          "Alíquota - CBS"})
        EXPECT_EQ(ValorDe(r, QString::fromUtf8(h)), "-") << h;
    // The grand total is the exception to the dash: with no IBS/CBS total it falls back to the net
    // value and prints it even at zero.
    n.Servico.Valores.ValorLiquidoNfse = Currency();
    r = Preparar(n);
    EXPECT_EQ(ValorDe(r, "Valor Líquido da NFS-e + IBS/CBS"), "R$ 0,00");

    // With IBS/CBS: codes, rates and totals.
    n.IBSCBS.valores.trib.gIBSCBS.CST = dfe::TCSTIBSCBS::cst000;
    n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
    n.IBSCBS.cIndOp = "100301";
    // Two branches of the document feed this band: the codes set above come from n.IBSCBS, while
    // place, rates and totals come from n.infNFSe.IBSCBS.
    auto& ib = n.infNFSe.IBSCBS;
    ib.cLocalidadeIncid = 3550308;
    ib.xLocalidadeIncid = "São Paulo";
    ib.UFLocalidadeIncid = "SP";
    ib.valores.uf.pIBSUF = C(0.1);
    ib.valores.mun.pIBSMun = C(0);
    ib.valores.fed.pRedAliqCBS = C(60);
    ib.valores.fed.pCBS = C(0.9);
    ib.totCIBS.gIBS.vIBSTot = C(1.23);
    ib.totCIBS.gCBS.vCBS = C(11.11);
    // The net value is still zero from the step above, so the 1.229,38 expected below must come
    // from this field and not from adding the taxes to the net value.
    ib.totCIBS.vTotNF = C(1229.38);
    r = Preparar(n);
    EXPECT_EQ(ValorDe(r, "CST / cClassTrib"), "000 / 000001");
    EXPECT_EQ(ValorDe(r,
                      "Indicador de Operação / Código IBGE Incidência / Município "
                      "Incidência / Sigla UF"),
              "100301 / 3550308 / São Paulo/SP");
    // Only the CBS reduction was set, yet the two IBS reductions print as 0,00% beside it: in a
    // filled group a zero rate keeps its place so that the order stays readable.
    EXPECT_EQ(ValorDe(r, "Red. Alíquota IBS / Red. Alíquota CBS"), "0,00% 0,00% 60,00%");
    EXPECT_EQ(ValorDe(r, "Alíq. - IBS UF / IBS Mun"), "0,10% 0,00%");
    EXPECT_EQ(ValorDe(r, "Alíquota - CBS"), "0,90%");
    // Sum of the IBS and CBS totals: 1,23 + 11,11 = 12,34.
    EXPECT_EQ(ValorDe(r, "Total do IBS/CBS"), "R$ 12,34");
    EXPECT_EQ(ValorDe(r, "Valor Líquido da NFS-e + IBS/CBS"), "R$ 1.229,38");
}

// Checks the complementary text twice, first as the string built by the static method and then as
// lines of the PDF, with the stub switched on.
TEST_F(LeiauteNacional, ComplementaryLinesApproximateTaxesAndTheStub) {
    TNFSe& n = Carregar();
    danfse.OutrasInformacaoesImp = "Da impressora";
    // The bar is the line-break text handed to the method below, so this field becomes two lines.
    n.OutrasInformacoes = "Linha A|Linha B";
    n.InformacoesComplementares = "Pedido 77";
    n.ConstrucaoCivil.CodigoObra = "OBRA1";
    n.Servico.Evento.idAtvEvt = "EVT9";
    auto& tot = n.Servico.Valores.totTrib;
    // With the federal amount at zero its percentage prints instead, 4,50 %. The municipal amount
    // is cleared as well, but no percentage is set for it here, so it prints as R$ 0,00.
    tot.vTotTribFed = Currency();
    tot.pTotTribFed = C(4.5);
    tot.vTotTribMun = Currency();
    danfse.ImprimeCanhoto = true;
    const QString memo =
        TfrlXDANFSeRLPadraoNacional::InformacoesComplementares(danfse, n, QStringLiteral("|"));
    // Comparing the whole string fixes the order of the sources: NBS, work, event, printer's text,
    // the document's two texts, then the taxes. The property registration label stays although its
    // value is empty.
    EXPECT_EQ(memo,
              "NBS: 115011000\n"
              "Cod. Obra: OBRA1\nInsc. Imob.: \n"
              "Cod. Evt.: EVT9\n"
              "Inf. Compl.: Da impressora\nLinha A\nLinha B\nPedido 77\n"
              "Totais Aproximados dos Tributos cfe. Lei n. 12.741/2012: Federais: 4,50 % "
              "Estaduais: R$ 0,00 Municipais: R$ 0,00");
    // The comma operator makes the print finish before ArquivoPDF is read. The text is kept
    // unnormalised because the next checks depend on its line breaks.
    const QString pdf = TextoPdf((danfse.ImprimirDANFSePDF(&n), danfse.ArquivoPDF));
    const QStringList linhas = pdf.split('\n');
    // Compares whole trimmed lines; a search inside the text would also accept Linha A and Linha B
    // left together on one line.
    const auto linha = [&](const QString& t) {
        for (const QString& l : linhas)
            if (l.trimmed() == t)
                return true;
        return false;
    };
    EXPECT_TRUE(linha("Linha A"));  // split at the line-break text
    EXPECT_TRUE(linha("Linha B"));
    const QString t = Normalizado(pdf);
    for (const char* e : {"N. NFS-e / Chave NFS-e", "Identificação e Assinatura do Recebedor",
                          "DATA", "_______ / _______ / __________"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e;
    EXPECT_TRUE(t.contains(n.CodigoVerificacao));
}

// Fixes which mark wins when several apply: substituted before cancelled, and cancelled before
// homologation.
TEST_F(LeiauteNacional, StatusMarks) {
    // One row of the table: a name for the failure message, a function that alters a fresh printer
    // and document, and the expected mark, empty when none is due.
    struct Caso {
        const char* nome;
        std::function<void(TFxNFSeXDANFSeClass&, TNFSe&)> preparar;
        const char* marca;
    };
    const Caso casos[] = {
        {"production", [](auto&, auto&) {}, ""},
        {"printer in homologation", [](auto& d, auto&) { d.Producao = TnfseSimNao::snNao; },
         "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"},
        {"document in homologation", [](auto&, auto& n) { n.Producao = TnfseSimNao::snNao; },
         "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"},
        {"printer cancelled", [](auto& d, auto&) { d.Cancelada = true; }, "NFS-e CANCELADA"},
        {"cancellation date", [](auto&, auto& n) { n.NfseCancelamento.DataHora = 46000; },
         "NFS-e CANCELADA"},
        {"cancelled status", [](auto&, auto& n) { n.SituacaoNfse = TStatusNFSe::snCancelado; },
         "NFS-e CANCELADA"},
        {"cancelled RPS",
         [](auto& d, auto& n) {
             // Homologation is set as well, so the case also proves that cancellation outranks it.
             d.Producao = TnfseSimNao::snNao;
             n.StatusRps = TStatusRPS::srCancelado;
         },
         "NFS-e CANCELADA"},
        {"substituted", [](auto&, auto& n) { n.subst.chSubstda = "CHAVE"; }, "NFS-e SUBSTITUÍDA"},
        {"cancelled and substituted",
         [](auto& d, auto& n) {
             // Both states hold at once, and the substitution has to be the one printed.
             d.Cancelada = true;
             n.subst.chSubstda = "CHAVE";
         },
         "NFS-e SUBSTITUÍDA"},
    };
    for (const Caso& caso : casos) {
        // New objects for each case keep the state of one row from leaking into the next.
        TFxNFSeXDANFSeRL d;
        TNFSe n;
        caso.preparar(d, n);
        EXPECT_EQ(TfrlXDANFSeRLPadraoNacional::Marca(d, n), QString::fromUtf8(caso.marca))
            << caso.nome;
    }

    // Printed through the list with the printer's environment left in production: a
    // homologation document still shows its mark.
    TNFSe& n = Carregar();
    n.Producao = TnfseSimNao::snNao;
    c.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    c.NotasFiscais().ImprimirPDF();
    // The printer still says production after the print, so the mark found below can only stem
    // from the document's own environment.
    EXPECT_EQ(danfse.Producao, TnfseSimNao::snSim);
    const QString t = Normalizado(TextoPdf(danfse.ArquivoPDF));
    EXPECT_TRUE(t.contains("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"));
    EXPECT_TRUE(t.contains("NFS-e emitida em Homologação"));
    EXPECT_TRUE(t.contains("Tipo Ambiente: Homologação"));
}

// Tries one character less and one more than 50, so that a check for a minimum or a maximum length
// alone would fail.
TEST_F(LeiauteNacional, KeysOtherThan50CharactersPrintTheVerificationCode) {
    TNFSe& n = Carregar();
    n.CodigoVerificacao = "VERIFICA";
    for (int tamanho : {49, 50, 51}) {
        n.ChaveAcesso = QString(tamanho, '7');
        const auto r = Preparar(n);
        EXPECT_EQ(ValorDe(r, "CHAVE DE ACESSO DA NFS-E"),
                  tamanho == 50 ? n.ChaveAcesso : QString("VERIFICA"))
            << tamanho;
    }
}

// Reads the printed code back with an image decoder, which proves that it can be scanned and not
// just that an element exists. The programs pdftoppm and zbarimg must be installed.
TEST_F(LeiauteNacional, TheQrCodeReadsAsTheLinkAndIsLeftOutWithoutOne) {
    TNFSe& n = Carregar();
    // Stops here on an empty link, since a failed reading would otherwise equal it and pass.
    ASSERT_FALSE(n.Link.isEmpty());
    EXPECT_TRUE(n.Link.startsWith("https://www.nfse.gov.br/ConsultaPublica/"));
    danfse.ImprimirDANFSePDF(&n);
    const QString base = dir.path() + "/qr";
    // Renders the first page alone at 300 dots per inch; -singlefile keeps the page number out of
    // the file name, so the image is exactly base plus .png.
    Rodar("pdftoppm",
          {"-r", "300", "-f", "1", "-l", "1", "-singlefile", "-png", danfse.ArquivoPDF, base});
    ASSERT_TRUE(QFile::exists(base + ".png"));
    // Switches every symbology off and then QR back on, so no other barcode can be read by
    // mistake; --raw leaves out the type prefix, and the trim below removes the line end.
    const QString lido =
        Rodar("zbarimg", {"-q", "--raw", "-Sdisable", "-Sqrcode.enable", base + ".png"});
    EXPECT_EQ(lido.trimmed(), n.Link);

    n.Link.clear();
    const auto r = Preparar(n);
    bool qr = false;
    // An item may have no element, so the pointer is tested before its name is read.
    for (const auto& e : r.Page(0).items)
        qr = qr || (e.element && e.element->name == "QRCode");
    EXPECT_FALSE(qr);
    const QString t = TextoRelatorio(r);
    // The explanatory text does not depend on the link and prints even when the code is left out.
    EXPECT_TRUE(t.contains("A autenticidade desta NFS-e pode ser verificada"));
    EXPECT_TRUE(t.contains("chave de acesso no portal nacional da NFS-e"));
}

// Moves the municipal fields away from the fixture's values to check the text printed for each
// code, then clears two sources to see the fallbacks.
TEST_F(LeiauteNacional, MunicipalCodesAndTheCountryOfTheService) {
    TNFSe& n = Carregar();
    n.Servico.CodigoPais = 0;
    n.Servico.CodigoTributacaoMunicipio = "001";
    n.infNFSe.xTribMun = "Texto municipal";
    auto& tm = n.Servico.Valores.tribMun;
    tm.tpRetISSQN = TtpRetISSQN::trRetidoPeloIntermediario;
    tm.tpSusp = TtpSusp::tsProcessoAdm;
    tm.nProcesso = "PROC-1";
    tm.tpImunidade = TtpImunidade::timLivros;
    tm.tribISSQN = TtribISSQN::tiImunidade;
    // A result country adds a third part to the place of incidence, giving São Paulo / SP / BR
    // where the plain fixture prints São Paulo / SP.
    tm.cPaisResult = 1058;
    tm.tpBM = TtpBM::tbReducaoBCvalor;
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retCooperativa;
    n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
    n.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
    n.tpEmit = TtpEmit::teIntermediario;
    auto& deducao = n.Servico.Valores.DocDeducao.New();
    deducao.vDeducaoReducao = C(12.5);
    // Deliberately differs from the deduction document above: 12,50 prints while the list has an
    // entry, and this 99,00 takes over once the list is cleared.
    n.Servico.Valores.ValorDeducoes = C(99);
    const auto r = Preparar(n);
    EXPECT_EQ(n.Servico.CodigoPais, 0);  // printed as Brazil, not written
    const std::pair<const char*, const char*> valores[] = {
        {"Código de Tributação Nacional / Municípal", "01.01.01/001"},
        {"Local da Prestação / Sigla UF / País", "São Paulo/SP / BR"},
        {"Retenção do ISSQN", "Retido Pelo Intermediário"},
        {"Suspensão da Exigibilidade do ISSQN", "Processo Administrativo"},
        {"Núm. do Processo Suspensão", "PROC-1"},
        {"Tipo de Imunidade do ISSQN", "Livros"},
        {"Tipo de Tributação do ISSQN", "Imunidade"},
        {"Município / Sigla UF / Pais de Incidência do ISSQN", "São Paulo / SP / BR"},
        {"Beneficio Municipal", "Redução da BC (em valor)"},
        {"Regime Especial de Tributação", "Cooperativa"},
        {"Simples Nacional na Data de Competência", "Optante - MicroEmpresa EPP"},
        {"Regime de Apuração Tributária pelo SN", "Federais pelo SN"},
        {"EMITENTE DA NFS-E", "Intermediário do Serviço"},
        {"Total Deduções/Reduções", "R$ 12,50"},
    };
    for (const auto& [titulo, valor] : valores)
        EXPECT_EQ(ValorDe(r, QString::fromUtf8(titulo)), QString::fromUtf8(valor)) << titulo;
    EXPECT_TRUE(TextoRelatorio(r).contains("Texto municipal"));
    // Without the name of the place the whole line becomes Nenhum, although the result country is
    // still set.
    n.infNFSe.xLocIncid.clear();
    n.Servico.Valores.DocDeducao.Clear();
    const auto r2 = Preparar(n);
    EXPECT_EQ(ValorDe(r2, "Município / Sigla UF / Pais de Incidência do ISSQN"), "Nenhum");
    EXPECT_EQ(ValorDe(r2, "Total Deduções/Reduções"), "R$ 99,00");
}

TEST_F(LeiauteNacional, LogoMarginsAndScaleOfThePrinter) {
    TNFSe& n = Carregar();
    QImage logo(40, 20, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before being saved.
    logo.fill(Qt::red);
    const QString arquivo = dir.path() + "/logo.png";
    ASSERT_TRUE(logo.save(arquivo));
    danfse.LogoNFSe = arquivo;
    // The two margins differ so that swapping them would be noticed.
    danfse.MargemEsquerda = 12;
    danfse.MargemSuperior = 9;
    auto r = Preparar(n);
    EXPECT_DOUBLE_EQ(r.Setup().marginLeft, 12);
    EXPECT_DOUBLE_EQ(r.Setup().marginTop, 9);
    EXPECT_EQ(form->RLNFSe.Title, "NFS-e: 1234");
    bool figura = false;
    // Leaves the QR code out by name, so that it cannot pass for the logo.
    for (const auto& item : r.Page(0).items)
        figura = figura ||
                 (item.element && item.element->kind == platform::report::ElementKind::Picture &&
                  item.element->name != "QRCode");
    EXPECT_TRUE(figura);
    EXPECT_EQ(form->Banda("rlbBanda03_Emitente")->height, dfe::Mm(110));

    danfse.AlterarEscalaPadrao = true;
    // The scale is NovaEscala over the layout's 96 units per inch: 48 / 96 = 0,5, which takes the
    // issuer's band from 110 to 55.
    danfse.NovaEscala = 48;  // half the layout's units per inch
    Preparar(n);
    EXPECT_DOUBLE_EQ(form->Banda("rlbBanda03_Emitente")->height, dfe::Mm(55));
}

}  // namespace
}  // namespace nfse::library::teste
