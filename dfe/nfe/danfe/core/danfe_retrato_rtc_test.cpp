#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/barcode.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

namespace rt = platform::report::testing;
using platform::report::PreparedItem;
using platform::report::PreparedReport;
using testing::Normalizado;
using testing::NotaRTC;

class DANFeRetratoRTC : public testing::DANFeTeste {
protected:
    void SetUp() override {
        DANFeTeste::SetUp();
        danfe_.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
        danfe_.SetTipoDANFE(TFxTipoImpressao::tiRetrato);
        danfe_.DataHoraImpressao = QDateTime(QDate(2026, 3, 3), QTime(9, 0, 0));
    }
};

TEST_F(DANFeRetratoRTC, AuthorisedNoteThroughTheComponent) {
    TNFe n = NotaRTC();
    danfe_.ExibeCampoDePagamento = TInformacoesDePagamento::eipQuadro;
    danfe_.ImprimirDANFEPDF(&n);
    const QString texto = Normalizado(rt::PdfText(danfe_.ArquivoPDF));
    for (const QString& p :
         QStringList{"RECEBEMOS DE",
                     "DANFE",
                     "DOCUMENTO AUXILIAR DA",
                     "NOTA FISCAL ELETRÔNICA",
                     "Nº 000.000.010",
                     "SÉRIE 001",
                     "FOLHA 1/",
                     "CHAVE DE ACESSO",
                     "3526 0312 3456 7800 0190 5500 1000 0000 1011 2345 6780",
                     "Consulta de autenticidade no portal nacional da NF-e",
                     "www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora",
                     "NATUREZA DA OPERAÇÃO",
                     "PROTOCOLO DE AUTORIZAÇÃO DE USO",
                     "135260000000123 - 02/03/2026 12:30:00",
                     "CÓDIGO DO REGIME TRIBUTÁRIO",
                     "3 - REGIME NORMAL",
                     "TIPO DE REGIME DE APURAÇÃO DO IBS E DA CBS",
                     "DESTINATÁRIO / REMETENTE",
                     "INFORMAÇÕES DO LOCAL DE RETIRADA",
                     "INFORMAÇÕES DO LOCAL DE ENTREGA",
                     "TOTAL DOS PRODUTOS E TOTAL DA NOTA",
                     "TOTAL DO ICMS / IPI",
                     "VALOR DO FCP",
                     "VALOR DO DIFAL NA UF DE DESTINO",
                     "TOTAL DO IBS / CBS / IS",
                     "VALOR DO IBS MONOFÁSICO",
                     "DADOS DOS PRODUTOS / SERVIÇOS",
                     "BASES DE CÁLCULO",
                     "ALÍQUOTAS",
                     "VALOR DOS TRIBUTOS",
                     "[cClassTrib 000001]",
                     "DADOS ADICIONAIS",
                     "RESERVADO AO FISCO",
                     "QR CODE",
                     "PAGAMENTO"}) {
        EXPECT_TRUE(texto.contains(Normalizado(p))) << qPrintable(p);
    }
    EXPECT_FALSE(texto.contains("BC DO ICMS MONOFÁSICO"));
    // The QR symbol is the engine's encoding of the note's text with a one-module quiet zone.
    TfrlDANFeRLRetratoRTC form;
    const PreparedReport r = Preparar(n, form);
    const auto simbolo =
        platform::report::EncodeBarcode(platform::report::BarcodeType::QrCode, n.infNFeSupl.qrCode);
    const QImage& qr = form.Decidido().qr;
    ASSERT_EQ(qr.width(), simbolo.Width() + 2);
    for (int y = 0; y < qr.height(); ++y) {
        for (int x = 0; x < qr.width(); ++x) {
            const bool escuro =
                x > 0 && y > 0 && x <= simbolo.Width() &&
                y <= static_cast<int>(simbolo.rows.size()) &&
                simbolo.rows[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
            ASSERT_EQ(qGray(qr.pixel(x, y)) < 128, escuro) << x << "," << y;
        }
    }
    EXPECT_EQ(Itens(r, 0, "qrCode").size(), 1u);
    // The key barcode: 386 x 30 at 3 in the key box, the 44 digits in code set C.
    const auto cb = Itens(r, 0, "codigoBarras");
    ASSERT_EQ(cb.size(), 1u);
    EXPECT_NEAR(cb.front()->rect.width(), Mm(386), 1e-6);
    EXPECT_NEAR(cb.front()->rect.height(), Mm(30), 1e-6);
    const auto valores = platform::report::Code128Values(r.ItemText(*cb.front()));
    ASSERT_EQ(valores.size(), 24u);
    EXPECT_EQ(valores.front(), 105);
    // Without QR code: no QR box.
    n.infNFeSupl.qrCode.clear();
    TfrlDANFeRLRetratoRTC sem;
    const PreparedReport r2 = Preparar(n, sem);
    EXPECT_TRUE(Itens(r2, 0, "qrCode").empty());
    EXPECT_FALSE(r2.Find("QR CODE").Found());
}

TEST_F(DANFeRetratoRTC, StatusOfEachSituation) {
    struct Caso {
        const char* nome;
        std::function<void(TNFe&, TFxNFeDANFeRL&)> ajustar;
        QString status, titulo, contingencia, homologacao;
    };
    const std::vector<Caso> casos = {
        {"cancelled", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "101"; }, "NF-e CANCELADA",
         "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO", "", ""},
        {"denied", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "110"; }, "NF-e DENEGADA",
         "PROTOCOLO DE DENEGAÇÃO DE USO", "", ""},
        {"not sent", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "0"; },
         "NF-E NÃO ENVIADA PARA SEFAZ", "PROTOCOLO DE AUTORIZAÇÃO DE USO", "",
         "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL"},
        {"EPEC without protocol",
         [](TNFe& n, TFxNFeDANFeRL& d) {
             n.Ide.tpEmis = TFxTipoEmissao::teDPEC;
             n.procNFe.nProt.clear();
             d.Protocolo = "EPEC-1";
         },
         "", "NÚMERO DE REGISTRO DO EPEC",
         "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do "
         "Brasil",
         ""},
        {"FS-DA", [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpEmis = TFxTipoEmissao::teFSDA; }, "",
         "DADOS DA NF-E", "DANFE em Contingência - Impresso em decorrência de problemas técnicos",
         ""},
        {"homologation",
         [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao; }, "",
         "PROTOCOLO DE AUTORIZAÇÃO DE USO", "", "AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"},
    };
    for (const Caso& c : casos) {
        TNFe n = NotaRTC();
        danfe_.Protocolo.clear();
        if (c.ajustar)
            c.ajustar(n, danfe_);
        nfe_.NotasFiscais().Clear();
        nfe_.NotasFiscais().Add().NFe() = n;
        TfrlDANFeRLRetratoRTC form;
        const PreparedReport r = Preparar(n, form);
        const auto& dec = form.Decidido();
        EXPECT_EQ(dec.textoStatus.toStdString(), c.status.toStdString()) << c.nome;
        EXPECT_EQ(dec.tituloProtocolo.toStdString(), c.titulo.toStdString()) << c.nome;
        EXPECT_EQ(dec.contingencia.toStdString(), c.contingencia.toStdString()) << c.nome;
        EXPECT_EQ(dec.homologacao.toStdString(), c.homologacao.toStdString()) << c.nome;
        EXPECT_EQ(!Itens(r, 0, "faixa").empty(),
                  c.status == "NF-e CANCELADA" || c.status == "NF-e DENEGADA")
            << c.nome;
        // The barcode prints whatever the status.
        EXPECT_EQ(Itens(r, 0, "codigoBarras").size(), 1u) << c.nome;
    }
    danfe_.Protocolo.clear();
}

