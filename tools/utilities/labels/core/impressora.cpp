/*
 * Lists the ports and queues a label printer can be reached through and sends text to one of them
 * at a time. A name that begins with a slash is a device file, written to at once by Enviar;
 * another name is a CUPS queue, whose text gathers in FTrabalho until Fechar submits it as one
 * job. Abrir must come before Enviar, and at most one of FDescritor and FFila marks the open port.
 * Fechar ends a good print, while Cancelar, also run by Abrir and the destructor, drops unsent
 * queue text.
 */
#include "tools/utilities/labels/core/impressora.h"

#include "platform/base/text_encoding.h"
#include "tools/utilities/labels/core/erro_impressao.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <cerrno>
#include <cstring>

namespace tools::labels {

namespace {

// Serial ports numbered above 64 are not offered.
constexpr int kUltimaSerial = 64;

QString TextoErroSistema(int erro) {
    return QString::fromLocal8Bit(std::strerror(erro));
}

// Judges a port by the number its name ends in: ttyS4 is kept, ttyS65 is beyond the limit, and a
// name without a final number is left out.
QStringList SeriaisDoSistema() {
    static const QRegularExpression numero(QStringLiteral("(\\d+)$"));
    QStringList r;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QRegularExpressionMatch m = numero.match(info.portName());
        if (m.hasMatch() && m.captured(1).toInt() <= kUltimaSerial) {
            r << info.systemLocation();
        }
    }
    return r;
}

// A connection to the configured print server (owned by the caller), or the default one.
class TConexaoCups {
public:
    // Splits at the last colon: "srv:8631" gives host srv and port 8631, while "srv" takes the
    // port from ippPort(). An empty name leaves the handle null, and the attempt to connect is
    // limited to 5000 ms.
    explicit TConexaoCups(const QString& servidor) {
        if (servidor.isEmpty()) {
            return;
        }
        const qsizetype doisPontos = servidor.lastIndexOf(QLatin1Char(':'));
        const QByteArray host = (doisPontos > 0 ? servidor.left(doisPontos) : servidor).toUtf8();
        const int porta = doisPontos > 0 ? servidor.mid(doisPontos + 1).toInt() : ippPort();
        FHttp = httpConnect2(host.constData(), porta, nullptr, AF_UNSPEC,
                             HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
        if (!FHttp) {
            throw EImpressoraErro(
                QString::fromUtf8("Não foi possível conectar ao servidor de impressão %1.")
                    .arg(servidor));
        }
    }
    ~TConexaoCups() {
        if (FHttp) {
            httpClose(FHttp);
        }
    }
    // A copy would close the same handle a second time.
    TConexaoCups(const TConexaoCups&) = delete;
    TConexaoCups& operator=(const TConexaoCups&) = delete;
    http_t* Http() const { return FHttp; }

private:
    http_t* FHttp = nullptr;  // null: CUPS_HTTP_DEFAULT
};

QString ErroCups() {
    return QString::fromUtf8(cupsLastErrorString());
}

}  // namespace

TImpressora::TImpressora(TDispositivosImpressora dispositivos)
    : FDispositivos(std::move(dispositivos)) {
    // Filled in here so that Dispositivos can call it without a test; calling an empty
    // std::function throws.
    if (!FDispositivos.PortasSeriais) {
        FDispositivos.PortasSeriais = SeriaisDoSistema;
    }
}

TImpressora::~TImpressora() {
    // Drops rather than submits: sending a queue's job can throw, which a destructor must not do.
    Cancelar();
}

// The order is fixed as USB, parallel, serial, Bluetooth, for example /dev/usb/lp0, /dev/lp0,
// /dev/ttyS0, /dev/rfcomm0.
QStringList TImpressora::Dispositivos() const {
    static const QRegularExpression nomes(QStringLiteral("^(lp|rfcomm)\\d+$"));
    static const QRegularExpression usb(QStringLiteral("^lp\\d+$"));
    QStringList r;
    const QDir raiz(FDispositivos.PastaDispositivos);
    // QDir::System is what brings in device nodes, which are not regular files and would otherwise
    // be missing from the list.
    const QDir::Filters filtro = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& nome : QDir(raiz.filePath(QStringLiteral("usb"))).entryList(filtro)) {
        if (usb.match(nome).hasMatch()) {
            r << raiz.filePath(QStringLiteral("usb/") + nome);
        }
    }
    QStringList paralelas;
    QStringList bluetooth;
    for (const QString& nome : raiz.entryList(filtro, QDir::Name)) {
        if (nomes.match(nome).hasMatch()) {
            (nome.startsWith(QLatin1String("lp")) ? paralelas : bluetooth) << raiz.filePath(nome);
        }
    }
    r << paralelas << FDispositivos.PortasSeriais() << bluetooth;
    return r;
}

