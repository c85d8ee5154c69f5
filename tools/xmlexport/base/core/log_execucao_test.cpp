#include "tools/xmlexport/base/core/log_execucao.h"

#include "tools/xmlexport/base/core/erro_exportador.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;

const QByteArray kBom("\xEF\xBB\xBF");

// Each test logs into a folder of its own with a clock it moves by hand.
class LogExecucao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        pasta_ = dir_.filePath(QStringLiteral("LOG"));
        qputenv("MRL_EXPORTADOR_LOG", pasta_.toUtf8());
        DefinirRelogioLog([this] { return agora_; });
    }
    void TearDown() override {
        FecharLog();
        DefinirRelogioLog({});
        qunsetenv("MRL_EXPORTADOR_LOG");
    }

    static QByteArray Conteudo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file's lines without the byte order mark (which must open the file).
    static QStringList Linhas(const QString& caminho) {
        QByteArray dados = Conteudo(caminho);
        EXPECT_TRUE(dados.startsWith(kBom)) << caminho.toStdString();
        dados.remove(0, kBom.size());
        EXPECT_FALSE(dados.contains(kBom));
        QStringList linhas = QString::fromUtf8(dados).split(QStringLiteral("\r\n"));
        EXPECT_EQ(linhas.last(), QString());  // every line ends with CR LF
        linhas.removeLast();
        return linhas;
    }

    QTemporaryDir dir_;
    QString pasta_;
    qint64 agora_ = 1'000'000;
};

const QRegularExpression kLinha(QStringLiteral(
    R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[PID (\d+)\] \[EXEC ([0-9A-F]{8})\] \[([A-Z_]+)\] (.*)$)"));

TEST_F(LogExecucao, CabecalhoLinhasDeUmaMensagemEMensagemVazia) {
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("um\r\ndois\nrês\n"));
    RegistrarLog(QStringLiteral("TELA"), QString());
    const QString arquivo = ArquivoLog();
    const QString id = IdExecucaoLog();
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(pasta_).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^xmlexport_\d{8}_\d{6}_\d{3}_PID)") +
                                   QString::number(::getpid()) + QStringLiteral("_") + id +
                                   QStringLiteral(R"(\.log$)"))
                    .match(QFileInfo(arquivo).fileName())
                    .hasMatch())
        << arquivo.toStdString();

    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 7);
    auto m = kLinha.match(linhas[0]);
    ASSERT_TRUE(m.hasMatch()) << linhas[0].toStdString();
    EXPECT_EQ(m.captured(1), QString::number(::getpid()));
    EXPECT_EQ(m.captured(2), id);
    EXPECT_EQ(m.captured(3), QStringLiteral("INICIO"));
    EXPECT_EQ(m.captured(4), QStringLiteral("Inicializacao automatica do registro de analise."));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("APLICATIVO=/")));
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral(R"(^EXECUTAVEL_MODIFICADO_EM=\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)"))
                    .match(linhas[2])
                    .hasMatch())
        << linhas[2].toStdString();

    const QStringList textos = {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("rês"),
                                QString()};
    for (int i = 0; i < textos.size(); ++i) {
        m = kLinha.match(linhas[3 + i]);
        ASSERT_TRUE(m.hasMatch()) << linhas[3 + i].toStdString();
        EXPECT_EQ(m.captured(2), id);
        EXPECT_EQ(m.captured(3), QStringLiteral("TELA"));
        EXPECT_EQ(m.captured(4), textos[i]);
    }
    EXPECT_TRUE(linhas[6].endsWith(QStringLiteral("] [TELA] ")));
}

TEST_F(LogExecucao, SegredosNaoChegamAoArquivo) {
    NovaExecucaoLog(QStringLiteral("inicio senha=abc"));
    RegistrarLog(QStringLiteral("ERRO"), QStringLiteral("certificado_senha: x"));
    RegistrarLog(QStringLiteral("ERRO"), QStringLiteral("UsuarioSenha=x"));
    const QStringList linhas = Linhas(ArquivoLog());
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("[INICIO] inicio senha=[OMITIDO]")));
    EXPECT_TRUE(linhas[3].endsWith(QStringLiteral("[ERRO] certificado_senha:[OMITIDO]")));
    EXPECT_TRUE(linhas[4].endsWith(QStringLiteral("[ERRO] UsuarioSenha=x")));
}

