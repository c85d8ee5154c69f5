#include "framework/startup/store/atualizar_bd.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/os/program_info.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>

namespace framework {

using platform::db::Connection;
using platform::db::ScriptMessageKind;
using platform::db::ScriptRunner;

namespace {

const QString kMsgVersaoNaoSuportada = QStringLiteral(
    "Versão do Banco de dados atual não suportada pelo aplicativo, informe ao suporte técnico "
    "Morlan.");
const QString kMsgControle = QStringLiteral(
    "TBCONTROLE deve ter exatamente um registro de versão. A atualização foi bloqueada. Informe "
    "ao suporte técnico Morlan.");

QString ComBarra(const QString& pasta) {
    return pasta.endsWith('/') ? pasta : pasta + '/';
}

// The version a script brings: the four characters from the third of its name.
int NumeroDoScript(const QString& caminho) {
    const QString nome = QFileInfo(caminho).fileName();
    const QString texto = nome.mid(2, 4);
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (!ok) {
        throw EAtualizacaoBD(
            QStringLiteral("'%1' não é um valor inteiro válido (script %2).").arg(texto, nome));
    }
    return numero;
}

QStringList ScriptsOrdenados(const QString& pasta) {
    QDir dir(pasta);
    dir.setNameFilters({"UP*.SQL"});
    dir.setFilter(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList caminhos;
    const auto entradas = dir.entryInfoList();
    for (const QFileInfo& info : entradas) {
        caminhos << info.absoluteFilePath();
    }
    return caminhos;
}

}  // namespace

TdtmAtualizarBD::TdtmAtualizarBD(Aviso aviso, QString pastaScripts, QString pastaLog)
    : aviso_(std::move(aviso)),
      pastaScripts_(pastaScripts.isEmpty() ? platform::os::ProgramFolder() + "SCRIPTS"
                                           : std::move(pastaScripts)),
      pastaLog_(ComBarra(pastaLog.isEmpty() ? platform::os::ProgramFolder() + "LOG"
                                            : std::move(pastaLog))) {}

QString TdtmAtualizarBD::ArquivoLogDoDia() const {
    return pastaLog_ + "ATUBD_" + QDate::currentDate().toString("yyyyMMdd") + ".LOG";
}

int TdtmAtualizarBD::GetVersaoAtualBD(Connection& conexao) {
    if (!conexao.IsOpen()) {
        return -1;
    }
    const QVariant versao = conexao.ExecScalar(
        "select case when count(*) = 1 then min(versao_banco) end from tbcontrole");
    if (versao.isNull()) {
        throw EAtualizacaoBD(kMsgControle);
    }
    return versao.toInt();
}

void TdtmAtualizarBD::FDScriptConsolePut(const QString& mensagem, ScriptMessageKind tipo) {
    if (tipo != ScriptMessageKind::Echo && tipo != ScriptMessageKind::Error &&
        tipo != ScriptMessageKind::Command) {
        return;
    }
    FLogAtualizacao << QTime::currentTime().toString("hh:mm:ss") + " - " + mensagem.trimmed();
    if (tipo != ScriptMessageKind::Echo) {
        FLogAtualizacao << QString();
    }
}

void TdtmAtualizarBD::VerificarVersaoEAtualizar(Connection& conexao, bool ExibirAviso) {
    conexao.Open();
    FLogAtualizacao.clear();
    try {
        AplicarScripts(conexao);
        try {
            conexao.ExecSQL("execute procedure PR_MANUTENCAO_INDICES");
        } catch (const platform::db::DbError&) {
            // The index maintenance is a courtesy; its failure never blocks the login.
        }
    } catch (...) {
        conexao.Close();
        GravarLog();
        throw;
    }
    conexao.Close();
    GravarLog();
    VerificarVersaoSuportadaBancoDados(conexao, ExibirAviso);
}

void TdtmAtualizarBD::AplicarScripts(Connection& conexao) {
    for (const QString& arquivo : ScriptsOrdenados(pastaScripts_)) {
        const int versao = GetVersaoAtualBD(conexao);
        const int numero = NumeroDoScript(arquivo);
        if (versao >= numero || numero > kVersaoSuportada || !QFileInfo(arquivo).isFile()) {
            continue;
        }
        if (numero <= kUltimoScriptLegado) {
            // Legacy scripts run on their own: each statement commits, errors are only
            // reported, and the version is not checked after them.
            ScriptRunner runner(conexao);
            runner.onConsolePut = [this](const QString& m, ScriptMessageKind k) {
                FDScriptConsolePut(m, k);
            };
            runner.SetStopOnError(false);
            runner.ExecuteFile(arquivo);
            continue;
        }
        if (versao < kVersaoMinimaControlada) {
            throw EAtualizacaoBD(
                QStringLiteral("Aplique UP2436.SQL antes dos scripts de integracao do PDV."));
        }
        const int esperado = versao <= kUltimoScriptLegado ? kPrimeiroScriptControlado : versao + 1;
        if (numero != esperado) {
            throw EAtualizacaoBD(QStringLiteral("Script UP%1.SQL ausente.").arg(esperado));
        }
        AplicarScriptControlado(conexao, arquivo, numero);
    }
}

void TdtmAtualizarBD::AplicarScriptControlado(Connection& conexao, const QString& arquivo,
                                              int numero) {
    conexao.StartTransaction();
    try {
        ScriptRunner runner(conexao);
        runner.onConsolePut = [this](const QString& m, ScriptMessageKind k) {
            FDScriptConsolePut(m, k);
        };
        runner.SetStopOnError(true);
        runner.SetRefuseTransactionControl(true);
        const bool ok = runner.ExecuteFile(arquivo);
        if (!ok || GetVersaoAtualBD(conexao) != numero) {
            throw EAtualizacaoBD(
                QStringLiteral("Falha ao aplicar %1.").arg(QFileInfo(arquivo).fileName()));
        }
        conexao.Commit();
    } catch (...) {
        if (conexao.InTransaction()) {
            try {
                conexao.Rollback();
            } catch (const platform::db::DbError&) {
                // The first error is the one the user must see.
            }
        }
        throw;
    }
}

void TdtmAtualizarBD::GravarLog() const {
    if (FLogAtualizacao.isEmpty()) {
        return;
    }
    QDir().mkpath(pastaLog_);
    QSaveFile arquivo(ArquivoLogDoDia());
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return;
    }
    arquivo.write(FLogAtualizacao.join('\n').toUtf8());
    arquivo.write("\n");
    arquivo.commit();
}

void TdtmAtualizarBD::VerificarVersaoSuportadaBancoDados(Connection& conexao, bool ExibirAviso) {
    if (!conexao.IsOpen()) {
        conexao.Open();
    }
    int versao = -1;
    try {
        versao = GetVersaoAtualBD(conexao);
    } catch (...) {
        conexao.Close();
        throw;
    }
    conexao.Close();
    if (versao == kVersaoSuportada) {
        return;
    }
    if (!ExibirAviso) {
        throw EAtualizacaoBD(kMsgVersaoNaoSuportada);
    }
    if (aviso_) {
        aviso_(kMsgVersaoNaoSuportada, QStringLiteral("Aviso!"));
    }
}

}  // namespace framework
