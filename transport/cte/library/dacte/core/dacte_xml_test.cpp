// The DACTE of documents read from their XML (the writer's schema-valid samples): loaded into
// the component's list, written as PDF and read back as text.
#include <gtest/gtest.h>

#include "dfe/util/core/dfe_util.h"
#include "transport/testing/cte_arquivos_teste.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

namespace rt = platform::report::testing;

class DACTeDoXML : public DACTeTeste {};

// Both samples go through the same list and component, the CT-e first and the CT-e OS second. A
// failed ASSERT ends the test, so the second sample is then not tried, while a missing text only
// adds a failure and the search goes on.
TEST_F(DACTeDoXML, ReadDocumentsPrintTheirOwnData) {
    struct Caso {
        const char* arquivo;
        const char* conteudo;
        std::vector<const char*> textos;
    };
    const Caso casos[] = {
        {"cte_400.xml",
         "cte_400_conteudo.xml",
         {"DACTE", "TRANSPORTADORA TESTE LTDA", "REMETENTE COMERCIO LTDA", "DOCUMENTOS ORIGINÁRIOS",
          "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO", "CT-e NÃO ENVIADO, SEM VALOR FISCAL"}},
        {"cteos_400.xml",
         "cteos_400_conteudo.xml",
         {"DACTE OS", "INFORMAÇÕES DA PRESTAÇÃO DO SERVIÇO", "SEGURO DA VIAGEM", "VALOR DO PIS",
          "TERMO AUTORIZAÇÃO DE FRETAMENTO"}},
    };
    for (const Caso& k : casos) {
        // Both passes share this list, and the checks below expect a count of one and read
        // Items(0), so each pass has to start from an empty list.
        fx_.Conhecimentos().Clear();
        const QString xml = DocumentoCTeEsperado(k.arquivo, k.conteudo);
        ASSERT_TRUE(fx_.Conhecimentos().LoadFromString(xml)) << k.arquivo;
        ASSERT_EQ(fx_.Conhecimentos().Count(), 1) << k.arquivo;
        dacte_.ImprimirDACTePDF();
        const QString pdf = fx_.Conhecimentos().Items(0).NomeArqPDF;
        ASSERT_FALSE(pdf.isEmpty()) << k.arquivo;
        const QString texto = Normalizado(rt::PdfText(pdf));
        for (const char* t : k.textos) {
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << k.arquivo << ": " << t;
        }
        // Only the end of the path is compared: the key taken out of the Id, then "-cte.pdf",
        // which the CT-e OS sample must carry as well.
        EXPECT_TRUE(pdf.endsWith(
            dfe::util::ExtrairChaveDoId(fx_.Conhecimentos().Items(0).CTe().infCTe().Id) +
            "-cte.pdf"))
            << pdf.toStdString();
    }
}

}  // namespace
}  // namespace transport::teste
