/*
 * Runs a set of script files against one database in a single transaction, and reads a database's
 * version for the label of the selected entry. Executar checks its inputs, connects, loads the
 * files into the script engine, chains them behind the first and runs them; the error count then
 * decides between a direct commit and a question to the user. Failures inside the run end in its
 * outer catch, which rolls back and shows one message, while SelecionarBanco lets its errors reach
 * the caller.
 */
#include "tools/utilities/scriptrunner/store/executor_scripts.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "tools/utilities/core/mensagem_erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tools::scriptrunner {

using framework::TMensagemControl;
using platform::db::Connection;

namespace {

// A failure of the run, for the error message.
class EExecucao : public platform::base::EErro {
public:
    using EErro::EErro;
};

// An EErro brings its message as a QString; the what() of other exceptions is bytes, read here in
// the local 8-bit encoding.
QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromLocal8Bit(e.what());
}

// A database failure in the system's words, the engine's own text as the detail.
[[noreturn]] void FalhaBanco(const QString& texto, const platform::db::DbError& e) {
    throw EExecucao(texto + QStringLiteral("\r\n\r\nDetalhe: ") + e.Mensagem());
}

QString TextoSemConexao(const TConfigBD& banco) {
    return QString::fromUtf8("Não foi possível conectar ao banco de dados %1.")
        .arg(banco.GetStringConexao());
}

// Decodes the whole file before cutting it into lines. With CRLF turned into LF first,
// "a;\r\nb;\r\n" gives "a;" and "b;" with no stray carriage return.
QStringList LinhasArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        throw EExecucao(QString::fromUtf8("Não foi possível ler o arquivo %1: %2")
                            .arg(QDir::toNativeSeparators(caminho), f.errorString()));
    }
    QString texto = platform::db::DecodeScriptBytes(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split('\n');
    // A final line break leaves an empty piece after the split, which is not a line of the script.
    // One piece is dropped, so "a\n\n" still keeps its blank line, and an empty file gives no
    // lines.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) {
        linhas.removeLast();
    }
    return linhas;
}

}  // namespace

platform::db::ConnectionParams ParametrosConexao(const TConfigBD& banco,
                                                 const framework::LoginBanco& login) {
    platform::db::ConnectionParams p;
    // The trim makes a server of blanks count as empty, which selects the embedded engine.
    p.server = banco.Servidor.trimmed();
    p.port = banco.Porta;
    p.database = banco.Caminho;
    p.user = login.usuario;
    p.password = login.senha;
    p.charset = QStringLiteral("ISO8859_1");
    return p;
}

void SelecionarBanco(const TConfigBD& banco, const framework::LoginBanco& login, QString& rotulo) {
    // Set before connecting, so that the caller can show which database was meant even when the
    // rest fails.
    rotulo = QStringLiteral("Conectado a: ") + banco.GetStringConexao();
    Connection conexao(ParametrosConexao(banco, login));
    conexao.SetAutoReconnect(false);
    try {
        conexao.Open();
    } catch (const platform::db::DbError& e) {
        FalhaBanco(TextoSemConexao(banco), e);
    }
    try {
        const QString versao =
            conexao.ExecScalar(QStringLiteral("select versao_banco from tbcontrole")).toString();
        rotulo += QString::fromUtf8("       Versão: ") + versao;
    } catch (const platform::db::DbError& e) {
        // Closed before FalhaBanco throws. The label has no version part yet, because the append
        // runs after the read has succeeded.
        conexao.Close();
        FalhaBanco(QString::fromUtf8("Não foi possível ler a versão do banco de dados %1.")
                       .arg(banco.GetStringConexao()),
                   e);
    } catch (...) {
        conexao.Close();
        throw;
    }
    conexao.Close();
}

