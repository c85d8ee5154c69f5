// Two workstations, each a process of its own on the server database, numbering CT-e, creating
// manifests and changing one same manifest at once, each trying again after a refusal: every
// refusal is one of the system's texts, no number is taken twice and every document asked for
// exists once.
#include "transport/mdfe/manifesto/store/edicao_mdfe.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/processo_filho.h"
#include "transport/cte/tables/store/escrita_cte.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <iostream>
#include <string>

namespace transport {
namespace {

using G = TGrupoEdicaoMDFe;
namespace msg = mensagens_edicao_mdfe;

// With 40 requests of each kind per workstation, the two together create 80 CT-e and 80 manifests,
// the totals the server test checks.
constexpr int kPedidos = 40;      // CT-e, manifests and changes each workstation asks for
constexpr int kTentativas = 500;  // tries of one of them before the workstation gives up
// The manifest both workstations change. As number 1 it is also the highest one at the start, so
// new manifests begin at 2.
constexpr int kManifestoComum = 1;
// Printed by a workstation once it is set up; the parent looks for this text before it lets either
// of them begin.
const char kPronto[] = "ESTACAO PRONTA";

// Serves both as the issuer given to CriarCTe and as the prefix of the tags, so a row in the
// database can be traced to the process that wrote it.
QString Estacao(int n) {
    return QStringLiteral("ESTACAO %1").arg(n);
}
// Unique for each workstation and request, for example "ESTACAO 2 MDFE 7", which lets the parent
// find the row of one particular request.
QString TagManifesto(int estacao, int i) {
    return QStringLiteral("%1 MDFE %2").arg(Estacao(estacao)).arg(i);
}
QString TagEdicao(int estacao, int i) {
    return QStringLiteral("%1 EDICAO %2").arg(Estacao(estacao)).arg(i);
}

// Tries `passo` until it goes through, writing each refusal as a line "RECUSA <fase>\t<text>";
// false when every try was refused.
bool Tentar(QTextStream& saida, const QString& fase, const std::function<void()>& passo) {
    for (int t = 0; t < kTentativas; ++t) {
        QString recusa;
        try {
            passo();
            return true;
        } catch (const platform::base::ERecusa& e) {
            recusa = e.Mensagem();
        } catch (const platform::db::DbError& e) {
            recusa = e.Mensagem();
        } catch (const std::exception& e) {
            // An exception of any other kind is put in parentheses, which keeps it apart from the
            // permitted texts, so the parent reports it as a failure.
            recusa = QStringLiteral("(") + QString::fromLocal8Bit(e.what()) + QStringLiteral(")");
        }
        // The parent reads one record per line, so a refusal text of several lines has to be
        // joined into one.
        recusa.replace(QLatin1Char('\n'), QStringLiteral(" | "));
        saida << "RECUSA " << fase << '\t' << recusa << '\n';
    }
    // The parent knows no record of this name and reports the line as a failure, besides finding
    // one document or change too few.
    saida << "ESGOTADO " << fase << '\n';
    return false;
}

// One workstation: started by the test below with its number, the database and its output
// file; waits for the line on its input that starts both at once.
TEST(DuasEstacoes, Filho) {
    // The variable reads as 0 when it is not set, so an ordinary run of the test program skips
    // this test.
    const int estacao = qEnvironmentVariableIntValue("BO_DUAS_ESTACOES_FILHO");
    if (estacao == 0)
        GTEST_SKIP() << "one of the two workstations the server test starts";
    // The calls below name no connection definition, so the shared database is registered under
    // the default one.
    testsupport::RegistrarDefinicao(
        framework::kDefinicaoConexao,
        testsupport::BancoTeste::ParamsServidor(qEnvironmentVariable("BO_DUAS_ESTACOES_BANCO")));
    QFile arquivo(qEnvironmentVariable("BO_DUAS_ESTACOES_SAIDA"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream saida(&arquivo);
    // std::endl flushes the line; left in the buffer of a pipe, it would keep the parent waiting.
    std::cout << kPronto << std::endl;
    std::string partida;
    std::getline(std::cin, partida);

    const QDateTime agora = QDateTime::currentDateTime();
    for (int i = 0; i < kPedidos; ++i) {
        TIdentificacaoCTe criado{};
        if (Tentar(saida, QStringLiteral("CTE"),
                   [&] { criado = CriarCTe(Estacao(estacao), agora); }))
            saida << "CTE\t" << criado.Numero << '\t' << criado.Serie << '\n';
    }
    for (int i = 0; i < kPedidos; ++i) {
        // The object is made outside Tentar and survives a refusal: its number is still 0 after a
        // failed Gravar, so the next try takes a fresh number and keeps the tag.
        TEdicaoMDFeFireDAC novo(0, 1);
        novo.ObterDados(G::mdCabecalho).SetValue(0, "PRODPRED_XPROD", TagManifesto(estacao, i));
        if (Tentar(saida, QStringLiteral("MDFE"), [&] { novo.Gravar(); }))
            saida << "MDFE\t" << novo.Numero() << '\t' << TagManifesto(estacao, i) << '\n';
    }
    for (int i = 0; i < kPedidos; ++i) {
        // A refused change is closed and opened again, as the refusal asks.
        if (Tentar(saida, QStringLiteral("EDICAO"), [&] {
                TEdicaoMDFeFireDAC aberto(kManifestoComum, 1);
                aberto.ObterDados(G::mdCabecalho)
                    .SetValue(0, "PRODPRED_XPROD", TagEdicao(estacao, i));
                aberto.Gravar();
            }))
            saida << "EDICAO\t" << i << '\n';
    }
    // The parent opens this file after the process has ended, so every record has to have left the
    // buffer by then.
    saida.flush();
}

class DuasEstacoesServidor : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no database is created without
        // a server.
        if (!testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) shared by two processes";
    }
};

TEST_F(DuasEstacoesServidor, NumberingCTeAndManifestsAtOnceIsRefusedOnlyInTheSystemsWords) {
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    platform::db::Connection c(banco.Params());
    // IniciarNovoMDFe refuses to start without company 1, and takes the series of new manifests
    // from this row.
    c.ExecSQL(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_UF, EMP_CIDADE, "
        "EMP_CTESERIE, EMP_RNTRC, EMP_MDFE_SERIE, EMP_IND_ATIV) values (1, 'TRANSPORTES TESTE "
        "LTDA', '12345678000195', 'SP', 'São Paulo', 1, '12345678', 1, '1')");
    // Situation A and no XML_CHAVE are what Gravar demands before it changes an existing manifest.
    c.ExecSQL(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE, "
        "VEICULO_PLACA, ID_TIPO_EMITENTE) values (?, 1, '2027-01-01 08:00', 'A', 0, 'ABC1234', "
        "0)",
        {kManifestoComum});

    QTemporaryDir pasta;
    QProcess filhos[2];
    for (int k = 0; k < 2; ++k) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("BO_DUAS_ESTACOES_FILHO"), QString::number(k + 1));
        ambiente.insert(QStringLiteral("BO_DUAS_ESTACOES_BANCO"),
                        QFileInfo(banco.Params().database).fileName());
        ambiente.insert(QStringLiteral("BO_DUAS_ESTACOES_SAIDA"),
                        pasta.filePath(QStringLiteral("estacao%1.txt").arg(k + 1)));
        filhos[k].setProcessEnvironment(ambiente);
        // The error output joins the standard output, so the assertions below can show everything
        // a failed workstation printed.
        filhos[k].setProcessChannelMode(QProcess::MergedChannels);
        testsupport::SemArquivosHerdados(filhos[k]);
        // Runs this same program again, with the filter leaving only the workstation's test to
        // execute.
        filhos[k].start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                        {QStringLiteral("--gtest_filter=DuasEstacoes.Filho")});
        ASSERT_TRUE(filhos[k].waitForStarted(-1));
    }
    QByteArray saidas[2];
    for (int k = 0; k < 2; ++k) {
        // The text can arrive in pieces and after the test framework's own lines, so the output is
        // gathered until it contains the whole of it.
        while (!saidas[k].contains(kPronto)) {
            ASSERT_TRUE(filhos[k].waitForReadyRead(60000)) << saidas[k].toStdString();
            saidas[k] += filhos[k].readAll();
        }
    }
    // The start line goes out only when both are ready; otherwise the faster one could finish much
    // of its work alone and the two would hardly compete.
    for (QProcess& f : filhos) {
        f.write("\n");
        ASSERT_TRUE(f.waitForBytesWritten(60000));
    }
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(filhos[k].waitForFinished(180000));
        saidas[k] += filhos[k].readAll();
        ASSERT_EQ(filhos[k].exitStatus(), QProcess::NormalExit) << saidas[k].toStdString();
        // A failed assertion inside the workstation's test gives a nonzero exit code, which
        // surfaces here with its output.
        ASSERT_EQ(filhos[k].exitCode(), 0) << saidas[k].toStdString();
    }

    // What each workstation got and every refusal it met, by phase and text.
    const QMap<QString, QSet<QString>> permitidas{
        {QStringLiteral("CTE"), {escrita_cte::kCTeNumeradoEmOutraEstacao}},
        {QStringLiteral("MDFE"), {msg::kNumeroEmOutraEstacao}},
        {QStringLiteral("EDICAO"), {msg::kEmUsoEmOutraEstacao, msg::kAlteradoEmOutraEstacao}},
    };
    // Counts by phase and then by text, for example "EDICAO", then one refusal text, then how
    // often it came.
    QMap<QString, QMap<QString, int>> recusas;
    QList<int> ctes, manifestos;
    QMap<QString, int> numeroDoManifesto;
    int edicoes[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        QFile arquivo(pasta.filePath(QStringLiteral("estacao%1.txt").arg(k + 1)));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream entrada(&arquivo);
        int criados = 0, numerados = 0;
        for (QString linha; entrada.readLineInto(&linha);) {
            const QStringList partes = linha.split(QLatin1Char('\t'));
            if (partes[0].startsWith(QLatin1String("RECUSA "))) {
                // "RECUSA " has 7 characters, so "RECUSA MDFE" leaves the phase "MDFE"; the text
                // after the tab becomes the inner key.
                ++recusas[partes[0].mid(7)][partes.value(1)];
            } else if (partes[0] == QLatin1String("CTE")) {
                ctes << partes[1].toInt();
                ++criados;
            } else if (partes[0] == QLatin1String("MDFE")) {
                manifestos << partes[1].toInt();
                // Remembers the number the workstation was told for each tag, to be compared with
                // the stored row further down.
                numeroDoManifesto[partes[2]] = partes[1].toInt();
                ++numerados;
            } else if (partes[0] == QLatin1String("EDICAO")) {
                ++edicoes[k];
            } else {
                ADD_FAILURE() << Estacao(k + 1).toStdString() << ": " << linha.toStdString();
            }
        }
        EXPECT_EQ(criados, kPedidos) << Estacao(k + 1).toStdString();
        EXPECT_EQ(numerados, kPedidos) << Estacao(k + 1).toStdString();
        EXPECT_EQ(edicoes[k], kPedidos) << Estacao(k + 1).toStdString();
    }
    int total = 0;
    for (auto fase = recusas.cbegin(); fase != recusas.cend(); ++fase) {
        for (auto texto = fase.value().cbegin(); texto != fase.value().cend(); ++texto) {
            std::cout << "refusals " << fase.key().toStdString() << " " << texto.value() << ": "
                      << texto.key().toStdString() << std::endl;
            // A phase without an entry yields an empty set, so any refusal under it fails.
            EXPECT_TRUE(permitidas.value(fase.key()).contains(texto.key()))
                << fase.key().toStdString() << ": " << texto.key().toStdString();
            total += texto.value();
        }
    }
    // Without a single refusal the run would say nothing about two workstations colliding, so it
    // does not count as a pass.
    EXPECT_GT(total, 0) << "the two workstations never met";

    // No number twice: the CT-e are 1..2N of series 1, the manifests 2..2N+1 after the shared
    // one, each in the table once under what its workstation was told.
    std::sort(ctes.begin(), ctes.end());
    std::sort(manifestos.begin(), manifestos.end());
    QList<int> esperados, esperadosMDFe;
    // For 40 requests this expects CT-e 1 to 80 and manifests 2 to 81. Comparing whole sorted
    // lists catches a repeated number as well as a gap.
    for (int n = 1; n <= 2 * kPedidos; ++n) {
        esperados << n;
        esperadosMDFe << kManifestoComum + n;
    }
    EXPECT_EQ(ctes, esperados);
    EXPECT_EQ(manifestos, esperadosMDFe);
    EXPECT_EQ(c.ExecScalar("select count(*) from TB_CTE").toInt(), 2 * kPedidos);
    // One more than the manifests created, for the shared one inserted above.
    EXPECT_EQ(c.ExecScalar("select count(*) from TBMDFE").toInt(), 2 * kPedidos + 1);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(
            c.ExecScalar("select count(*) from TB_CTE where FUNCIO_EMISSOR_CTE = ?", {Estacao(k)})
                .toInt(),
            kPedidos);
        for (int i = 0; i < kPedidos; ++i) {
            const QString tag = TagManifesto(k, i);
            // list() joins every number stored under the tag, so a manifest saved twice would give
            // two numbers and differ from the single one expected. A tag without a row gives an
            // empty text, which fails too.
            EXPECT_EQ(
                c.ExecScalar("select list(ID_MDFE) from TBMDFE where PRODPRED_XPROD = ?", {tag})
                    .toString(),
                QString::number(numeroDoManifesto.value(tag)))
                << tag.toStdString();
        }
    }
    // The shared manifest keeps the last change of whichever workstation saved last.
    const QString ultima =
        c.ExecScalar("select PRODPRED_XPROD from TBMDFE where ID_MDFE = ?", {kManifestoComum})
            .toString();
    // Each workstation makes its changes in order and moves on after a success, so whichever saved
    // last did so with its final change, number 39.
    EXPECT_TRUE(ultima == TagEdicao(1, kPedidos - 1) || ultima == TagEdicao(2, kPedidos - 1))
        << ultima.toStdString();
}

}  // namespace
}  // namespace transport