TEST_F(LogExecucao, DuasExecucoesNoMesmoSegundoDaoDoisArquivos) {
    const QString id1 = NovaExecucaoLog(QStringLiteral("Processamento solicitado pelo operador."));
    const QString arquivo1 = ArquivoLog();
    // A bulk line that only the close of the first file writes out.
    RegistrarLog(QStringLiteral("DECISAO"), QStringLiteral("manter"));
    EXPECT_EQ(Linhas(arquivo1).size(), 3);
    const QString id2 = NovaExecucaoLog(QStringLiteral("Acao manual solicitada; ID 7"));
    const QString arquivo2 = ArquivoLog();
    EXPECT_NE(id1, id2);
    EXPECT_NE(arquivo1, arquivo2);
    EXPECT_EQ(IdExecucaoLog(), id2);

    const QStringList linhas1 = Linhas(arquivo1);
    ASSERT_EQ(linhas1.size(), 4);
    EXPECT_TRUE(linhas1[3].endsWith(QStringLiteral("[EXEC ") + id1 + "] [DECISAO] manter"));
    const QStringList linhas2 = Linhas(arquivo2);
    ASSERT_EQ(linhas2.size(), 3);
    EXPECT_TRUE(linhas2[0].endsWith(QStringLiteral("[EXEC ") + id2 +
                                    "] [INICIO] Acao manual solicitada; ID 7"));
}

TEST_F(LogExecucao, MarcadoresEmLoteDescarregamNoMaximoUmaVezPorSegundo) {
    NovaExecucaoLog(QStringLiteral("lote"));
    const QString arquivo = ArquivoLog();
    const qint64 tamanhoCabecalho = QFileInfo(arquivo).size();
    const qint64 descargas = DescargasLog();

    // Five simulated seconds of ANALISE_VALORES lines every 10 ms.
    int escritas = 0;
    for (int passo = 1; passo <= 500; ++passo) {
        agora_ += 10;
        RegistrarLog(
            passo % 2 ? QStringLiteral("ANALISE_VALORES") : QStringLiteral("ANALISE_PROTOCOLO"),
            QStringLiteral("linha %1").arg(passo));
        ++escritas;
        if (passo == 99) {
            // Less than a second since the start: all still in the buffer.
            EXPECT_EQ(QFileInfo(arquivo).size(), tamanhoCabecalho);
            EXPECT_EQ(DescargasLog(), descargas);
        }
    }
    EXPECT_EQ(DescargasLog() - descargas, 5);
    // The last flush was at the 500th line (5 s after the start).
    EXPECT_EQ(Linhas(arquivo).size(), 3 + escritas);

    agora_ += 10;
    RegistrarLog(QStringLiteral("DECISAO"), QStringLiteral("pendente"));
    EXPECT_EQ(Linhas(arquivo).size(), 3 + escritas);
    agora_ += 10;
    RegistrarLog(QStringLiteral("ERRO"), QStringLiteral("falhou"));
    EXPECT_EQ(DescargasLog() - descargas, 6);
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 3 + escritas + 2);
    EXPECT_TRUE(linhas[linhas.size() - 2].endsWith(QStringLiteral("[DECISAO] pendente")));
    EXPECT_TRUE(linhas.last().endsWith(QStringLiteral("[ERRO] falhou")));
}

TEST_F(LogExecucao, OutraPastaNaVariavelComecaNovoArquivo) {
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("primeiro"));
    const QString id1 = IdExecucaoLog();
    const QString arquivo1 = ArquivoLog();
    const QString outra = dir_.filePath(QStringLiteral("outra/pasta"));
    qputenv("MRL_EXPORTADOR_LOG", outra.toUtf8());
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("segundo"));
    const QString arquivo2 = ArquivoLog();
    EXPECT_NE(IdExecucaoLog(), id1);
    EXPECT_EQ(QFileInfo(arquivo2).absolutePath(), QFileInfo(outra).absoluteFilePath());
    EXPECT_TRUE(Linhas(arquivo1).last().endsWith(QStringLiteral("[TELA] primeiro")));
    const QStringList linhas2 = Linhas(arquivo2);
    ASSERT_EQ(linhas2.size(), 4);
    EXPECT_TRUE(linhas2.last().endsWith(QStringLiteral("[TELA] segundo")));
}

TEST_F(LogExecucao, ArquivoApagadoVoltaComContinuacao) {
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("antes"));
    const QString arquivo = ArquivoLog();
    const QString id = IdExecucaoLog();
    FecharLog();
    ASSERT_TRUE(QFile::remove(arquivo));
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("depois"));
    EXPECT_EQ(ArquivoLog(), arquivo);
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("[EXEC ") + id +
                                   "] [CONTINUACAO] Continuando a mesma execucao."));
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral("[TELA] depois")));

    // A closed file that still exists is continued without a new line.
    FecharLog();
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("mais"));
    EXPECT_EQ(Linhas(arquivo).size(), 3);
}

