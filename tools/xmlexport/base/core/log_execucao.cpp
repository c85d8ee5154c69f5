/*
 * Keeps the exporter's execution log: one file per execution, in which a record's lines carry the
 * time, process and execution id. The logging functions pass to one shared EstadoLog, whose mutex
 * covers each call. A record first makes sure a file is open in the current log folder, then has
 * its secrets hidden, is split into lines and joins a buffer. The buffer goes to disk at once,
 * except for three batch markers, which wait for an interval or a full buffer. Closing keeps the
 * path and id, so a later record continues the same file.
 */
#include "tools/xmlexport/base/core/log_execucao.h"

#include "platform/os/program_info.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/gravacao_arquivo.h"
#include "tools/xmlexport/base/core/ocultar_segredos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace tools::xmlexport {

namespace {

constexpr qsizetype kTamanhoBuffer = 64 * 1024;
constexpr qint64 kIntervaloDescargaMs = 1000;
const char kBom[] = "\xEF\xBB\xBF";

// Milliseconds of the monotonic clock, which a change of the wall clock does not move; only
// differences mean anything. 5 s and 250000000 ns give 5250.
qint64 TicksSistema() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool MarcadorEmLote(const QString& marcador) {
    return marcador == QLatin1String("ANALISE_PROTOCOLO") ||
           marcador == QLatin1String("ANALISE_VALORES") || marcador == QLatin1String("DECISAO");
}

// The text's lines at CR LF, CR or LF; a final break adds no empty line.
QStringList LinhasDoTexto(const QString& texto) {
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            linhas << texto.mid(inicio, i - inicio);
            if (c == QLatin1Char('\r') && i + 1 < n && texto.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
            inicio = i + 1;
        }
    }
    // "a", CR LF, "b", LF gives two lines, a and b; an empty text gives one empty line, so that it
    // still leaves a record.
    if (inicio < n || linhas.isEmpty()) {
        linhas << texto.mid(inicio);
    }
    return linhas;
}

// The local time as "yyyy-mm-dd hh:nn:ss.zzz".
QByteArray HoraLocal() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    char texto[32];
    const int n =
        std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d.%03d",
                      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec, int(ts.tv_nsec / 1000000));
    return QByteArray(texto, n);
}

// Opens the file for appending with the exclusive lock; -1 with errno set when it cannot.
int AbrirComTrava(const QString& caminho, int flagsCriacao) {
    // O_CLOEXEC keeps the descriptor, and the lock with it, from programs started by this one.
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_RDWR | O_APPEND | O_CLOEXEC | flagsCriacao, 0640);
    if (fd < 0) {
        return -1;
    }
    // With LOCK_NB a file locked elsewhere fails at once instead of making the caller wait.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

// The log's state behind one mutex. Public methods take it and the private ones expect it held; it
// is not recursive, so a private method must not call a public one.
class EstadoLog {
public:
    ~EstadoLog() {
        std::lock_guard<std::mutex> g(trava_);
        FecharEscritor();
        pasta_.clear();
        caminho_.clear();
        id_.clear();
    }

    QString NovaExecucao(const QString& mensagem) {
        std::lock_guard<std::mutex> g(trava_);
        IniciarArquivo(mensagem);
        return id_;
    }

    QString Id() {
        std::lock_guard<std::mutex> g(trava_);
        Garantir();
        return id_;
    }

    QString Arquivo() {
        std::lock_guard<std::mutex> g(trava_);
        Garantir();
        return caminho_;
    }

    void Registrar(const QString& marcador, const QString& texto) {
        std::lock_guard<std::mutex> g(trava_);
        Garantir();
        QByteArray bloco;
        // The block is built whole before it joins the buffer, so a failure midway leaves no half
        // record.
        for (const QString& linha : LinhasDoTexto(OcultarSegredos(texto))) {
            bloco += Linha(marcador, linha);
        }
        buffer_ += bloco;
        if (buffer_.size() >= kTamanhoBuffer) {
            EscreverBuffer();
        }
        const qint64 agora = Agora();
        // With the last flush at 5000, a DECISAO at 5400 waits and one at 6000 is written. Any
        // other marker takes the waiting lines along, so the file keeps their order.
        if (!MarcadorEmLote(marcador) || agora - ultimaDescarga_ >= kIntervaloDescargaMs) {
            EscreverBuffer();
            ultimaDescarga_ = agora;
            ++descargas_;
        }
    }

    void Fechar() {
        std::lock_guard<std::mutex> g(trava_);
        FecharEscritor();
    }

