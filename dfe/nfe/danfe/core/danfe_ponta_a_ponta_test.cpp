// A note written and signed by the NF-e library, loaded back from its processed text and
// printed as PDF through the document list, with the DANFE component set as the outgoing
// invoices set it (tax-reform layout, label mode off, portrait and landscape).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

// Follows one note through signing, wrapping as a processed document, loading and printing. What
// is printed comes from the loaded text, so a field lost on the way shows up in the PDF.
TEST(DANFePontaAPonta, SignedNoteLoadedAndWrittenByTheDocumentList) {
    platform::report::testing::EnsureApplication();
    // The time-zone configuration is global to the process; it is kept here and put back on the
    // last line so that later tests do not inherit this one's.
    const platform::fxutil::TimeZoneConf anterior = platform::fxutil::TimeZoneConf::Global();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TFxNFe nfe;
    TConfiguracoesNFe& c = nfe.Configuracoes();
    c.WebServices().Params =
        QString::fromLatin1(
            "[NFe_SP_H]\n"
            "URL-QRCode_3.00=https://www.homologacao.nfe.fazenda.sp.gov.br/qrcode\n"
            "URL-ConsultaNFe_2.00=https://www.homologacao.nfe.fazenda.sp.gov.br/"
            "consulta\n")
            .split('\n');
    c.WebServices().TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
    c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    c.Arquivos().Salvar = false;
    nfe.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    nfe.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    // Static, so the factory is built once for the process even when the test is repeated.
    static dfe::testing::FabricaCertificados fabrica;
    // The PFX is protected with the password given here, and SetSenha must receive the same one or
    // the key cannot be opened for signing.
    nfe.SSL().SetDadosPFX(fabrica.Gerar({}, "1234").pfx);
    nfe.SSL().SetSenha("1234");

    // A reference into the list, which is emptied below; the signed text and the key are therefore
    // copied out first.
    NotaFiscal& original = nfe.NotasFiscais().Add();
    testing::PreencherNFe(original.NFe());
    original.Assinar();
    QString assinado = original.XMLAssinado();
    const QString chave = original.NumID();
    // An XML declaration is allowed only at the very start of a document, so it has to go before
    // the note is placed inside nfeProc.
    assinado.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
    const QString proc =
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + assinado +
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic><chNFe>" +
        chave +
        "</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto><nProt>135260000000001</nProt>"
        "<digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
        "</infProt></protNFe></nfeProc>";
    // Emptied so that the count of 1 and the printed note can come only from the loaded text.
    nfe.NotasFiscais().Clear();
    ASSERT_TRUE(nfe.NotasFiscais().LoadFromString(proc));
    ASSERT_EQ(nfe.NotasFiscais().Count(), 1);
    const TNFe& lida = nfe.NotasFiscais().Items(0).NFe();

    // Portrait or landscape by the company's orientation setting.
    for (const auto& [tipo, leiaute] :
         {std::pair{TFxTipoImpressao::tiRetrato, TLeiauteFormDANFE::RetratoRTC},
          std::pair{TFxTipoImpressao::tiPaisagem, TLeiauteFormDANFE::PaisagemRTC}}) {
        // A new component for each orientation, so nothing set for portrait carries over to
        // landscape.
        TFxNFeDANFeRL danfe;
        danfe.SetFxNFe(&nfe);
        danfe.SetPathPDF(dir.path());
        danfe.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
        danfe.Etiqueta = false;
        danfe.SetTipoDANFE(tipo);
        ASSERT_EQ(danfe.EscolherLeiaute(), leiaute);
        // Printing starts from the document list, not from danfe; SetFxNFe is what ties the two
        // together, and danfe.ArquivoPDF then names the written file.
        nfe.NotasFiscais().ImprimirPDF();
        // Runs of white space become one blank, because line breaks in the PDF text would split
        // the expected phrases.
        const QString texto = platform::report::testing::PdfText(danfe.ArquivoPDF)
                                  .replace(QRegularExpression("\\s+"), " ");
        EXPECT_TRUE(danfe.ArquivoPDF.endsWith(chave + "-nfe.pdf")) << qPrintable(danfe.ArquivoPDF);
        EXPECT_TRUE(texto.contains(util::FormatarChaveAcesso(chave)));
        // Number and date both come from the protocol added to the envelope above, not from the
        // signed note.
        EXPECT_TRUE(texto.contains("135260000000001 - 02/03/2026"));
        EXPECT_TRUE(texto.contains("TOTAL DO IBS / CBS / IS"));
        EXPECT_TRUE(texto.contains(lida.Dest.xNome));
        // Comparing two booleans covers both directions: the heading must appear with a QR text
        // and must be absent without one.
        EXPECT_EQ(texto.contains("QR CODE"), !lida.infNFeSupl.qrCode.trimmed().isEmpty());
    }
    platform::fxutil::TimeZoneConf::DefinirGlobal(anterior);
}

}  // namespace
}  // namespace dfe::nfe
