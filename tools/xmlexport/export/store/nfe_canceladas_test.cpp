/*
 * Runs GerarXMLNFeCancelada on rows built in memory, with no database, and checks the files, the
 * manifest count and the report it leaves. Linha and NFeProc build a signed note with its protocol
 * and a matching event, and Erro turns the export's exception into text, so success compares as an
 * empty string. Calls within one test share the manifest and the report table, so a later call
 * meets what an earlier one left there.
 */
#include "tools/xmlexport/export/store/nfe_canceladas.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"

#include "dfe/security/core/testing/nfe_exemplo.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;

// The log needs a screen to write to. These tests look only at files and rows, so what it shows is
// dropped.
struct Tela : ITelaRoteiro {
    void LimparLog() override {}
    void AcrescentarLog(const QString&) override {}
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// Gives an empty string when the file does not open. The three-byte UTF-8 mark is cut off, so the
// text starts at the XML itself.
QString Ler(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    return QString::fromUtf8(bytes);
}

class NFeCanceladas : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("MRL_EXPORTADOR_LOG", logs_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        // The folder is only named here, not created. The test of the wrong model relies on this:
        // after a skipped row the folder must still not exist.
        pasta_ = tmp_.path() + QStringLiteral("/NFE_CANCELADAS");
        relatorio_ = CriarTabelaNFeCanceladas();
    }
    void TearDown() override {
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    // Key and event belong to the sample NF-e whatever XML is passed in, so a test that uses
    // another note has to replace Chave afterwards.
    static TCancelamentoNFe Linha(const QString& xmlNota) {
        TCancelamentoNFe l;
        l.Id = 1;
        l.Serie = 1;
        l.Chave = dfe::testing::ChaveExemplo();
        l.XMLNota = xmlNota.toUtf8();
        l.XMLEvento = t::ProcEvento(t::Evento(l.Chave, 2)).toUtf8();
        return l;
    }
    // The sample NF-e is signed first and then joined to its protocol, by the same helper that
    // wraps the NFC-e further down.
    static QString NFeProc() {
        const QString chave = dfe::testing::ChaveExemplo();
        return t::NFCeProc(t::Assinar(dfe::testing::NFeExemplo(), "NFe", "infNFe"),
                           t::ProtNFe(chave, 100, 2));
    }
    // Only EExportadorXML becomes text; another exception type escapes and fails the test.
    QString Erro(const std::vector<TCancelamentoNFe>& linhas) {
        try {
            GerarXMLNFeCancelada(linhas, pasta_, manifesto_, *relatorio_, log_);
        } catch (const EExportadorXML& e) {
            return e.Mensagem();
        }
        return {};
    }

    QTemporaryDir logs_, tmp_;
    QString pasta_;
    Tela tela_;
    // Built from tela_, which therefore has to stay declared above it.
    TLogTela log_{tela_};
    TManifestoXML manifesto_;
    std::unique_ptr<platform::db::MemoryTable> relatorio_;
};

TEST_F(NFeCanceladas, NotaEEventoNaPastaComALinhaDoRelatorio) {
    const QString chave = dfe::testing::ChaveExemplo();
    ASSERT_EQ(Erro({Linha(NFeProc())}), QString());
    const QString nota = Ler(pasta_ + QLatin1Char('/') + chave + QStringLiteral("-procNFe.xml"));
    const QString evento =
        Ler(pasta_ + QLatin1Char('/') + chave + QStringLiteral("-procNFe-Cancelamento.xml"));
    EXPECT_EQ(QDir(pasta_).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(manifesto_.Quantidade(), 2);
    EXPECT_EQ(t::ErroSchema(nota, "NFe-PL010b/procNFe_v4.00.xsd"), QString());
    EXPECT_EQ(t::ErroSchema(evento, "NFe-PL010b/procEventoCancNFe_v1.00.xsd"), QString());
    QString msg;
    EXPECT_TRUE(t::AssinaturaConfere(nota, "infNFe", msg)) << msg.toStdString();
    EXPECT_TRUE(t::AssinaturaConfere(evento, "infEvento", msg)) << msg.toStdString();

    ASSERT_EQ(relatorio_->RecordCount(), 1);
    relatorio_->First();
    EXPECT_EQ(relatorio_->Value(QStringLiteral("NUMERONOTA")).toInt(), 1);
    EXPECT_EQ(relatorio_->Value(QStringLiteral("SERIE")).toInt(), 1);
    // Linha sets neither a date nor a total, so this value and the next can only come from the
    // note's XML.
    EXPECT_EQ(relatorio_->Value(QStringLiteral("DTEMISSAO")).toDate(), QDate(2025, 1, 15));
    EXPECT_EQ(relatorio_->Value(QStringLiteral("VALORTOTAL")).value<platform::base::Currency>(),
              platform::base::Currency::FromRaw(100000));
    EXPECT_EQ(relatorio_->Value(QStringLiteral("CHAVE")).toString(), QStringLiteral("NFe") + chave);
}

TEST_F(NFeCanceladas, ModeloErradoPuladoEDuasLinhasDaMesmaNotaParamAExportacao) {
    // An NFC-e stored as an NF-e: skipped, nothing written.
    TCancelamentoNFe nfce = Linha(
        t::NFCeProc(t::Assinar(t::NFCe(1), "NFe", "infNFe"), t::ProtNFe(t::ChaveNFCe(), 100, 2)));
    // Linha filled in the key of the sample NF-e; the NFC-e's own key makes row and XML agree. The
    // event still names the other note, which does not matter because a skipped row never gets
    // that far.
    nfce.Chave = t::ChaveNFCe();
    EXPECT_EQ(Erro({nfce}), QString());
    EXPECT_FALSE(QFileInfo::exists(pasta_));
    EXPECT_EQ(relatorio_->RecordCount(), 0);

    // Two 'CANC' events of one note: the second write is refused.
    const QString chave = dfe::testing::ChaveExemplo();
    // The message names the note's file, not the event's: each row writes its note first, so the
    // second row already collides there.
    EXPECT_EQ(Erro({Linha(NFeProc()), Linha(NFeProc())}),
              QStringLiteral("Dois registros gerariam o mesmo arquivo XML: ") + pasta_ +
                  QLatin1Char('/') + chave + QStringLiteral("-procNFe.xml"));

    // A key that could leave the folder never becomes a path.
    TCancelamentoNFe fora = Linha(NFeProc());
    fora.Chave = QStringLiteral("../") + chave;
    EXPECT_EQ(Erro({fora}), QStringLiteral("Chave invalida para nome de arquivo: ") + fora.Chave);
    // This is the parent of NFE_CANCELADAS, where a leading ../ would have put the file.
    EXPECT_TRUE(QDir(tmp_.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