    qint64 Descargas() {
        std::lock_guard<std::mutex> g(trava_);
        return descargas_;
    }

    void DefinirRelogio(std::function<qint64()> relogio) {
        std::lock_guard<std::mutex> g(trava_);
        relogio_ = std::move(relogio);
    }

private:
    qint64 Agora() const { return relogio_ ? relogio_() : TicksSistema(); }

    // Uses the id_ of the moment, which IniciarArquivo relies on for the head. Gives, after the
    // time, "[PID 42] [EXEC 1A2B3C4D] [FIM] text" and CR LF.
    QByteArray Linha(const QString& marcador, const QString& texto) const {
        QByteArray linha = HoraLocal();
        linha += " [PID ";
        linha += QByteArray::number(qint64(::getpid()));
        linha += "] [EXEC ";
        linha += id_.toLatin1();
        linha += "] [";
        linha += marcador.toUtf8();
        linha += "] ";
        linha += texto.toUtf8();
        linha += "\r\n";
        return linha;
    }

    // A new file with its head block; on failure the previous state stays as it was.
    void IniciarArquivo(const QString& mensagem) {
        const QString idAnterior = id_;
        // The eight hex digits after the opening brace: "{1a2b3c4d-..." gives 1A2B3C4D.
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).mid(1, 8).toUpper();
        const QString pasta = PastaLog();
        const QDateTime inicio = QDateTime::currentDateTime();
        const QString nome = QStringLiteral("xmlexport_") +
                             inicio.toString(QStringLiteral("yyyyMMdd_HHmmss_zzz")) +
                             QStringLiteral("_PID") + QString::number(qint64(::getpid())) +
                             QStringLiteral("_") + id + QStringLiteral(".log");
        const QString caminho = QDir(pasta).filePath(nome);
        auto falha = [&](const QString& motivo) {
            throw EExportadorXML(QStringLiteral("Nao foi possivel gravar o log em ") + pasta +
                                 QStringLiteral(": ") + motivo);
        };
        std::error_code ec;
        std::filesystem::create_directories(
            std::filesystem::path(QFile::encodeName(pasta).toStdString()), ec);
        if (ec) {
            falha(QString::fromLocal8Bit(ec.message().c_str()));
        }
        const int fd = AbrirComTrava(caminho, O_CREAT | O_EXCL);
        if (fd < 0) {
            falha(TextoErroSistema(errno));
        }
        // The head is written with the new id; the id is kept only once the head is on disk.
        id_ = id;
        QByteArray cabecalho(kBom);
        for (const QString& linha : LinhasDoTexto(OcultarSegredos(mensagem))) {
            cabecalho += Linha(QStringLiteral("INICIO"), linha);
        }
        // Put back before anything is written, so a failed write leaves the former execution
        // current.
        id_ = idAnterior;
        const QString programa = platform::os::ExecutablePath();
        cabecalho +=
            (QStringLiteral("APLICATIVO=") + programa + QStringLiteral("\r\n") +
             QStringLiteral("EXECUTAVEL_MODIFICADO_EM=") +
             QFileInfo(programa).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
             QStringLiteral("\r\n"))
                .toUtf8();
        // A head that did not get through is removed with its file. errno is saved first, since
        // close and unlink may change it.
        if (!GravarTudo(fd, cabecalho)) {
            const int e = errno;
            ::close(fd);
            ::unlink(QFile::encodeName(caminho).constData());
            falha(TextoErroSistema(e));
        }
        // The former file is closed only now that the new one has its head; the lines still
        // waiting go to the old file.
        try {
            FecharEscritor();
        } catch (const EExportadorXML&) {
            // The old file's tail is lost; the new execution starts regardless.
        }
        id_ = id;
        pasta_ = pasta;
        caminho_ = caminho;
        fd_ = fd;
        // Lines that could not reach the old file must not appear under the new id.
        buffer_.clear();
        ultimaDescarga_ = Agora();
    }

    void Garantir() {
        // A changed log folder starts a new execution with a new id, not a continuation; a
        // difference in letter case alone does not count.
        if (caminho_.isEmpty() || pasta_.compare(PastaLog(), Qt::CaseInsensitive) != 0) {
            IniciarArquivo(QStringLiteral("Inicializacao automatica do registro de analise."));
        }
        if (fd_ >= 0) {
            return;
        }
        // Here the file was closed, by FecharLog or a failed write. If it has since been deleted,
        // it is created again under the same name and id, with a line that says so.
        struct stat st {};
        const QByteArray nativo = QFile::encodeName(caminho_);
        int fd = -1;
        if (::stat(nativo.constData(), &st) != 0 && errno == ENOENT) {
            fd = AbrirComTrava(caminho_, O_CREAT | O_EXCL);
            if (fd >= 0 &&
                !GravarTudo(fd, QByteArray(kBom) +
                                    Linha(QStringLiteral("CONTINUACAO"),
                                          QStringLiteral("Continuando a mesma execucao.")))) {
                const int e = errno;
                ::close(fd);
                errno = e;
                fd = -1;
            }
        } else {
            fd = AbrirComTrava(caminho_, 0);
        }
        if (fd < 0) {
            throw EExportadorXML(QStringLiteral("Falha ao gravar o log ") + caminho_ +
                                 QStringLiteral(": ") + TextoErroSistema(errno));
        }
        fd_ = fd;
    }

    // Hands the buffer to the file. On failure the writer is closed (the buffer kept), so
    // that the next write opens the file again.
    void EscreverBuffer() {
        if (fd_ < 0 || buffer_.isEmpty()) {
            return;
        }
        if (!GravarTudo(fd_, buffer_)) {
            const int e = errno;
            ::close(fd_);
            fd_ = -1;
            throw EExportadorXML(QStringLiteral("Falha ao gravar o log ") + caminho_ +
                                 QStringLiteral(": ") + TextoErroSistema(e));
        }
        buffer_.clear();
    }

    void FecharEscritor() {
        if (fd_ < 0) {
            return;
        }
        // If this throws, the descriptor is already closed and fd_ is -1, so it is not closed
        // twice.
        EscreverBuffer();
        ::close(fd_);
        fd_ = -1;
    }

    std::mutex trava_;
    QString pasta_;
    QString caminho_;
    QString id_;
    int fd_ = -1;
    QByteArray buffer_;
    qint64 ultimaDescarga_ = 0;
    qint64 descargas_ = 0;
    std::function<qint64()> relogio_;
};

