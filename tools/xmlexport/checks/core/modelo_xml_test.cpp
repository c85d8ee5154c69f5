/*
 * Runs the model check over a table of XML model, key and expected model, then reads the log back
 * to see that the refusals were recorded. The log directory is set through the environment before
 * a new log run starts, and the log is closed before its file is opened.
 */
#include "tools/xmlexport/checks/core/modelo_xml.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;

QString Nota(int modelo) {
    return QStringLiteral(
               "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe>"
               "<ide><mod>%1</mod></ide></infNFe></NFe></nfeProc>")
        .arg(modelo);
}

struct CasoModelo {
    const char* nome;
    int modeloXml;
    QString chave;
    int esperado;
    bool fiscal;
};

TEST(ConferirModelo, FiscaisPassamOsOutrosVaoAoLog) {
    QTemporaryDir dir;
    qputenv("MRL_EXPORTADOR_LOG", dir.path().toUtf8());
    NovaExecucaoLog(QStringLiteral("modelos"));
    const QString k65 = QStringLiteral("35250111222333000181650010000000011123456782");
    const QString k55 = QStringLiteral("35250111222333000181550010000000011123456789");
    // The last row passes because its key has 43 characters: it carries 55 where the model stands,
    // but only keys of 44 are compared. The cte row is refused for model 57 itself, even though
    // any model is expected.
    const CasoModelo casos[] = {
        {"nfce_esperada_nfe", 65, k65, 55, false},
        {"nfce", 65, k65, 65, true},
        {"qualquer_modelo", 65, k65, 0, true},
        {"nfe", 55, k55, 0, true},
        {"cte", 57, k65, 0, false},
        {"chave_de_outro_modelo", 65, k55, 0, false},
        {"chave_curta_sem_comparacao", 65, k55.left(43), 65, true},
    };
    int ignorados = 0;
    for (const auto& c : casos) {
        EXPECT_EQ(ConferirModeloXML(Nota(c.modeloXml), c.chave, c.esperado), c.fiscal) << c.nome;
        ignorados += c.fiscal ? 0 : 1;
    }
    EXPECT_THROW(ConferirModeloXML(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/"
                                                  "nfe\"/>"),
                                   k65, 0),
                 EExportadorXML);
    FecharLog();
    QFile f(ArquivoLog());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    // Three rows are refused, so three entries are due. The call without infNFe ran before this
    // count, which shows that it throws without logging a refusal.
    EXPECT_EQ(log.count(QStringLiteral("[DOCUMENTO_NAO_FISCAL]")), ignorados);
    EXPECT_TRUE(log.contains(QStringLiteral("[DOCUMENTO_NAO_FISCAL] Chave ") + k65 +
                             QStringLiteral("; modelo XML=65; modelo esperado=55; documento "
                                            "ignorado, sem exportacao.\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("; modelo XML=57; modelo esperado=0;")));
    // EXPECT_THROW above proves the exception type alone; this second call compares the message,
    // which ends with the key.
    try {
        ConferirModeloXML(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"),
                          k65, 0);
    } catch (const EExportadorXML& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("XML sem infNFe para verificar modelo: ") + k65);
    }
    // The variable belongs to the whole process, so it is removed for the tests that follow.
    qunsetenv("MRL_EXPORTADOR_LOG");
}

}  // namespace
