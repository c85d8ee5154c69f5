#include "platform/db/unclean_stop.h"

#include "platform/db/backup_service.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/log/log_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <mutex>
#include <set>
#include <vector>

namespace platform::db {

namespace {

using platform::log::LogWriter;

const QString kMarca = QStringLiteral(".em-uso.");

// A file this process holds locked for as long as it lives.
struct MarcaPropria {
    QString caminho;
    int fd = -1;
};

struct Estado {
    std::recursive_mutex mutex;
    // The files already checked by this process (also while their check runs, so that the
    // check's own attachments pass).
    std::set<QString> vistos;
    std::vector<MarcaPropria> marcas;
    std::function<void(const RecoveryReport&)> receptor;
    std::vector<RecoveryReport> pendentes;

    // A clean end: the markers go with the program.
    ~Estado() {
        for (const MarcaPropria& m : marcas) {
            ::unlink(QFile::encodeName(m.caminho).constData());
            ::close(m.fd);
        }
    }
};

Estado& Global() {
    static Estado estado;
    return estado;
}

QString Identificador(const QString& indice) {
    QString nome = indice;
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

struct Marcas {
    QStringList orfas;  // of programs that are gone (nobody holds their lock)
    int vivas = 0;      // of programs that have the file open now
};

// The markers beside the file. A marker appears under its final name only once its program
// holds its lock.
Marcas LerMarcas(const QFileInfo& banco) {
    Marcas marcas;
    const QDir pasta = banco.absoluteDir();
    const QString prefixo = banco.fileName() + kMarca;
    for (const QString& nome : pasta.entryList({prefixo + QLatin1Char('*')}, QDir::Files)) {
        const QString caminho = pasta.absoluteFilePath(nome);
        const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            marcas.orfas.append(caminho);
        else
            ++marcas.vivas;
        ::close(fd);
    }
    return marcas;
}

// This program's marker, locked, under its final name; nothing when the folder is not ours
// to write.
void DeixarMarca(Estado& estado, const QFileInfo& banco) {
    const QString final =
        banco.absoluteFilePath() + kMarca + QString::number(static_cast<qint64>(::getpid()));
    const QByteArray temporario =
        QFile::encodeName(banco.absoluteFilePath() + QStringLiteral(".em-uso-novo.") +
                          QString::number(static_cast<qint64>(::getpid())));
    const int fd = ::open(temporario.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::rename(temporario.constData(), QFile::encodeName(final).constData()) != 0) {
        ::unlink(temporario.constData());
        ::close(fd);
        return;
    }
    estado.marcas.push_back({final, fd});
}

QString TextoReparo(const QString& banco, const QStringList& indices) {
    return QStringLiteral(
               "O banco de dados \"%1\" não foi fechado corretamente na última vez em que foi "
               "usado. A verificação encontrou %2 e %3 a partir dos dados das tabelas: %4.")
        .arg(banco,
             indices.size() == 1 ? QStringLiteral("um índice danificado")
                                 : QStringLiteral("índices danificados"),
             indices.size() == 1 ? QStringLiteral("o reconstruiu")
                                 : QStringLiteral("os reconstruiu"),
             indices.join(QStringLiteral(", ")));
}

// Hands the reports kept so far to the receiver, outside the lock: the receiver may open a
// window whose event loop lets other threads attach meanwhile.
void EntregarPendentes(Estado& estado) {
    std::vector<RecoveryReport> pendentes;
    std::function<void(const RecoveryReport&)> receptor;
    {
        std::lock_guard trava(estado.mutex);
        if (!estado.receptor)
            return;
        receptor = estado.receptor;
        pendentes.swap(estado.pendentes);
    }
    for (const RecoveryReport& r : pendentes)
        receptor(r);
}

void RegistrarAchados(const QString& banco, const ValidationFindings& achados) {
    for (const QString& linha : achados.lines) {
        if (linha.contains(QStringLiteral("Error:")) || linha.contains(QStringLiteral("Warning:")))
            LogWriter::Global().Warning(
                QStringLiteral("Validação de \"%1\": %2").arg(banco, linha.trimmed()));
    }
}

// Validates, rebuilds what is damaged and validates again; raises when damage is left.
void VerificarEReparar(Estado& estado, const ConnectionParams& params, const QString& banco) {
    LogWriter::Global().Warning(
        QStringLiteral("O banco de dados \"%1\" não foi fechado pelo último programa que o "
                       "usou: validação pelo serviço do Firebird.")
            .arg(banco));
    ValidationFindings achados;
    try {
        achados = ValidateDatabase(params);
    } catch (const DbError& e) {
        // Without a verdict the file is opened as always: the attachment says what is wrong.
        LogWriter::Global().Error(e.Mensagem());
        return;
    }
    RegistrarAchados(banco, achados);
    if (achados.Clean()) {
        LogWriter::Global().Info(
            QStringLiteral("Validação de \"%1\": nenhum dano encontrado.").arg(banco));
        return;
    }
    RecoveryReport relatorio;
    relatorio.database = banco;
    if (achados.otherErrors.isEmpty()) {
        for (const QString& indice : achados.damagedIndexes) {
            try {
                RebuildIndex(params, indice);
                relatorio.rebuiltIndexes.append(indice);
                LogWriter::Global().Warning(
                    QStringLiteral("Índice %1 de \"%2\" danificado: reconstruído.")
                        .arg(indice, banco));
            } catch (const DbError& e) {
                LogWriter::Global().Error(
                    QStringLiteral("Índice %1 de \"%2\" danificado: não foi reconstruído. %3")
                        .arg(indice, banco, e.Mensagem()));
            }
        }
        try {
            achados = ValidateDatabase(params);
        } catch (const DbError& e) {
            LogWriter::Global().Error(e.Mensagem());
        }
        RegistrarAchados(banco, achados);
    }
    if (!achados.Clean()) {
        // A marker of no living program: every later open checks the file again.
        QFile danificado(banco + kMarca + QStringLiteral("danificado"));
        danificado.open(QIODevice::WriteOnly);
        const QString texto = UnrepairableDatabaseText(banco);
        LogWriter::Global().Error(texto);
        LogWriter::Global().Flush();
        throw ConnectionFailedError(texto);
    }
    relatorio.notice = TextoReparo(banco, relatorio.rebuiltIndexes);
    LogWriter::Global().Warning(relatorio.notice);
    LogWriter::Global().Flush();
    estado.pendentes.push_back(relatorio);
}

}  // namespace

void SetRecoveryReceiver(std::function<void(const RecoveryReport&)> receiver) {
    Estado& estado = Global();
    {
        std::lock_guard trava(estado.mutex);
        estado.receptor = std::move(receiver);
    }
    EntregarPendentes(estado);
}

void RebuildIndex(const ConnectionParams& params, const QString& index) {
    Connection c(params);
    c.Open();
    if (c.ExecScalar(QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = ?"),
                     {index})
            .toInt() != 1)
        throw DbError(QStringLiteral("O índice %1 não existe.").arg(index));
    const bool restricao =
        c.ExecScalar(QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS "
                                    "where RDB$INDEX_NAME = ?"),
                     {index})
            .toInt() > 0;
    // Each statement commits on its own: the rows are read again when the index comes back.
    if (!restricao)
        c.ExecSQL(QStringLiteral("alter index %1 inactive").arg(Identificador(index)));
    c.ExecSQL(QStringLiteral("alter index %1 active").arg(Identificador(index)));
}

QString UnrepairableDatabaseText(const QString& database) {
    return QStringLiteral(
               "O banco de dados \"%1\" está danificado e não pôde ser reparado. Restaure o "
               "último backup (Backup de Dados) antes de voltar a usá-lo.")
        .arg(database);
}

namespace detail {

namespace {

void Verificar(const ConnectionParams& params) {
    const QFileInfo banco(params.ResolvedDatabase());
    if (!banco.isFile())
        return;  // nothing to check: the attachment will say why it cannot open it
    const QString caminho = banco.absoluteFilePath();
    Estado& estado = Global();
    std::lock_guard trava(estado.mutex);
    if (!estado.vistos.insert(caminho).second)
        return;
    try {
        if (!LerMarcas(banco).orfas.isEmpty()) {
            // Programs that start together check one at a time; the later ones find the
            // markers gone.
            const QByteArray vez =
                QFile::encodeName(caminho + QStringLiteral(".em-uso-verificacao"));
            const int fd = ::open(vez.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::flock(fd, LOCK_EX);
            try {
                const Marcas marcas = LerMarcas(banco);
                if (!marcas.orfas.isEmpty() && marcas.vivas > 0) {
                    // The engine's validation waits on the programs at work on the file: the
                    // check is left, markers and all, to the next program that opens it alone.
                    LogWriter::Global().Warning(
                        QStringLiteral("O banco de dados \"%1\" não foi fechado pelo último "
                                       "programa que o usou; a verificação fica para quando "
                                       "nenhum outro programa o tiver aberto.")
                            .arg(caminho));
                } else if (!marcas.orfas.isEmpty()) {
                    VerificarEReparar(estado, params, caminho);
                    for (const QString& orfa : marcas.orfas)
                        QFile::remove(orfa);
                }
            } catch (...) {
                if (fd >= 0)
                    ::close(fd);
                throw;
            }
            // Done: a program waiting for its turn finds the markers gone.
            if (fd >= 0) {
                ::unlink(vez.constData());
                ::close(fd);
            }
        }
    } catch (...) {
        // Refused: the next attempt checks again (a restored file, say).
        estado.vistos.erase(caminho);
        throw;
    }
    DeixarMarca(estado, banco);
}

}  // namespace

void CheckAfterUncleanStop(const ConnectionParams& params) {
    if (!params.Embedded())
        return;
    Verificar(params);
    EntregarPendentes(Global());
}

}  // namespace detail

}  // namespace platform::db