EstadoLog& Estado() {
    static EstadoLog estado;
    return estado;
}

}  // namespace

QString PastaLog() {
    const QString variavel = qEnvironmentVariable("MRL_EXPORTADOR_LOG");
    if (!variavel.isEmpty()) {
        return variavel;
    }
    return platform::os::ProgramFolder() + QStringLiteral("LOG");
}

QString NovaExecucaoLog(const QString& mensagem) {
    return Estado().NovaExecucao(mensagem);
}

QString IdExecucaoLog() {
    return Estado().Id();
}

QString ArquivoLog() {
    return Estado().Arquivo();
}

void RegistrarLog(const QString& marcador, const QString& texto) {
    Estado().Registrar(marcador, texto);
}

void RegistrarRetornoSefaz(const QString& chave, const QString& retorno, int ambiente) {
    // `ambiente` counts from 0 and is logged from 1: 0 is written as 1.
    QString texto = QStringLiteral("Chave ") + chave + QStringLiteral("; ambiente ") +
                    QString::number(ambiente + 1);
    static const char* const tags[] = {"cStat", "xMotivo", "nProt", "chNFe", "dhRecbto"};
    for (const char* tag : tags) {
        const QString nome = QString::fromLatin1(tag);
        // Finds the first element of that name, with or without a namespace prefix or attributes.
        // The lookbehind passes over a self-closing tag, and the value may hold no nested element.
        const QRegularExpression re(
            QStringLiteral("<(?:[A-Za-z0-9_]+:)?") + nome +
            QStringLiteral("(?:\\s[^>]*)?(?<!/)>([^<]*)</(?:[A-Za-z0-9_]+:)?") + nome +
            QStringLiteral("\\s*>"));
        const auto m = re.match(retorno);
        if (m.hasMatch()) {
            texto += QStringLiteral("; ") + nome + QStringLiteral("=") + m.captured(1).left(600);
        }
    }
    if (retorno.isEmpty()) {
        texto += QStringLiteral("; retorno vazio");
    }
    RegistrarLog(QStringLiteral("SEFAZ_RETORNO"), texto);
}

void FinalizarLog(const QString& texto) {
    // FIM is no batch marker, so this also writes what was waiting; the file stays open.
    RegistrarLog(QStringLiteral("FIM"), texto);
}

void FecharLog() {
    Estado().Fechar();
}

qint64 DescargasLog() {
    return Estado().Descargas();
}

void DefinirRelogioLog(std::function<qint64()> relogio) {
    Estado().DefinirRelogio(std::move(relogio));
}

}  // namespace tools::xmlexport