TEST_F(DANFeRetratoRTC, InstalmentsItemTablesAndContinuation) {
    // Seven instalments with an invoice: 38 + 3 rows of 23 + 1 = 108; without invoice the rows
    // start at 15.
    for (bool fatura : {true, false}) {
        TNFe n = NotaRTC();
        n.Cobr.Fat.nFat = fatura ? "FAT-1" : "";
        n.Cobr.Dup.Clear();
        for (int i = 1; i <= 7; ++i) {
            auto& dup = n.Cobr.Dup.Add();
            dup.nDup = QString("%1").arg(i, 3, 10, QChar('0'));
            dup.dVenc = 46100 + i;
            dup.vDup = Currency::FromInt(10);
        }
        TfrlDANFeRLRetratoRTC form;
        const PreparedReport r = Preparar(n, form);
        EXPECT_DOUBLE_EQ(form.Decidido().bandaFatura, fatura ? 108 : 15 + 69 + 1);
        EXPECT_EQ(Itens(r, 0, "duplicata").size(), 7u);
    }
    // The rate rows with dots to the column end; each unit in brackets under the quantities.
    TNFe n = NotaRTC();
    auto& p = n.Det.Items(0).Prod;
    p.uTrib = "KG";
    p.qTrib = Currency::FromInt(5);
    danfe_.ImprimeValor = TImprimirUnidQtdeValor::iuComercialETributavel;
    n.Det.Items(0).infAdProd = "- LOTE 7";
    danfe_.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
    const auto modelo = n.Det.Items(0);
    for (int i = 0; i < 60; ++i) {
        n.Det.Add() = modelo;
    }
    const QString palavras = testing::Palavras(2500);
    n.InfAdic.infCpl = palavras.trimmed();
    TfrlDANFeRLRetratoRTC form;
    const PreparedReport r = Preparar(n, form);
    const QString ar00 = r.ItemText(*Itens(r, 0, "AR00").front());
    EXPECT_TRUE(ar00.startsWith("ICMS...")) << qPrintable(ar00);
    EXPECT_EQ(r.ItemText(*Itens(r, 0, "AV00").front()), "18,00%");
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR01").front()).startsWith("CBS..."));
    EXPECT_EQ(r.ItemText(*Itens(r, 0, "AV01").front()), "0,90%");
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR10").front()).startsWith("IBS UF"));
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR11").front()).startsWith("IPI"));
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR20").front()).startsWith("IBS MUN"));
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR21").front()).startsWith("IS"));
    // The dots stop before the value: label and value fit the column.
    const auto* lab = Itens(r, 0, "AR00").front();
    const double wl = platform::report::MeasureTextWidth(lab->element->style, ar00);
    const double wv = platform::report::MeasureTextWidth(lab->element->style, "18,00%");
    EXPECT_LE(wl + wv, Mm(56) + 1e-6);
    EXPECT_GT(wl + wv + platform::report::MeasureTextWidth(lab->element->style, ".."),
              Mm(56) - Mm(4));
    const QString qt = r.ItemText(*Itens(r, 0, "QT").front());
    EXPECT_TRUE(qt.contains("[UN]") && qt.contains("[KG]")) << qPrintable(qt);
    const QString desc = r.ItemText(*Itens(r, 0, "XPROD").front());
    EXPECT_TRUE(desc.contains("\r\nLOTE 7")) << qPrintable(desc);
    EXPECT_FALSE(desc.contains("- LOTE 7"));
    EXPECT_GE(Itens(r, 0, "bordaItem").front()->rect.height(), Mm(38) - 1e-6);
    // Page 2 heading; additional data on page 1 only; the continuation on a later page.
    ASSERT_GE(r.PageCount(), 2);
    EXPECT_TRUE(r.PageText(1).contains(" CONTINUAÇÃO DOS DADOS DOS PRODUTOS / SERVIÇOS"));
    EXPECT_FALSE(r.PageText(1).contains("RESERVADO AO FISCO"));
    EXPECT_FALSE(r.PageText(1).contains("RECEBEMOS DE"));
    ASSERT_FALSE(form.Decidido().continuacao.isEmpty());
    EXPECT_TRUE(
        r.PageText(r.PageCount() - 1).contains("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
    // A text without any blank continues whole.
    TNFe s = NotaRTC();
    s.InfAdic.infCpl = QString(3000, 'X');
    TfrlDANFeRLRetratoRTC f2;
    Preparar(s, f2);
    EXPECT_FALSE(f2.Decidido().dadosPrimeiraPagina.contains('X'));
    EXPECT_TRUE(f2.Decidido().continuacao.endsWith(QString(3000, 'X')));
    // Grown first with ExpandirDadosAdicionaisAuto: more text on page 1.
    danfe_.ExpandirDadosAdicionaisAuto = true;
    TNFe e = NotaRTC();
    e.InfAdic.infCpl = palavras.trimmed();
    TfrlDANFeRLRetratoRTC f3;
    Preparar(e, f3);
    EXPECT_GT(f3.Decidido().dadosPrimeiraPagina.size(), form.Decidido().dadosPrimeiraPagina.size());
    danfe_.ExpandirDadosAdicionaisAuto = false;
    danfe_.ImprimeValor = TImprimirUnidQtdeValor::iuComercial;
    danfe_.ExibeInforAdicProduto = TinfAdcProd::infDescricao;
}

TEST_F(DANFeRetratoRTC, StubAtTheFootWithPrRodape) {
    danfe_.PosCanhoto = TPosRecibo::prRodape;
    TNFe n = NotaRTC();
    TfrlDANFeRLRetratoRTC form;
    const PreparedReport r = Preparar(n, form);
    const auto m = Itens(r, 0, "canhotoMoldura");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_GT(m.front()->rect.top(), Mm(900));
    danfe_.PosCanhoto = TPosRecibo::prCabecalho;
}

}  // namespace
}  // namespace dfe::nfe