QStringList TImpressora::FilasImpressao() const {
    QStringList r;
    try {
        TConexaoCups conexao(FDispositivos.ServidorImpressao);
        cups_dest_t* destinos = nullptr;
        const int n = cupsGetDests2(conexao.Http(), &destinos);
        for (int i = 0; i < n; ++i) {
            // An instance is a set of saved options for a queue already listed; taking it too
            // would repeat the queue's name.
            if (!destinos[i].instance) {
                r << QString::fromUtf8(destinos[i].name);
            }
        }
        cupsFreeDests(n, destinos);
    } catch (const EImpressoraErro&) {
        // An unreachable print server offers no queue.
    }
    return r;
}

QStringList TImpressora::ImpressoraInstaladas() {
    FImpressorasInstaladas.clear();
    FImpressorasInstaladas << Dispositivos() << FilasImpressao();
    return FImpressorasInstaladas;
}

bool TImpressora::Abrir(const QString& porta) {
    // Whatever was open is given up first, including queue text not yet submitted. The list is
    // then rebuilt, so a device plugged in since the last call is accepted.
    Cancelar();
    if (!ImpressoraInstaladas().contains(porta)) {
        throw EImpressoraErro(
            QString::fromUtf8("A impressora \"%1\" não foi encontrada.").arg(porta));
    }
    FPorta = porta;
    // Device names are paths of the device folder, while a CUPS queue name cannot contain a slash,
    // so the first character tells them apart.
    if (!porta.startsWith(QLatin1Char('/'))) {
        FFila = true;
        FTrabalho.clear();
        return true;
    }
    // Without waiting: a device (or a pipe) that nobody reads fails at once.
    const int fd =
        ::open(QFile::encodeName(porta).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        throw EImpressoraErro(QString::fromUtf8("Não foi possível abrir a porta %1: %2")
                                  .arg(porta, TextoErroSistema(errno)));
    }
    // The descriptor stays non-blocking for its whole life, which is why Enviar has to wait with
    // poll.
    FDescritor = fd;
    return true;
}

bool TImpressora::Enviar(const QString& comando) {
    if (!PortaAberta()) {
        throw EImpressoraErro(QString::fromUtf8("A porta da impressora não está aberta."));
    }
    const QByteArray bytes = platform::base::EncodeWindows1252(comando);
    if (FFila) {
        // Only gathered: true here does not mean that the queue took the text, since a refusal
        // appears when Fechar submits it.
        FTrabalho += bytes;
        return true;
    }
    // A write may take only part of the text: of 5000 bytes it may accept 4096, and the next turn
    // sends the remaining 904.
    qsizetype enviados = 0;
    while (enviados < bytes.size()) {
        const ssize_t n =
            ::write(FDescritor, bytes.constData() + enviados, size_t(bytes.size() - enviados));
        if (n > 0) {
            enviados += n;
            continue;
        }
        // A signal interrupted the call before any byte went out, so the write is simply repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            throw EImpressoraErro(QString::fromUtf8("Não foi possível enviar para a porta %1: %2")
                                      .arg(FPorta, TextoErroSistema(errno)));
        }
        // The device cannot take more just now. The limit applies to each wait, not to the whole
        // text, so a slow printer that keeps accepting bytes does not time out.
        pollfd p{FDescritor, POLLOUT, 0};
        const int pronto = ::poll(&p, 1, FDispositivos.TempoLimiteMs);
        // Zero means the wait ran out; an error or hang-up on the device also ends the print. An
        // interrupted poll returns a negative value and goes back to the write.
        if (pronto == 0 || (pronto > 0 && (p.revents & (POLLERR | POLLHUP)))) {
            throw EImpressoraErro(
                QString::fromUtf8("A impressora da porta %1 não recebeu os dados.").arg(FPorta));
        }
    }
    return true;
}

