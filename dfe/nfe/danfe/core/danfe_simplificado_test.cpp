/*
 * Checks the roll layouts at two levels: the PDF written by the component, read back as text, and
 * the prepared report with the decisions its form keeps. A test takes the authorised sample note,
 * alters fields or print settings, prepares a form and then reads Decidido() or the report items
 * by name, so preparing has to come first. The settings live in danfe_, which the cases of one
 * test share, hence flags such as Cancelada and Etiqueta are put back before the next use. Some
 * helpers of simplificado are also called directly, with no report.
 */
#include "dfe/nfe/danfe/core/danfe_simplificado.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/danfe_etiqueta.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

namespace rt = platform::report::testing;
using platform::report::PreparedItem;
using platform::report::PreparedReport;
using testing::Normalizado;
using testing::NotaAutorizada;

class DANFeRolo : public testing::DANFeTeste {};

TEST_F(DANFeRolo, SimplifiedThroughTheComponentOnOneGrowingPage) {
    TNFe n = NotaAutorizada();
    // Eighty items make the content long; finding "PRODUTO 80" in the PDF text below shows that
    // the list is printed to its last item.
    testing::ItensNumerados(n, 80);
    n.Cobr.Dup.Clear();
    for (int i = 1; i <= 20; ++i) {
        auto& dup = n.Cobr.Dup.Add();
        // Zero-padded to two digits, D01 to D20, each due one day after the previous.
        dup.nDup = QString("D%1").arg(i, 2, 10, QChar('0'));
        dup.dVenc = 46100 + i;
        dup.vDup = Currency::FromInt(10);
    }
    danfe_.SetTipoDANFE(TFxTipoImpressao::tiSimplificado);
    danfe_.ImprimirDANFEPDF(&n);
    // The PDF text and each expected text go through the same Normalizado, so both sides of the
    // comparison have the same form.
    const QString texto = Normalizado(rt::PdfText(danfe_.ArquivoPDF));
    for (const QString& p : QStringList{
             "DANFE Simplificado da NF-e", "CHAVE DE ACESSO",
             "3526 0312 3456 7800 0190 5500 1000 0000 1011 2345 6780", "Protocolo de Autorização",
             "135260000000123 02/03/2026 12:30:00", "EMISSÃO NORMAL", "0 - ENTRADA / 1 - SAÍDA",
             "Número: 000.000.010 - Série: 001", "DESTINATÁRIO", "Descrição do Produto",
             "V.Unit. (R$)", "PRODUTO 80", "Qtde Total de Itens", "DUPLICATAS",
             "Valor aprox. dos tributos:", "(Fonte: IBPT)", "Informações Adicionais:"}) {
        EXPECT_TRUE(texto.contains(Normalizado(p))) << qPrintable(p);
    }
    // The same note again, now straight through the form, because page size, item names and
    // decisions can't be read from the PDF text.
    TfrlDANFeRLSimplificado form;
    const PreparedReport r = Preparar(n, form);
    // One page 90 mm wide, taller than the designed 500 mm when the content needs it.
    ASSERT_EQ(r.PageCount(), 1);
    EXPECT_DOUBLE_EQ(r.Setup().width, 90);
    EXPECT_GT(r.PageHeight(0), 100);
    EXPECT_EQ(form.Decidido().titulo, "NF-e: 000.000.010");
    // Twenty duplicates print fifteen; one barcode for an all-digit key.
    EXPECT_EQ(form.Decidido().duplicatas, 15);
    // Counts the items really placed, so the decision above and the printed result have to agree
    // on fifteen.
    EXPECT_EQ(Itens(r, "duplicata").size(), 15u);
    EXPECT_EQ(Itens(r, "codigoBarras").size(), 1u);
}

