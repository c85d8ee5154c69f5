/*
 * Checks the validation, storage and loading of voided number ranges against a temporary data
 * folder. The tests build XML from a sample with single values changed, and compare either the
 * refusal text or the stored bytes and loaded rows. The sample covers numbers 10 to 20 of series 1
 * in 2024, which fixes the file name the tests look for.
 */
#include "tools/xmlexport/fiscalxml/core/inutilizacao.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;

class InutilizacaoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Points the data folder at the temporary one, so files written by one test are not seen
        // by the next.
        qputenv("MRL_EXPORTADOR_DADOS", dir_.path().toUtf8());
    }
    void TearDown() override { qunsetenv("MRL_EXPORTADOR_DADOS"); }
    // Turns a call into a text: the message of the refusal, or "(aceita)" when nothing was raised.
    // Other kinds of exception pass through and fail the test.
    static QString Mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const EExportadorXML& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(aceita)");
    }
    QString Pasta() const { return dir_.filePath(QStringLiteral("Inutilizacoes")); }
    // A file that cannot be opened reads as empty, which the comparisons with the expected bytes
    // then report.
    static QByteArray Conteudo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

// Follows one accepted document from its fields to the stored file.
TEST_F(InutilizacaoTeste, ValidaEGravaComAnoDeQuatroDigitos) {
    const QString xml = t::ProcInut({});
    EXPECT_EQ(t::ErroSchema(xml, "NFe-PL010b/procInutNFe_v4.00.xsd"), QString());
    const TInfoInut info = ValidarInutilizacao(xml, t::kCNPJ, 0);
    EXPECT_EQ(info.CNPJ, t::kCNPJ);
    EXPECT_EQ(info.Modelo, 65);
    EXPECT_EQ(info.Serie, 1);
    EXPECT_EQ(info.Ano, 2024);
    EXPECT_EQ(info.Inicial, 10);
    EXPECT_EQ(info.Final, 20);
    EXPECT_EQ(info.Prot, QStringLiteral("135240000000777"));
    EXPECT_EQ(info.Justificativa, QStringLiteral("Falha na sequencia do PDV 2"));
    // The offset is in seconds: -10800 is three hours behind UTC. Qt compares the moments, so the
    // check holds in whatever time zone the test runs.
    EXPECT_EQ(info.Data, QDateTime(QDate(2024, 6, 10), QTime(15, 20), Qt::OffsetFromUTC, -10800));
    EXPECT_EQ(info.XML, xml);

    GravarInutilizacao(xml, t::kCNPJ, 0);
    const QString arquivo =
        QDir(Pasta()).filePath(QStringLiteral("11222333000181-0-2024-1-10-20.xml"));
    // The atomic write puts the UTF-8 mark before the text, which is why reading a stored file has
    // to remove it.
    EXPECT_EQ(Conteudo(arquivo), QByteArray("\xEF\xBB\xBF") + xml.toUtf8());
    // The same range with the same protocol is written again in place.
    GravarInutilizacao(xml, t::kCNPJ, 0);
    // A single name shows that the second write replaced the first file and left no other beside
    // it.
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files), QStringList({QFileInfo(arquivo).fileName()}));
}

// Each case spoils one condition and expects the message of the check that should stop it.
TEST_F(InutilizacaoTeste, Recusas) {
    t::Inutilizacao finalMenor;
    // Ends the range before its first number, 10, in a document whose request and reply still
    // agree, so only the final check refuses it.
    finalMenor.fin = 5;
    t::Inutilizacao retornoDiverge;
    // Changes the reply alone, so the comparison of request and reply stops it first and names the
    // field.
    retornoDiverge.nNFFinRetorno = 5;
    t::Inutilizacao naoHomologada;
    naoHomologada.cStat = QStringLiteral("241");
    t::Inutilizacao modelo55;
    modelo55.mod = QStringLiteral("55");
    t::Inutilizacao semProtocolo;
    semProtocolo.nProt.clear();
    t::Inutilizacao homologacao;
    // tpAmb 2 does not belong to environment 0, which expects 1.
    homologacao.tpAmb = 2;
    const QString identificacao =
        QStringLiteral("Identificacao, ambiente ou protocolo da inutilizacao divergentes.");
    const QString valida = t::ProcInut({});
    const std::pair<QString, QString> casos[] = {
        {t::ProcInut(finalMenor), identificacao},
        {t::ProcInut(retornoDiverge),
         QStringLiteral("Pedido e retorno de inutilizacao divergentes: nNFFin")},
        {t::ProcInut(naoHomologada), QStringLiteral("Inutilizacao nao homologada.")},
        {t::ProcInut(modelo55), identificacao},
        {t::ProcInut(semProtocolo), identificacao},
        {t::ProcInut(homologacao), identificacao},
        {QString(valida).replace(QStringLiteral("ProcInutNFe"), QStringLiteral("outroProc")),
         QStringLiteral("Inutilizacao sem XML processado completo; nao sera fabricado.")},
        {QString(valida).replace(QStringLiteral("retInutNFe"), QStringLiteral("retOutro")),
         QStringLiteral("XML de inutilizacao incompleto.")},
    };
    for (const auto& [xml, mensagem] : casos) {
        // Goes through the storing method, so the check of the folder at the end covers these
        // cases as well.
        EXPECT_EQ(Mensagem([&] { GravarInutilizacao(xml, t::kCNPJ, 0); }), mensagem);
    }
    // Another company, or a CNPJ that could leave the folder, is never stored.
    EXPECT_EQ(Mensagem([&] { GravarInutilizacao(valida, QStringLiteral("99888777000166"), 0); }),
              identificacao);
    // Put both in the XML and in the argument, so the two agree and only the format check can
    // refuse it.
    const QString fora = QStringLiteral("../../../../tm");
    EXPECT_EQ(
        Mensagem([&] { GravarInutilizacao(QString(valida).replace(t::kCNPJ, fora), fora, 0); }),
        identificacao);
    // The document refused above is accepted in environment 1, so it was the environment that
    // stopped it.
    EXPECT_EQ(Mensagem([&] { ValidarInutilizacao(t::ProcInut(homologacao), t::kCNPJ, 1); }),
              QStringLiteral("(aceita)"));
    // None of the refused documents may have left a file.
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files).isEmpty());
}

