// The DAMDFE base and its links with the MDF-e component, printing through a recording print
// component, and mail of a manifest and of an event request against the SMTP test sink (the
// attachments named by key or event Id, the PDF removed unless kept, also when sending fails).

#include "transport/mdfe/library/core/damdfe_class.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <functional>
#include <memory>

#include "dfe/util/core/dfe_util.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/testing/mdfe_componente_teste.h"
#include "transport/testing/correio_impressao_teste.h"
#include "transport/testing/impressao_vinculo_teste.h"

namespace transport::mdfe {
namespace {

// Records every print and writes the PDF files where the real component would.
class DAMDFEGravador : public ::transport::teste::GravadorImpressao<TFxMDFeDAMDFeClass> {
public:
    DAMDFEGravador() : GravadorImpressao("(mdfe)") {}

    void ImprimirDAMDFe(TMDFe* m) override { Registrar("ImprimirDAMDFe", m); }
    void ImprimirDAMDFePDF(TMDFe* m) override {
        Registrar("ImprimirDAMDFePDF", m);
        const QString chave = m ? dfe::util::ExtrairChaveDoId(m->infMDFe().Id) : "lista";
        Escrever(PathPDF() + "/" + chave + "-mdfe.pdf");
    }
    void ImprimirDAMDFePDF(QIODevice& stream, TMDFe* m) override {
        Registrar("ImprimirDAMDFePDF(stream)", m);
        stream.write("%PDF-1.4\n");
    }
    void ImprimirEVENTO(TMDFe* m) override { Registrar("ImprimirEVENTO", m); }
    void ImprimirEVENTOPDF(TMDFe* m) override {
        Registrar("ImprimirEVENTOPDF", m);
        Escrever(PathPDF() + "/evento.pdf");
    }
};

TEST(DAMDFE, LinksBothWaysWithoutOwnershipAndClearsWhenEitherGoes) {
    ::transport::teste::ConferirVinculoImpressao<TFxMDFe, TFxMDFeDAMDFeClass>(
        &TFxMDFe::SetDAMDFE, &TFxMDFe::DAMDFE, &TFxMDFeDAMDFeClass::SetFxMDFe,
        &TFxMDFeDAMDFeClass::FxMDFe, "DAMDFe deve ser do tipo TFxMDFe");
}

TEST(DAMDFE, BaseOperationsRaiseTheirNamesAndDefaults) {
    TFxMDFeDAMDFeClass d;
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    const std::vector<std::pair<std::function<void()>, const char*>> casos = {
        {[&] { d.ImprimirDAMDFe(); }, "ImprimirDAMDFe"},
        {[&] { d.ImprimirDAMDFePDF(); }, "ImprimirDAMDFePDF"},
        {[&] { d.ImprimirDAMDFePDF(b); }, "ImprimirDAMDFePDF"},
        {[&] { d.ImprimirEVENTO(); }, "ImprimirEVENTO"},
        {[&] { d.ImprimirEVENTOPDF(); }, "ImprimirEVENTOPDF"},
        {[&] { d.ImprimirEVENTOPDF(b); }, "ImprimirEVENTOPDF"},
    };
    ::transport::teste::ConferirOperacoesRecusadas(casos);
    EXPECT_EQ(d.TipoDAMDFe, dfe::TFxTipoImpressao::tiSemGeracao);
    EXPECT_TRUE(d.TemDadoExtra(TDadosExtrasMDFe::deValorTotal));
    EXPECT_TRUE(d.TemDadoExtra(TDadosExtrasMDFe::deRelacaoDFe));
    EXPECT_FALSE(d.Cancelada || d.Encerrado || d.ExibirMunicipioDescarregamento);
}

class ImpressaoMDFe : public teste::ComponenteMDFe {
protected:
    void SetUp() override {
        ComponenteMDFe::SetUp();
        damdfe_.SetPathPDF(dir_.path());
    }
    TManifesto& Gerado() {
        TManifesto& item = Novo();
        item.GerarXML();
        return item;
    }
    DAMDFEGravador damdfe_;
};

TEST_F(ImpressaoMDFe, PrintsGoThroughTheLinkedDAMDFE) {
    TManifesto& item = Gerado();
    const auto semDAMDFE = ::transport::teste::MensagemDe<EFxMDFeException>;
    const QString msg = "Componente DAMDFE não associado.";
    QBuffer pdf;
    pdf.open(QIODevice::ReadWrite);
    EXPECT_EQ(semDAMDFE([&] { item.Imprimir(); }), msg);
    EXPECT_EQ(semDAMDFE([&] { item.ImprimirPDF(pdf); }), msg);
    EXPECT_EQ(semDAMDFE([&] { mdfe_.Manifestos().ImprimirPDF(); }), msg);
    EXPECT_EQ(semDAMDFE([&] { mdfe_.ImprimirEvento(); }), msg);
    EXPECT_EQ(semDAMDFE([&] { mdfe_.ImprimirEventoPDF(); }), msg);

    mdfe_.SetDAMDFE(&damdfe_);
    item.Imprimir();
    item.ImprimirPDF();
    pdf.write("antigo e longo");
    EXPECT_TRUE(item.ImprimirPDF(pdf));
    EXPECT_EQ(pdf.data(), "%PDF-1.4\n");
    mdfe_.Manifestos().Imprimir();
    mdfe_.Manifestos().ImprimirPDF();
    EXPECT_TRUE(mdfe_.Manifestos().ImprimirPDF(pdf));
    mdfe_.ImprimirEvento();
    mdfe_.ImprimirEventoPDF();
    EXPECT_EQ(damdfe_.Chamadas,
              (QStringList{"ImprimirDAMDFe(mdfe)", "ImprimirDAMDFePDF(mdfe)",
                           "ImprimirDAMDFePDF(stream)(mdfe)", "ImprimirDAMDFe(lista)",
                           "ImprimirDAMDFePDF(lista)", "ImprimirDAMDFePDF(stream)(lista)",
                           "ImprimirEVENTO(lista)", "ImprimirEVENTOPDF(lista)"}));
    mdfe_.SetDAMDFE(nullptr);
}

TEST_F(ImpressaoMDFe, PdfFolderFollowsTheFirstManifest) {
    EXPECT_EQ(damdfe_.GetSeparadorPathPDF("/base"), "/base");
    mdfe_.SetDAMDFE(&damdfe_);
    EXPECT_EQ(damdfe_.GetSeparadorPathPDF("/base"), "/base");
    Gerado();
    auto& arq = mdfe_.Configuracoes().Arquivos();
    arq.EmissaoPathMDFe = true;
    arq.AdicionarLiteral = true;
    arq.SetSepararPorMes(true);
    const QString pasta = damdfe_.GetSeparadorPathPDF(dir_.path());
    EXPECT_TRUE(pasta.contains(QDate::currentDate().toString("yyyyMM"))) << pasta.toStdString();
    EXPECT_TRUE(pasta.contains("MDFe")) << pasta.toStdString();
    mdfe_.SetDAMDFE(nullptr);
}

TEST_F(ImpressaoMDFe, MailCarriesTheXmlUnderItsKeyAndThePdf) {
    TManifesto& item = Gerado();
    try {
        item.EnviarEmail("cliente@example.com", "MDF-e");
        ADD_FAILURE();
    } catch (const EFxMDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Componente DIZeVavi não associado");
    }
    ::transport::teste::CorreioTransporteTeste correio("mdfe@transportadora.com.br");
    const platform::net::testing::SmtpSink& sink = correio.sink();
    mdfe_.MAIL = &correio.mail();
    mdfe_.SetDAMDFE(&damdfe_);
    std::vector<TStatusFxMDFe> status;
    mdfe_.OnStatusChange = [&](TFxMDFe& c) { status.push_back(c.Status()); };

    const QString pdf = dir_.path() + "/" + item.NumID() + "-mdfe.pdf";
    item.EnviarEmail("cliente@example.com", "MDF-e", {"Segue o manifesto."}, true, {}, {}, {},
                     false);
    ASSERT_EQ(sink.sessions().size(), 1);
    const QByteArray dados = sink.sessions().at(0).data;
    EXPECT_TRUE(dados.contains(item.NumID().toLatin1() + "-mdfe.xml"));
    EXPECT_TRUE(dados.contains(item.NumID().toLatin1() + "-mdfe.pdf"));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(status,
              (std::vector<TStatusFxMDFe>{TStatusFxMDFe::stMDFeEmail, TStatusFxMDFe::stMDFeIdle}));

    item.EnviarEmail("cliente@example.com", "MDF-e", {}, true, {}, {}, {}, true);
    EXPECT_TRUE(QFile::exists(pdf));
    QFile::remove(pdf);
    // Without the PDF asked, none is printed or attached.
    damdfe_.Chamadas.clear();
    item.EnviarEmail("cliente@example.com", "MDF-e", {}, false);
    EXPECT_TRUE(damdfe_.Chamadas.isEmpty());
    ASSERT_EQ(sink.sessions().size(), 3);
    EXPECT_FALSE(sink.sessions().at(2).data.contains("-mdfe.pdf"));

    // The event request under its Id, with the events' PDF.
    TInfEvento& ev = mdfe_.EventoMDFe().Evento.New().InfEvento;
    ev.chMDFe = item.NumID();
    ev.CNPJCPF = "11222333000181";
    ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
    ev.nSeqEvento = 1;
    ev.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    ev.dhEvento = teste::Momento(2026, 3, 2, 11, 0, 0);
    ev.detEvento.nProt = "935260000000001";
    ev.detEvento.xJust = "CANCELAMENTO POR ERRO DE DIGITACAO";
    ASSERT_NO_FATAL_FAILURE(::transport::teste::ConferirEmailDoEvento(
        mdfe_, mdfe_.EventoMDFe(), correio, 4, "-procEventoMDFe.xml", QByteArray(5000, 'x')));

    // A failed send still removes the PDF and leaves the status idle.
    correio.Desligar();
    EXPECT_THROW(item.EnviarEmail("cliente@example.com", "MDF-e", {}, true, {}, {}, {}, false),
                 std::exception);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(mdfe_.Status(), TStatusFxMDFe::stMDFeIdle);
    mdfe_.MAIL = nullptr;
    mdfe_.SetDAMDFE(nullptr);
}

}  // namespace
}  // namespace transport::mdfe
