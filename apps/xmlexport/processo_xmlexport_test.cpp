// The export run as the operator starts it: the program as a process of its own, offscreen,
// with its config.ini and xmlexport.ini, on a fresh database holding a period of every kind,
// exports it through "Processar" with the archive's file dialog answered.
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "testsupport/programa_teste.h"
#include "tools/xmlexport/testing/banco_pdv_teste.h"
#include "tools/xmlexport/testing/periodo_exportacao_teste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using platform::db::Connection;
namespace t = tools::xmlexport::teste;

// The lines the process program recorded, each as "evento|titulo|mensagem" (the offered name
// for the file dialog).
QStringList Registro(const QString& arquivo) {
    QStringList linhas;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        return linhas;
    }
    while (!f.atEnd()) {
        const QJsonObject o = QJsonDocument::fromJson(f.readLine()).object();
        const QString evento = o.value(QStringLiteral("evento")).toString();
        if (evento == QLatin1String("arquivo")) {
            linhas << evento + QLatin1Char('|') + o.value(QStringLiteral("nome")).toString();
        } else if (evento == QLatin1String("fim")) {
            linhas << evento;
        } else {
            linhas << evento + QLatin1Char('|') + o.value(QStringLiteral("titulo")).toString() +
                          QLatin1Char('|') + o.value(QStringLiteral("mensagem")).toString();
        }
    }
    return linhas;
}

class ProcessoXmlexport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        terminal_ = new testsupport::BancoTeste();
    }
    static void TearDownTestSuite() {
        delete terminal_;
        delete banco_;
        terminal_ = banco_ = nullptr;
    }

    static testsupport::BancoTeste* banco_;
    static testsupport::BancoTeste* terminal_;
};

testsupport::BancoTeste* ProcessoXmlexport::banco_ = nullptr;
testsupport::BancoTeste* ProcessoXmlexport::terminal_ = nullptr;

TEST_F(ProcessoXmlexport, ProcessarExportaOPeriodoComODialogoRespondido) {
    qputenv("TZ", "America/Sao_Paulo");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString dados = pasta.filePath(QStringLiteral("dados"));
    const QString temporaria = pasta.filePath(QStringLiteral("tmp"));
    const QString destino = pasta.filePath(QStringLiteral("destino"));
    const QString arquivo = destino + QStringLiteral("/contador.zip");
    const QString registro = pasta.filePath(QStringLiteral("registro.jsonl"));
    ASSERT_TRUE(QDir().mkpath(temporaria));
    ASSERT_TRUE(QDir().mkpath(destino));
    // The session's own runtime folder, so that the temporary folder holds only the run's.
    const QString execucao = pasta.filePath(QStringLiteral("execucao"));
    ASSERT_TRUE(QDir().mkpath(execucao));
    ASSERT_TRUE(
        QFile::setPermissions(execucao, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    {
        // The cancelled NFC-e's event goes to the store the program reads.
        const QByteArray dadosAnterior = qgetenv("MRL_EXPORTADOR_DADOS");
        qputenv("MRL_EXPORTADOR_DADOS", dados.toUtf8());
        Connection p(terminal_->Params());
        p.Open();
        t::CriarTabelaInutilizacaoPDV(p);
        Connection c(banco_->Params());
        c.Open();
        t::PrepararEmpresaPeriodo(c);
        t::InserirPeriodoCompleto(c, p);
        if (dadosAnterior.isEmpty()) {
            qunsetenv("MRL_EXPORTADOR_DADOS");
        } else {
            qputenv("MRL_EXPORTADOR_DADOS", dadosAnterior);
        }
    }

    testsupport::ProgramaTeste programa(QStringLiteral(XMLEXPORT_PROCESSO_TESTE));
    programa.Configurar(banco_->Params());
    {
        // The terminal the option "Procurar no(s) PDV´(s)" reads, in the settings beside the
        // program.
        QFile ini(QFileInfo(programa.Caminho()).absolutePath() + QStringLiteral("/xmlexport.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[CONEXAO_PDV01]\r\nBancoServidor=\r\nBancoCaminho=" +
                  terminal_->Params().database.toUtf8() + "\r\n");
    }
    for (const auto& [nome, valor] : {
             std::pair{"TZ", QStringLiteral("America/Sao_Paulo")},
             std::pair{"LC_ALL", QStringLiteral("C.UTF-8")},
             std::pair{"TMPDIR", temporaria},
             std::pair{"XDG_RUNTIME_DIR", execucao},
             std::pair{"MRL_EXPORTADOR_LOG", pasta.filePath(QStringLiteral("log"))},
             std::pair{"MRL_EXPORTADOR_DADOS", dados},
             std::pair{"BO_TESTE_XMLEXPORT_REGISTRO", registro},
             std::pair{"BO_TESTE_XMLEXPORT_ARQUIVO", arquivo},
             std::pair{"BO_TESTE_XMLEXPORT_PERIODO", QStringLiteral("2025-03-01,2025-03-31")},
             std::pair{"BO_TESTE_XMLEXPORT_OPCOES", QStringLiteral("ckConectarPDV=1")},
         }) {
        programa.DefinirVariavel(QString::fromLatin1(nome), valor);
    }

    const testsupport::ProgramaTeste::Saida saida = programa.Executar({}, 180000);

    EXPECT_EQ(saida.codigo, 0) << saida.erro.toStdString();
    // The dialog offered the period's name; the one box said the run ended well.
    EXPECT_EQ(Registro(registro),
              (QStringList{
                  QStringLiteral("arquivo|") + t::kCNPJ + QStringLiteral("_XML_20250301_20250331"),
                  QStringLiteral("mensagem|Arquivos XML|Geração de arquivos efetuado com "
                                 "sucesso!"),
                  QStringLiteral("fim")}))
        << saida.erro.toStdString();

    // Every folder of the archive with its files, each valid and signed.
    const auto entradas = t::EntradasZip(arquivo);
    EXPECT_EQ(entradas.keys(), t::EntradasPeriodoCompleto());
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
        EXPECT_EQ(t::ErroArquivoExportado(it.key(), it.value()), QString());
    }
    // The summaries beside the archive, and nothing else there.
    QStringList pdfs = QDir(destino).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    pdfs.sort();
    EXPECT_EQ(pdfs, t::PDFsPeriodoCompleto());
    for (const QString& pdf : pdfs) {
        QFile f(destino + QLatin1Char('/') + pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5) == "%PDF-") << pdf.toStdString();
    }
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), pdfs.size() + 1);
    // The clean-up left nothing in the temporary folder the program used.
    EXPECT_EQ(QDir(temporaria).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

}  // namespace