TFimExecucao TExecutorScripts::Executar(const QString& pasta, const TConfigBD* banco,
                                        const QStringList& arquivos, const QString& arquivoLog) {
    // Reset ahead of the refusals, so that Conectou() and Erros() do not report an earlier run.
    conectou_ = false;
    erros_ = 0;
    if (pasta.trimmed().isEmpty()) {
        TMensagemControl::ShowErro(kMensagemSemPasta);
        return TFimExecucao::Recusada;
    }
    if (banco == nullptr) {
        TMensagemControl::ShowErro(kMensagemSemBanco);
        return TFimExecucao::Recusada;
    }
    std::unique_ptr<Connection> conexao;
    TFimExecucao fim = TFimExecucao::Falhou;
    try {
        // The connection is owned outside the try because the catch and the final Close need it.
        // The engine built on it lives inside the try, so it is destroyed before either of them
        // runs.
        platform::db::ScriptRunner motor(
            *(conexao = std::make_unique<Connection>(ParametrosConexao(*banco, login_))));
        // The run goes on after a failing command, counting it; the scripts may not end the
        // run's transaction, so that No undoes the whole run.
        motor.SetStopOnError(false);
        motor.SetRefuseTransactionControl(true);
        motor.SetSpoolFile(arquivoLog);
        // The old log goes before the connection opens, so one that cannot be deleted stops the
        // run with the database untouched. QFile::remove also returns false for a missing file,
        // hence the check for existence.
        if (QFileInfo::exists(arquivoLog) && !QFile::remove(arquivoLog)) {
            throw EExecucao(QString::fromUtf8("Não foi possível excluir o arquivo de log %1.")
                                .arg(QDir::toNativeSeparators(arquivoLog)));
        }
        // Both callbacks are handed over here, so the caller has to assign them before calling
        // Executar.
        motor.onConsolePut = AoSaida;
        motor.onProgress = AoProgresso;
        // The run's transaction belongs to this connection: a new link could not carry on the work
        // done before the loss.
        conexao->SetAutoReconnect(false);
        try {
            conexao->Open();
        } catch (const platform::db::DbError& e) {
            FalhaBanco(TextoSemConexao(*banco), e);
        }
        // Stays true when a later step fails, since it tells that the connection opened and not
        // that the run went well.
        conectou_ = true;
        conexao->StartTransaction();

        motor.ClearScripts();
        for (const QString& nome : arquivos) {
            // Each file is read before the first command runs, so an unreadable one fails the run
            // with nothing executed. The name is stored without its folder, and the "@" lines
            // below use that same name.
            motor.AddScript(QFileInfo(nome).fileName(), LinhasArquivo(QDir(pasta).filePath(nome)));
        }
        if (motor.Scripts().isEmpty()) {
            throw EExecucao(kMensagemSemScript);
        }
        // Script 0 heads the chain and gets one line for each other script: with A.SQL, B.SQL and
        // C.SQL, A ends in "@B.SQL" and "@C.SQL". This keeps the list order, and a single file
        // gets no line.
        for (int i = 1; i < motor.Scripts().size(); ++i) {
            motor.Scripts()[0].lines.append(QStringLiteral("@") + motor.Scripts()[i].name);
        }
        motor.ValidateAll();
        motor.ExecuteAll();
        erros_ = motor.ErrorCount();
        if (erros_ == 0) {
            conexao->Commit();
            TMensagemControl::ShowInformacao(kTituloPrograma, kMensagemSucesso);
            fim = TFimExecucao::SemErros;
        } else {
            // The transaction is still open while the question waits. An answer other than mrYes
            // rolls back, so the commit needs an explicit Yes.
            const auto resposta = TMensagemControl::ShowCaixa(
                QStringLiteral("Ocorreram \"%1\" erros durante a execução do script, deseja "
                               "confirmar as transações efetudas mesmo assim?")
                    .arg(erros_),
                QStringLiteral("Erro"), framework::MB_PERGUNTA_NAO_PADRAO);
            if (resposta == framework::mrYes) {
                conexao->Commit();
                TMensagemControl::ShowInformacao(kTituloPrograma, kMensagemGravadas);
                fim = TFimExecucao::Gravada;
            } else {
                conexao->Rollback();
                TMensagemControl::ShowInformacao(kTituloPrograma, kMensagemDesfeitas);
                fim = TFimExecucao::Desfeita;
            }
        }
    } catch (const std::exception& e) {
        // Rolls back before the message is shown, so the transaction does not stay open until the
        // user closes the dialog. After a failed Open there is nothing to undo.
        if (conexao && conexao->IsOpen()) {
            try {
                conexao->Rollback();
            } catch (const std::exception&) {
                // The link is gone: the server rolls the transaction back itself.
            }
        }
        // The engine's refusal of a command or of the commit, in the system's words first.
        QString texto = TextoErro(e);
        const auto* perdida = dynamic_cast<const platform::db::ConnectionLostError*>(&e);
        // Tested ahead of the DbError case: when the link falls during the commit the outcome is
        // unknown, so the text sends the user to check the database instead of calling the run
        // refused.
        if (perdida && perdida->DuringCommit())
            texto = QString::fromUtf8(
                        "A ligação com o banco de dados caiu durante a gravação: não é possível "
                        "saber se as alterações dos scripts foram gravadas. Confira o banco de "
                        "dados antes de executar os scripts de novo.\r\n\r\nDetalhe: ") +
                    perdida->Mensagem();
        else if (const auto* db = dynamic_cast<const platform::db::DbError*>(&e))
            texto = QString::fromUtf8(
                        "O banco de dados recusou a execução dos scripts.\r\n\r\n"
                        "Detalhe: ") +
                    db->Mensagem();
        tools::utilities::MostrarErro(
            QStringLiteral("Erro"),
            QStringLiteral("Ocorreu o seguinte erro: ") + QStringLiteral("\n") + texto);
        fim = TFimExecucao::Falhou;
    }
    // Shared end of the committed, undone and failed runs; the pointer is still null if building
    // the connection threw.
    if (conexao) {
        conexao->Close();
    }
    return fim;
}

}  // namespace tools::scriptrunner
