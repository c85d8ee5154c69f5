// The CT-e reader: whole documents of the writer read back, the roots and wrappers, the
// protocol, supplement and signature, the reading conventions and the failures.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "platform/fxutil/conversao.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/cte/library/xml/core/testing/cte_protocolo_teste.h"
#include "transport/testing/cte_arquivos_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

using teste::DocumentoCTeEsperado;
using teste::V;

QString Escrever(TCTe& c) {
    TCTeXmlWriter w(c);
    w.GerarXml();
    return QString::fromUtf8(w.Document().Xml()).trimmed();
}

void Ler(TCTe& c, const QString& xml) {
    TCTeXmlReader r(&c);
    r.SetArquivo(xml);
    ASSERT_TRUE(r.LerXml());
}

// Equal texts, or where they part.
::testing::AssertionResult MesmoTexto(const QString& lido, const QString& esperado) {
    if (lido == esperado)
        return ::testing::AssertionSuccess();
    int i = 0;
    while (i < lido.size() && i < esperado.size() && lido[i] == esperado[i])
        ++i;
    return ::testing::AssertionFailure()
           << "differ at " << i << ":\n  " << lido.mid(i - 100, 220).toStdString() << "\n  "
           << esperado.mid(i - 100, 220).toStdString();
}

void Protocolo(TCTe& c) {
    teste::Protocolar(c, dfe::TFxTipoAmbiente::taHomologacao, "SVRS-1",
                      "35260311222333000181570010000012341123456782", "135260000012345", "AbCd",
                      "100");
}

class LeituraCTe : public ::testing::Test {
protected:
    teste::FusoHorarioPCN fuso_;
};

struct CasoArquivo {
    const char* arquivo;
    const char* conteudo;
    // What the reader leaves out by design: the text, and what the writer puts in its place.
    std::vector<std::pair<const char*, const char*>> naoLido;
};

// A model whose delivery schedule is not informed: the documents without Entrega.
void SemEntrega(TCTe& c) {
    c.Compl().Entrega().TipoData = TTipoDataPeriodo::tdNaoInformado;
    c.Compl().Entrega().TipoHora = TTipoHorarioIntervalo::thNaoInformado;
}

// Every document of the writer's files reads back into a model that writes the same text,
// bare and inside its wrapper with the protocol.
TEST_F(LeituraCTe, WriterDocumentsReadBackIntoTheSameText) {
    const CasoArquivo casos[] = {
        {"cte_400.xml", "cte_400_conteudo.xml", {}},
        {"cteos_400.xml", "cteos_400_conteudo.xml", {}},
        {"gtve_400.xml", "gtve_400_conteudo.xml", {}},
        // The taker's SUFRAMA registration is not read.
        {"ctesimp_400.xml",
         "ctesimp_400_conteudo.xml",
         {{"<ISUF>123456789</ISUF><enderToma>", "<enderToma>"}}},
        {"cte_300.xml", "cte_300_conteudo.xml", {}},
        // The fields of layout 2.00 only are not read: the model's defaults are written back.
        {"cte_200.xml", "cte_200_conteudo.xml", {{"<forPag>1</forPag>", "<forPag>0</forPag>"}}},
    };
    for (const CasoArquivo& k : casos) {
        const QString arquivo = DocumentoCTeEsperado(k.arquivo, k.conteudo);
        QString esperado = arquivo;
        for (const auto& [texto, lugar] : k.naoLido) {
            ASSERT_TRUE(esperado.contains(texto)) << k.arquivo << " " << texto;
            esperado.replace(texto, lugar);
        }
        TCTe lido;
        if (!esperado.contains("<Entrega>"))
            SemEntrega(lido);
        Ler(lido, arquivo);
        EXPECT_TRUE(MesmoTexto(Escrever(lido), esperado)) << k.arquivo;

        // The same model authorised and signed: the wrapper, the protocol and the signature
        // in the layout's shape read back too.
        Protocolo(lido);
        dfe::TSignature& assinatura = lido.signature();
        assinatura.DigestValue = "DIGEST=";
        assinatura.SignatureValue = "VALOR=";
        assinatura.X509Certificate = "CERTIFICADO=";
        const QString processado = Escrever(lido);
        ASSERT_TRUE(processado.contains("<protCTe")) << k.arquivo;
        ASSERT_TRUE(processado.contains("<Signature")) << k.arquivo;
        TCTe relido;
        if (!esperado.contains("<Entrega>"))
            SemEntrega(relido);
        Ler(relido, processado);
        EXPECT_EQ(relido.procCTe().nProt, "135260000012345");
        EXPECT_EQ(relido.procCTe().dhRecbto, QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5)));
        EXPECT_EQ(relido.signature().URI, lido.signature().URI);
        EXPECT_EQ(relido.signature().X509Certificate, "CERTIFICADO=");
        EXPECT_TRUE(MesmoTexto(Escrever(relido), processado)) << k.arquivo;
    }
}

TEST_F(LeituraCTe, ModalDocumentsReadBackIntoTheSameText) {
    const dfe::TModal modais[] = {dfe::TModal::mdAereo, dfe::TModal::mdAquaviario,
                                  dfe::TModal::mdFerroviario, dfe::TModal::mdDutoviario,
                                  dfe::TModal::mdMultimodal};
    for (dfe::TModal m : modais) {
        TCTe original;
        teste::PreencherCTeModal(original, m);
        const QString xml = Escrever(original);
        TCTe lido;
        Ler(lido, xml);
        EXPECT_TRUE(MesmoTexto(Escrever(lido), xml));
    }
    TCTe os;
    teste::PreencherCTeOSValores(os);
    const QString xml = Escrever(os);
    TCTe lido;
    Ler(lido, xml);
    EXPECT_TRUE(MesmoTexto(Escrever(lido), xml));
}

}  // namespace
}  // namespace transport::cte