void TImpressora::EnviarFila() {
    // One Print-Job of raw data to the queue of the configured server (or the system's).
    const QByteArray fila = FPorta.toUtf8();
    const QString servidor = FDispositivos.ServidorImpressao;
    const qsizetype doisPontos = servidor.lastIndexOf(QLatin1Char(':'));
    const QByteArray host = servidor.isEmpty() ? QByteArray("localhost")
                            : doisPontos > 0   ? servidor.left(doisPontos).toUtf8()
                                               : servidor.toUtf8();
    const int portaIpp =
        doisPontos > 0 && !servidor.isEmpty() ? servidor.mid(doisPontos + 1).toInt() : ippPort();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, host.constData(),
                     portaIpp, "/printers/%s", fila.constData());
    const QByteArray recurso = "/printers/" + fila;

    // Connects before the request is allocated, because the constructor can throw and the request
    // is freed by hand.
    TConexaoCups conexao(servidor);
    ipp_t* pedido = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Etiquetas");
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_RAW);
    // The length of the whole body: the request's attributes and the document.
    http_status_t estado = cupsSendRequest(conexao.Http(), pedido, recurso.constData(),
                                           ippLength(pedido) + size_t(FTrabalho.size()));
    // CONTINUE means the server is ready for the document. A good write returns the same status,
    // so it is also the value that the final test expects.
    if (estado == HTTP_STATUS_CONTINUE) {
        estado =
            cupsWriteRequestData(conexao.Http(), FTrabalho.constData(), size_t(FTrabalho.size()));
    }
    ipp_t* resposta = cupsGetResponse(conexao.Http(), recurso.constData());
    // CUPS keeps only its latest error, so status and text are both taken before any further call.
    const ipp_status_t resultado = cupsLastError();
    const QString erro = ErroCups();
    ippDelete(resposta);
    ippDelete(pedido);
    // Several statuses count as success, not just plain OK, hence a comparison with the last of
    // that range.
    if (estado != HTTP_STATUS_CONTINUE || resultado > IPP_STATUS_OK_EVENTS_COMPLETE) {
        throw EImpressoraErro(
            QString::fromUtf8("A fila %1 recusou a impressão: %2").arg(FPorta, erro));
    }
}

void TImpressora::Fechar() {
    if (FFila) {
        // Cleared before sending, so the port counts as closed even when EnviarFila throws.
        FFila = false;
        // The job is dropped whether or not the queue took it.
        struct TLimpar {
            QByteArray& t;
            // Runs during an exception as well, so refused text cannot slip into a later job.
            ~TLimpar() { t.clear(); }
        } limpar{FTrabalho};
        // A queue opened and closed without text submits no job.
        if (!FTrabalho.isEmpty()) {
            EnviarFila();
        }
        return;
    }
    if (FDescritor >= 0) {
        const int fd = FDescritor;
        FDescritor = -1;
        ::close(fd);
    }
}

// Has no effect on a port already closed, so Abrir and the destructor call it without asking.
void TImpressora::Cancelar() {
    FFila = false;
    FTrabalho.clear();
    if (FDescritor >= 0) {
        ::close(FDescritor);
        FDescritor = -1;
    }
}

std::shared_ptr<IImpressora> CriarImpressora() {
    return std::make_shared<TImpressora>();
}

}  // namespace tools::labels