TEST_F(DANFeRolo, StatusLineProtocolAndBarcodes) {
    // One situation: ajustar alters the note or the component, nome labels a failure, and the rest
    // are the expected texts, compared letter by letter, accents and final colon included.
    struct Caso {
        const char* nome;
        std::function<void(TNFe&, TFxNFeDANFeRL&)> ajustar;
        QString status, tipo, descricao;
    };
    // The cancelled cases differ in their source. The component's Cancelada changes the status but
    // leaves the authorisation description, since DescricaoProtocolo receives only the note; cStat
    // 151 changes both.
    const std::vector<Caso> casos = {
        {"authorised", {}, "", "EMISSÃO NORMAL", "Protocolo de Autorização"},
        {"homologation",
         [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao; },
         "HOMOLOGAÇÂO - SEM VALOR FISCAL", "EMISSÃO NORMAL", "Protocolo de Autorização"},
        {"cancelled by the component", [](TNFe&, TFxNFeDANFeRL& d) { d.Cancelada = true; },
         "NF-e CANCELADA", "EMISSÃO NORMAL", "Protocolo de Autorização"},
        {"cancelled", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "151"; }, "NF-e CANCELADA",
         "EMISSÃO NORMAL", "Protocolo de Homologação de Cancelamento"},
        {"denied in homologation",
         [](TNFe& n, TFxNFeDANFeRL&) {
             // Both conditions hold at once and the denial text is expected, which fixes the order
             // of the rules: denial comes before homologation.
             n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao;
             n.procNFe.cStat = "110";
         },
         "NF-e DENEGADA", "EMISSÃO NORMAL", "Protocolo de Denegação de Uso"},
        {"rejected", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "204"; },
         "Autorizado o uso da NF-e", "EMISSÃO NORMAL", "Protocolo de Autorização:"},
        {"FS-DA", [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpEmis = TFxTipoEmissao::teFSDA; },
         "DANFE em Contingencia - impresso em decorrencia de problemas tecnicos",
         "CONTINGENCIA FS-DA", "Protocolo de Autorização:"},
    };
    for (const Caso& c : casos) {
        TNFe n = NotaAutorizada();
        // Cleared for each case because danfe_ outlives the loop body; otherwise the case that
        // sets Cancelada would turn the later ones into "NF-e CANCELADA".
        danfe_.Cancelada = false;
        // The authorised case has an empty function, and calling an empty std::function throws.
        if (c.ajustar)
            c.ajustar(n, danfe_);
        // Selects the form class only; danfe_.Etiqueta isn't touched here, so the simplified form
        // is checked in its full mode.
        for (bool etiqueta : {false, true}) {
            EXPECT_EQ(simplificado::LinhaStatus(danfe_, n).toStdString(), c.status.toStdString())
                << c.nome;
            if (etiqueta) {
                TfrlDANFeRLEtiqueta f;
                const PreparedReport r = Preparar(n, f);
                EXPECT_EQ(f.Decidido().status.toStdString(), c.status.toStdString()) << c.nome;
                // For the label form the emission type is looked up as printed text, while the
                // simplified form is checked through its decisions.
                EXPECT_EQ(r.Find(c.tipo).Found(), true) << c.nome;
            } else {
                TfrlDANFeRLSimplificado f;
                // The report itself isn't needed; the call is there because it fills Decidido().
                Preparar(n, f);
                EXPECT_EQ(f.Decidido().status.toStdString(), c.status.toStdString()) << c.nome;
                EXPECT_EQ(f.Decidido().tipoEmissao.toStdString(), c.tipo.toStdString()) << c.nome;
                EXPECT_EQ(f.Decidido().descricaoProtocolo.toStdString(), c.descricao.toStdString())
                    << c.nome;
            }
        }
    }
    danfe_.Cancelada = false;
    // A key with a letter (alphanumeric CNPJ): two barcodes of 22 characters.
    const QString chave = "352603AB345678000190550010000000101123456780";
    // The key has 44 characters and its letters fall in the first half, "352603AB34567800019055".
    // The second half is all digits, yet the key is still split: the test is on the whole key.
    EXPECT_EQ(simplificado::BarrasChave(chave), (QStringList{chave.left(22), chave.mid(22)}));
    TNFe n = NotaAutorizada();
    // The ID carries the "NFe" prefix, which must not reach the barcodes: the texts expected below
    // are the halves of the bare key.
    n.infNFe.ID = "NFe" + chave;
    TfrlDANFeRLSimplificado f;
    const PreparedReport r = Preparar(n, f);
    const auto barras = Itens(r, "codigoBarras");
    ASSERT_EQ(barras.size(), 2u);
    EXPECT_EQ(r.ItemText(*barras[0]), chave.left(22));
    EXPECT_EQ(r.ItemText(*barras[1]), chave.mid(22));
    // The protocol description 4 below the last barcode.
    TfrlDANFeRLEtiqueta e;
    // The label form has to split such a key in two as well.
    const PreparedReport re = Preparar(n, e);
    EXPECT_EQ(Itens(re, "codigoBarras").size(), 2u);
    // Addresses: number "0" left out, complement and district when filled.
    EXPECT_EQ(simplificado::LinhaEndereco("RUA A", "0", "", "CENTRO", "SAO PAULO", "SP"),
              "RUA A, CENTRO, SAO PAULO/ SP");
    // An empty district leaves no stray comma between complement and city.
    EXPECT_EQ(simplificado::LinhaEndereco("RUA A", "10", "FUNDOS", "", "SAO PAULO", "SP"),
              "RUA A, 10, FUNDOS, SAO PAULO/ SP");
}