struct CasoSefaz {
    const char* nome;
    const char* retorno;
    int ambiente;
    const char* esperado;
};

TEST_F(LogExecucao, ResumoDoRetornoSefaz) {
    const QString chave = QStringLiteral("35250112345678000195650010000000011000000019");
    const QString longo(700, QLatin1Char('x'));
    const QByteArray comTags =
        "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
        "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<tpAmb>1</tpAmb><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
        "<protNFe versao=\"4.00\"><infProt Id=\"ID1\"><chNFe>35250112345678000195650010000000011"
        "000000019</chNFe><dhRecbto>2025-01-31T14:25:01-03:00</dhRecbto>"
        "<nProt>135250000000001</nProt></infProt></protNFe></retConsSitNFe>"
        "</soap:Body></soap:Envelope>";
    const QByteArray prefixado =
        "<ns2:retConsSitNFe><ns2:cStat versao=\"1\">217</ns2:cStat>"
        "<ns2:xMotivo>" +
        longo.toUtf8() + "</ns2:xMotivo></ns2:retConsSitNFe>";
    const CasoSefaz casos[] = {
        {"com tags", comTags.constData(), 0,
         "Chave 35250112345678000195650010000000011000000019; ambiente 1; cStat=100; "
         "xMotivo=Autorizado o uso da NF-e; nProt=135250000000001; "
         "chNFe=35250112345678000195650010000000011000000019; "
         "dhRecbto=2025-01-31T14:25:01-03:00"},
        {"sem tags", "<html><body>Servico indisponivel</body></html>", 1,
         "Chave 35250112345678000195650010000000011000000019; ambiente 2"},
        {"vazio", "", 1,
         "Chave 35250112345678000195650010000000011000000019; ambiente 2; retorno vazio"},
    };
    for (const auto& c : casos) {
        RegistrarRetornoSefaz(chave, QString::fromUtf8(c.retorno), c.ambiente);
        const auto m = kLinha.match(Linhas(ArquivoLog()).last());
        ASSERT_TRUE(m.hasMatch()) << c.nome;
        EXPECT_EQ(m.captured(3), QStringLiteral("SEFAZ_RETORNO")) << c.nome;
        EXPECT_EQ(m.captured(4), QString::fromUtf8(c.esperado)) << c.nome;
    }
    // A prefix and attributes are taken; the content is cut at 600 characters.
    RegistrarRetornoSefaz(chave, QString::fromUtf8(prefixado), 0);
    const auto m = kLinha.match(Linhas(ArquivoLog()).last());
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(4), QStringLiteral("Chave ") + chave +
                                 QStringLiteral("; ambiente 1; cStat=217; xMotivo=") +
                                 longo.left(600));
}

TEST_F(LogExecucao, OutroProcessoNaoEscreveNoArquivoAberto) {
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("aberto"));
    const QByteArray caminho = QFile::encodeName(ArquivoLog());
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        const int fd = ::open(caminho.constData(), O_WRONLY | O_APPEND);
        const bool travou = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::_exit(travou ? 1 : 0);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "the other process took the log's lock";

    // Once closed, the file is free again.
    FecharLog();
    const int fd = ::open(caminho.constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
}

TEST_F(LogExecucao, PastaSemGravacaoMantemOEstadoAnterior) {
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("valido"));
    const QString arquivo = ArquivoLog();
    const QString id = IdExecucaoLog();

    QFile bloqueio(dir_.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QString invalida = dir_.filePath(QStringLiteral("arquivo/LOG"));
    qputenv("MRL_EXPORTADOR_LOG", invalida.toUtf8());
    try {
        NovaExecucaoLog(QStringLiteral("x"));
        FAIL() << "the log started in a folder that cannot exist";
    } catch (const EExportadorXML& e) {
        const QString prefixo =
            QStringLiteral("Nao foi possivel gravar o log em ") + invalida + QStringLiteral(": ");
        EXPECT_TRUE(e.Mensagem().startsWith(prefixo)) << e.what();
        EXPECT_GT(e.Mensagem().size(), prefixo.size()) << "no reason given";
    }
    EXPECT_THROW(RegistrarLog(QStringLiteral("TELA"), QStringLiteral("y")), EExportadorXML);

    qputenv("MRL_EXPORTADOR_LOG", pasta_.toUtf8());
    EXPECT_EQ(ArquivoLog(), arquivo);
    EXPECT_EQ(IdExecucaoLog(), id);
    RegistrarLog(QStringLiteral("TELA"), QStringLiteral("de novo"));
    EXPECT_TRUE(Linhas(arquivo).last().endsWith(QStringLiteral("[TELA] de novo")));
}

}  // namespace