// The range gives the file name, so a second protocol for it meets the first file, which must keep
// its bytes.
TEST_F(InutilizacaoTeste, OutroProtocoloNaMesmaFaixaPreservaOArquivo) {
    const QString primeira = t::ProcInut({});
    GravarInutilizacao(primeira, t::kCNPJ, 0);
    t::Inutilizacao outra;
    outra.nProt = QStringLiteral("135240000000888");
    EXPECT_EQ(
        Mensagem([&] { GravarInutilizacao(t::ProcInut(outra), t::kCNPJ, 0); }),
        QStringLiteral("Faixa de inutilizacao com protocolo conflitante; arquivo preservado."));
    EXPECT_EQ(Conteudo(QDir(Pasta()).filePath(QStringLiteral("11222333000181-0-2024-1-10-20.xml"))),
              QByteArray("\xEF\xBB\xBF") + primeira.toUtf8());
}

// The ranges are stored out of order and must come back by series and then by first number.
TEST_F(InutilizacaoTeste, CarregadasEmOrdemDeSerieENumero) {
    auto faixa = [](int serie, int ini, int fin) {
        t::Inutilizacao i;
        i.serie = serie;
        i.ini = ini;
        i.fin = fin;
        return i;
    };
    GravarInutilizacao(t::ProcInut(faixa(2, 5, 5)), t::kCNPJ, 0);
    GravarInutilizacao(t::ProcInut(faixa(1, 30, 31)), t::kCNPJ, 0);
    GravarInutilizacao(t::ProcInut(faixa(1, 10, 20)), t::kCNPJ, 0);
    // Would sort before the others if the rows of environment 1 got into the table of environment
    // 0.
    t::Inutilizacao homologacao = faixa(1, 1, 1);
    homologacao.tpAmb = 2;
    GravarInutilizacao(t::ProcInut(homologacao), t::kCNPJ, 1);

    auto tabela = CarregarInutilizacoes(t::kCNPJ, 0);
    ASSERT_EQ(tabela->RecordCount(), 3);
    // Rows are counted from 0, so the table stands on its first row after loading.
    EXPECT_EQ(tabela->RecNo(), 0);
    const int faixas[][2] = {{1, 10}, {1, 30}, {2, 5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabela->ValueAt(i, tabela->FieldIndex(QStringLiteral("SERIE"))).toInt(),
                  faixas[i][0]);
        EXPECT_EQ(tabela->ValueAt(i, tabela->FieldIndex(QStringLiteral("NUM_INICIAL"))).toInt(),
                  faixas[i][1]);
    }
    // Value reads the current row, which the ValueAt loop did not move: series 1, numbers 10 to
    // 20.
    EXPECT_EQ(tabela->Value(QStringLiteral("CNPJ")).toString(), t::kCNPJ);
    EXPECT_EQ(tabela->Value(QStringLiteral("ANO")).toInt(), 2024);
    EXPECT_EQ(tabela->Value(QStringLiteral("NUM_FINAL")).toInt(), 20);
    EXPECT_EQ(tabela->Value(QStringLiteral("PROTOCOLO")).toString(),
              QStringLiteral("135240000000777"));
    EXPECT_EQ(tabela->Value(QStringLiteral("DTHRRECBTO")).toDateTime(),
              QDateTime(QDate(2024, 6, 10), QTime(15, 20), Qt::OffsetFromUTC, -10800));
    EXPECT_EQ(tabela->Value(QStringLiteral("JUSTIFICATIVA")).toString(),
              QStringLiteral("Falha na sequencia do PDV 2"));
    EXPECT_TRUE(
        tabela->Value(QStringLiteral("XML")).toString().startsWith(QStringLiteral("<ProcInutNFe")));
    EXPECT_EQ(CarregarInutilizacoes(t::kCNPJ, 1)->RecordCount(), 1);
    // A CNPJ without files gives an empty table, not an error.
    EXPECT_EQ(CarregarInutilizacoes(QStringLiteral("99888777000166"), 0)->RecordCount(), 0);

    // A stored file that no longer validates stops the load.
    QFile estragado(QDir(Pasta()).filePath(QStringLiteral("11222333000181-0-2024-9-1-1.xml")));
    ASSERT_TRUE(estragado.open(QIODevice::WriteOnly));
    // The root name is accepted but there is no request or reply inside, which gives the message
    // expected below.
    estragado.write("<ProcInutNFe/>");
    estragado.close();
    EXPECT_EQ(Mensagem([] { CarregarInutilizacoes(t::kCNPJ, 0); }),
              QStringLiteral("XML de inutilizacao incompleto."));
}

}  // namespace