TEST_F(DANFeRolo, LabelModeAndOlderInvoices) {
    TNFe n = NotaAutorizada();
    // The note gets a duplicate and an invoice number, so their absence below comes from label
    // mode and not from missing data.
    n.Cobr.Dup.Add().nDup = "001";
    n.Cobr.Fat.nFat = "F1";
    danfe_.Etiqueta = true;
    TfrlDANFeRLSimplificado f;
    const PreparedReport r = Preparar(n, f);
    // Label mode of the simplified form has its own heading, distinct from the "DANFE Etiqueta" of
    // TfrlDANFeRLEtiqueta.
    EXPECT_EQ(f.Decidido().cabecalho, "DANFE Simplificado - Etiqueta");
    EXPECT_FALSE(f.Decidido().itens);
    EXPECT_FALSE(f.Decidido().fatura);
    EXPECT_FALSE(f.Decidido().tributos);
    EXPECT_EQ(f.Decidido().duplicatas, 0);
    EXPECT_FALSE(r.Find("Descrição do Produto").Found());
    EXPECT_FALSE(r.Find("Qtde Total de Itens").Found());
    EXPECT_TRUE(r.Find("VALOR TOTAL DA NOTA FISCAL:").Found());
    // The second half needs the full layout, where the invoice can show.
    danfe_.Etiqueta = false;
    // A 3.10 note paid at sight without an invoice number: blank number and value cells.
    TNFe v = NotaAutorizada();
    // Below version 4 the payment text follows indPag. As in LerFaturaDANFE, a note paid at sight
    // keeps its invoice visible even with nFat empty.
    v.infNFe.Versao = 3.10;
    v.Ide.indPag = TIndicadorPagamento::ipVista;
    v.Cobr.Fat.nFat.clear();
    TfrlDANFeRLSimplificado g;
    const PreparedReport rv = Preparar(v, g);
    EXPECT_TRUE(g.Decidido().fatura);
    EXPECT_EQ(g.Decidido().pagamento, "PAGAMENTO A VISTA");
    for (int i = 1; i < 5; ++i) {
        // The cells fatura1 to fatura4 must still exist, once each, with empty text; leaving them
        // out would fail the size check.
        const auto cel = Itens(rv, QString("fatura%1").arg(i));
        ASSERT_EQ(cel.size(), 1u);
        EXPECT_TRUE(rv.ItemText(*cel.front()).isEmpty()) << i;
    }
    // The line breaks around the word match it only as a whole line, so a longer text containing
    // it doesn't count.
    EXPECT_FALSE(rv.PageText(0).contains("\nNÚMERO\n"));
    EXPECT_TRUE(rv.PageText(0).contains("\nPAGAMENTO\n"));
}

TEST_F(DANFeRolo, LabelLayoutLogoAndTexts) {
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString arquivo = dir_.filePath("logo.png");
    // Asserted, because with no file on disk the logo checks below would be testing something
    // else.
    ASSERT_TRUE(img.save(arquivo));
    TNFe n = NotaAutorizada();
    // The semicolon is the line-break character that must come out unchanged in the label's
    // information item.
    n.InfAdic.infCpl = "LINHA 1;LINHA 2";
    danfe_.Etiqueta = true;
    // With the default logo size no logo shows, the band keeping its height; without a logo
    // at all the issuer band is 80 high (or what its texts need).
    danfe_.Logo = arquivo;
    TfrlDANFeRLEtiqueta com;
    const PreparedReport r = Preparar(n, com);
    // The decision says that a logo is configured, not that one is printed: it is true here
    // although no "logo" item exists.
    EXPECT_TRUE(com.Decidido().logo);
    EXPECT_TRUE(Itens(r, "logo").empty());
    EXPECT_EQ(com.Decidido().cabecalho, "DANFE Etiqueta");
    EXPECT_EQ(com.Decidido().titulo, "NF-e: 000.000.010");
    danfe_.Logo.clear();
    TfrlDANFeRLEtiqueta sem;
    const PreparedReport r2 = Preparar(n, sem);
    EXPECT_FALSE(sem.Decidido().logo);
    // Both reports come from the same note, so the difference in height is due to the logo setting
    // alone.
    EXPECT_LT(sem.Decidido().alturaEmitente, com.Decidido().alturaEmitente);
    // The complementary information as stored, line-break character included.
    const auto inf = Itens(r2, "informacoes");
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_TRUE(r2.ItemText(*inf.front()).contains("LINHA 1;LINHA 2"));
    // At least the designed 160 mm, 110 mm wide.
    EXPECT_DOUBLE_EQ(r2.Setup().width, 110);
    EXPECT_GE(r2.PageHeight(0), 160);
    // Through the component: label mode with a portrait print.
    danfe_.SetTipoDANFE(TFxTipoImpressao::tiRetrato);
    danfe_.ImprimirDANFEPDF(&n);
    const QString texto = Normalizado(rt::PdfText(danfe_.ArquivoPDF));
    EXPECT_TRUE(texto.contains("DANFE Etiqueta"));
    EXPECT_TRUE(texto.contains("Chave de Acesso para Consulta"));
    EXPECT_TRUE(texto.contains("Destinatário"));
    EXPECT_TRUE(texto.contains("Dados Adicionais"));
    danfe_.Etiqueta = false;
}

}  // namespace
}  // namespace dfe::nfe
