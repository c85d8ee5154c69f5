/*
 * Drives the provider's save methods on real files in a temporary folder and compares names,
 * contents and note fields with what is expected. A fixture registers a test provider, selects it
 * in a component and points the folders of the settings at the temporary one, so the tests change
 * settings on the component and formats on the provider. The cases cover the fallback between
 * documents, the extension per format, saving switched off, refused names and loading an XML into
 * a note. Format settings carry over from step to step within a test, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "nfse/library/component/core/gerenciador_provedores.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/provider/core/testing/provedor_base_teste.h"

namespace nfse::library {
namespace {

using teste::ProvedorBaseTeste;

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison
// of contents.
QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArquivosProvedor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The registration comes before SetProvedor, so that choosing the provider can produce the
        // test one. The static cast below relies on this creator returning a ProvedorBaseTeste.
        TFxNFSeXProviderManager::Registrar(
            TnfseProvedor::proPadraoNacional, [](TFxNFSeX& x) -> std::shared_ptr<IFxNFSeXProvider> {
                return TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&x);
            });
        c.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);
        p = std::static_pointer_cast<ProvedorBaseTeste>(c.Provider());
        ASSERT_TRUE(p);
        TArquivosConfNFSe& a = c.Configuracoes().Arquivos();
        a.SetPathSalvar(dir.filePath("salvar"));
        a.PathNFSe = dir.filePath("nfse");
        a.PathCan = dir.filePath("can");
        a.PathRPS = dir.filePath("rps");
        c.Configuracoes().Geral().Emitente.CNPJ = "12345678000195";
    }
    void TearDown() override {
        // The registry outlives the fixture, so the creator is replaced by an empty one and does
        // not carry over to later tests.
        TFxNFSeXProviderManager::Registrar(TnfseProvedor::proPadraoNacional, {});
    }
    // Asks with a null date; the comparisons rely on this giving the same folder as the dates used
    // by the saves.
    QString PastaNFSe() {
        return c.Configuracoes().Arquivos().GetPathNFSe(QDateTime(), "12345678000195");
    }
    static QString Barra(const QString& s) { return s.endsWith('/') ? s : s + '/'; }

    // Declared first and so destroyed last: the folder is removed after the component and the
    // provider are gone.
    QTemporaryDir dir;
    TFxNFSeX c;
    std::shared_ptr<ProvedorBaseTeste> p;
};

TEST_F(ArquivosProvedor, NFSeSavedUnderItsIdentification) {
    TNotaFiscal& n = c.NotasFiscais().New();
    // The file name drops the letters: "NFS123" gives "123-nfse.xml".
    n.NFSe().infNFSe.ID = "NFS123";
    n.XmlRps = "<?xml version=\"1.0\"?><DPS/>";
    p->SalvarXmlNfse(n);  // no NFS-e and no mirror: the RPS under the NFS-e name
    EXPECT_TRUE(n.Confirmada);
    EXPECT_EQ(n.NomeArq, Barra(PastaNFSe()) + "123-nfse.xml");
    EXPECT_TRUE(Ler(n.NomeArq).contains("<DPS/>"));

    // From here the note has an NFS-e, which takes precedence over the XmlRps saved above.
    n.GuardarXmlNfse("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFSe>é</NFSe>");
    p->ConfigGeral().FormatoArqNota = TFormatoArq::tfaJson;
    p->SalvarXmlNfse(n);
    EXPECT_EQ(n.NomeArq, Barra(PastaNFSe()) + "123-nfse.json");
    // Comparing whole bytes checks two things at once: the declaration is gone and "é" is written
    // as UTF-8.
    EXPECT_EQ(Ler(n.NomeArq), QString("<NFSe>é</NFSe>").toUtf8());

    // Salvar off: confirmed, nothing written, the PDF written all the same.
    c.Configuracoes().Arquivos().Salvar = false;
    TNotaFiscal& outra = c.NotasFiscais().New();
    outra.NFSe().infNFSe.ID = "NFS456";
    p->SalvarXmlNfse(outra);
    EXPECT_TRUE(outra.Confirmada);
    // The method returns before it builds the name, so the field stays empty.
    EXPECT_TRUE(outra.NomeArq.isEmpty());
    EXPECT_TRUE(p->SalvarXmlEvento("E1", "<evento/>", 0).isEmpty());
    EXPECT_TRUE(p->SalvarXmlCancelamento("C1", "<canc/>").isEmpty());
    p->SalvarPDFNfse("123", "%PDF-1.4");
    EXPECT_EQ(Ler(Barra(PastaNFSe()) + "123-nfse.pdf"), "%PDF-1.4");
}

TEST_F(ArquivosProvedor, RpsEventsCancellationsAndData) {
    TNotaFiscal& n = c.NotasFiscais().New();
    n.NFSe().IdentificacaoRps.Numero = "77";
    n.XmlRps = "<?xml version=\"1.0\"?><DPS>1</DPS>";
    // A text format makes the save alter the note as well as choose another extension.
    p->ConfigGeral().FormatoArqRecibo = TFormatoArq::tfaTxt;
    p->SalvarXmlRps(n);
    EXPECT_EQ(n.XmlRps, "<DPS>1</DPS>");  // the side effect of a text format
    EXPECT_TRUE(n.NomeArqRps.endsWith("/77-rps.xml"));
    // The note still says ".xml", so the test swaps the ending to find the file really written.
    EXPECT_EQ(Ler(QString(n.NomeArqRps).replace(".xml", ".txt")), "<DPS>1</DPS>");

    const QString evento = p->SalvarXmlEvento("PRE123", "<?xml version=\"1.0\"?><ev/>", 0);
    EXPECT_EQ(evento,
              Barra(c.Configuracoes().Arquivos().GetPathEvento(QDateTime(), "12345678000195")) +
                  "PRE123.xml");
    EXPECT_EQ(Ler(evento), "<?xml version=\"1.0\"?><ev/>");  // XML written unchanged
    p->ConfigGeral().FormatoArqEvento = TFormatoArq::tfaJson;
    const QString json = p->SalvarXmlEvento("PRE124", "<?xml version=\"1.0\"?><ev/>", 0);
    EXPECT_TRUE(json.endsWith("PRE124.json"));
    EXPECT_EQ(Ler(json), "<ev/>");

    // The format set for events above also applies here, hence ".json" with no further setting.
    const QString canc = p->SalvarXmlCancelamento("CAN1", "<canc/>");
    EXPECT_EQ(canc, Barra(c.Configuracoes().Arquivos().GetPathCan(QDateTime(), "12345678000195")) +
                        "CAN1.json");
    EXPECT_TRUE(canc.startsWith(dir.filePath("can")));

    // FormatoArqNota was not changed in this test, so this save keeps the ".xml" ending.
    p->SalvarXmlNfseDados("999", "<?xml version=\"1.0\"?><NFSe/>");
    EXPECT_EQ(Ler(Barra(PastaNFSe()) + "999-nfse.xml").contains("<NFSe/>"), true);

    // A name from a reply that could leave its folder is never written.
    for (const QString nome : {"../x", "a/b", "", "x.y"}) {
        EXPECT_THROW(p->SalvarXmlEvento(nome, "<ev/>", 0), EFxNFSeException) << nome.toStdString();
        EXPECT_THROW(p->SalvarPDFNfse(nome, "%PDF"), EFxNFSeException);
    }
    // Events are in JSON by now, so a file that escaped would carry ".json".
    EXPECT_FALSE(QFile::exists(
        Barra(c.Configuracoes().Arquivos().GetPathEvento(QDateTime(), "12345678000195")) +
        "../x.json"));
}

// Only the ".xml" ending gives way to the format's extension: a folder whose name holds
// ".xml" keeps it, so the file lands in the configured folder.
TEST_F(ArquivosProvedor, OnlyTheEndingTakesTheExtension) {
    TArquivosConfNFSe& a = c.Configuracoes().Arquivos();
    // One folder ends in ".xml" and the other has it in the middle, so replacing every occurrence
    // would change both paths.
    a.PathNFSe = dir.filePath("notas.xml");
    a.PathCan = dir.filePath("canc.xml.d");
    p->ConfigGeral().FormatoArqNota = TFormatoArq::tfaTxt;
    p->ConfigGeral().FormatoArqEvento = TFormatoArq::tfaJson;

    TNotaFiscal& n = c.NotasFiscais().New();
    n.NFSe().infNFSe.ID = "NFS321";
    n.GuardarXmlNfse("<?xml version=\"1.0\"?><NFSe/>");
    p->SalvarXmlNfse(n);
    EXPECT_EQ(n.NomeArq, Barra(PastaNFSe()) + "321-nfse.txt");
    EXPECT_TRUE(n.NomeArq.startsWith(dir.filePath("notas.xml")));
    EXPECT_EQ(Ler(n.NomeArq), "<NFSe/>");

    const QString canc = p->SalvarXmlCancelamento("CAN2", "<?xml version=\"1.0\"?><canc/>");
    EXPECT_EQ(canc, Barra(a.GetPathCan(QDateTime(), "12345678000195")) + "CAN2.json");
    EXPECT_TRUE(canc.startsWith(dir.filePath("canc.xml.d")));
    EXPECT_EQ(Ler(canc), "<canc/>");
}

TEST_F(ArquivosProvedor, CarregarXmlNfse) {
    // Makes the load treat the text as an RPS, the case where XmlNfse has to be filled from
    // XmlRps.
    p->Glue.tipoLido = TtpXML::txmlRPS;
    TNotaFiscal& nova = p->CarregarXmlNfse(nullptr, "<Rps/>");
    EXPECT_EQ(c.NotasFiscais().Count(), 1);
    EXPECT_EQ(nova.XmlRps, "<Rps/>");
    // The copy gains a declaration, while XmlRps above keeps the text as given.
    EXPECT_EQ(nova.XmlNfse(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Rps/>");

    p->Glue.tipoLido = TtpXML::txmlNFSe;
    TNotaFiscal& mesma = p->CarregarXmlNfse(&nova, "<NFSe/>");
    // With a note given, the same object comes back and the list does not grow; only its XML is
    // replaced.
    EXPECT_EQ(&mesma, &nova);
    EXPECT_EQ(c.NotasFiscais().Count(), 1);
    EXPECT_EQ(nova.XmlNfse(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFSe/>");
}

}  // namespace
}  // namespace nfse::library
