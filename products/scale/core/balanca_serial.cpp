/*
 * Reads one weight from a serial counter scale and turns the outcome into a weight or a message
 * for the user. LerPesoBalanca drives the exchange: it configures a TBalanca from the file, opens
 * the port, sends the request and collects bytes until InterpretarRespostaBalanca recognises an
 * answer or the time runs out. Weights and failure codes travel in the same double, so a result
 * above zero is a weight and the rest is mapped to a message. Configuration errors are thrown as
 * EErro and end up as message text too.
 */
#include "products/scale/core/balanca_serial.h"

#include "platform/base/erro.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSerialPort>
#include <cmath>

namespace products {

using platform::base::EErro;
using namespace mensagens_balanca;

namespace {

constexpr char kEnq = 0x05;
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;

// The reading of the letters a scale sends in place of a weight.
std::optional<double> CodigoDasLetras(const QByteArray& campo) {
    // One matching letter anywhere in the field is enough, and the tests run in this order. No
    // match means that the caller should try to read a number.
    if (campo.contains('I'))
        return kLeituraInstavel;
    if (campo.contains('N'))
        return kLeituraNegativa;
    if (campo.contains('S'))
        return kLeituraSobrecarga;
    return std::nullopt;
}

void Validar(bool ok, const QString& nome, int valor) {
    if (!ok)
        throw EErro(
            QString::fromUtf8("Valor inválido para %1 da balança: %2.").arg(nome).arg(valor));
}

}  // namespace

// The request is a single ENQ whatever the model.
QByteArray RequisicaoBalanca(TModeloBalanca) {
    return QByteArray(1, kEnq);
}

std::optional<double> InterpretarRespostaBalanca(TModeloBalanca Modelo,
                                                 const QByteArray& Recebido) {
    if (Modelo == TModeloBalanca::Urano) {
        // Text up to ETX or CR, a leading STX allowed.
        int fim = -1;
        for (int i = 0; i < Recebido.size(); ++i)
            if (Recebido[i] == kEtx || Recebido[i] == '\r') {
                fim = i;
                break;
            }
        // No terminator yet: the empty result tells LerPeso to keep collecting bytes.
        if (fim < 0)
            return std::nullopt;
        QByteArray campo = Recebido.left(fim);
        if (const int stx = campo.lastIndexOf(kStx); stx >= 0)
            campo = campo.mid(stx + 1);
        if (const auto codigo = CodigoDasLetras(campo.toUpper().replace("KG", "")))
            return codigo;
        // At least one digit, a comma or point and one to three decimals are required; text such
        // as "12" does not match and counts as unstable.
        static const QRegularExpression numero(QStringLiteral("(-?)\\s*(\\d+)[,.](\\d{1,3})"));
        const auto m = numero.match(QString::fromLatin1(campo));
        if (!m.hasMatch())
            return kLeituraInstavel;
        if (!m.captured(1).isEmpty())
            return kLeituraNegativa;
        // Padding on the right turns the decimals into grams: "1,05" gives "050", so 1 * 1000 + 50
        // = 1050 and the result is 1.05 kg.
        const QString decimais = m.captured(3).leftJustified(3, QLatin1Char('0'));
        return (m.captured(2).toLongLong() * 1000 + decimais.toInt()) / 1000.0;
    }
    // STX + five characters + ETX; anything before the STX is noise of a previous frame.
    const int stx = Recebido.lastIndexOf(kStx);
    // A whole frame takes seven bytes from the STX: with the STX at index 2, the ETX is at index 8
    // and at least 9 bytes are needed.
    if (stx < 0 || Recebido.size() < stx + 7)
        return std::nullopt;
    const QByteArray campo = Recebido.mid(stx + 1, 5);
    if (Recebido[stx + 6] != kEtx)
        return kLeituraInstavel;
    if (const auto codigo = CodigoDasLetras(campo))
        return codigo;
    bool ok = false;
    // "01250" gives 1250 grams, or 1.25 kg. "00000" gives 0, the same value as
    // kLeituraTempoEsgotado, so an empty scale and a time-out look alike to the caller.
    const int gramas = campo.toInt(&ok);
    if (!ok || gramas < 0)
        return kLeituraInstavel;
    return gramas / 1000.0;
}

QString DispositivoPortaBalanca(const QString& Porta) {
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = com.match(Porta.trimmed());
    if (m.hasMatch()) {
        const int n = m.captured(1).toInt();
        // "COM3" becomes /dev/ttyS2. A number outside 1 to 10, or one too large for toInt (which
        // then gives 0), falls through to the unchanged name.
        if (n >= 1 && n <= 10)
            return QStringLiteral("/dev/ttyS%1").arg(n - 1);
    }
    return Porta.trimmed();
}

TBalanca::TBalanca() = default;

// Defined here because the header only declares QSerialPort, and unique_ptr needs the complete
// type to delete it.
TBalanca::~TBalanca() {
    Desativar();
}

void TBalanca::DefinirModelo(int Modelo) {
    // The setters check before storing, so a refused value leaves the previous setting in place.
    Validar(Modelo >= 0 && Modelo <= 3, QStringLiteral("o modelo"), Modelo);
    FModelo = static_cast<TModeloBalanca>(Modelo);
}

void TBalanca::DefinirVelocidade(int Velocidade) {
    Validar(Velocidade > 0, QStringLiteral("a velocidade"), Velocidade);
    FVelocidade = Velocidade;
}

void TBalanca::DefinirDataBits(int Posicao) {
    Validar(Posicao >= 0 && Posicao <= 3, QStringLiteral("os data bits"), Posicao);
    // Stores the number of bits, not the list position: position 3 becomes 8 data bits.
    FDataBits = Posicao + 5;
}

void TBalanca::DefinirStopBits(int Posicao) {
    // Position 1 stands for 1.5 stop bits; it is accepted here and refused by Ativar.
    Validar(Posicao >= 0 && Posicao <= 2, QStringLiteral("os stop bits"), Posicao);
    FStopBits = Posicao;
}

void TBalanca::DefinirParidade(int Posicao) {
    // This range matches the five entries of the parity table that Ativar indexes with the value.
    Validar(Posicao >= 0 && Posicao <= 4, QStringLiteral("a paridade"), Posicao);
    FParidade = Posicao;
}

void TBalanca::DefinirControleFluxo(int Posicao) {
    Validar(Posicao >= 0 && Posicao <= 3, QStringLiteral("o controle de fluxo"), Posicao);
    FControleFluxo = Posicao;
}

void TBalanca::Ativar() {
    // Frees the port before reopening it, so a second call is allowed; if this call then fails,
    // the earlier connection is already gone.
    Desativar();
    if (FStopBits == 1)
        throw EErro(kStopBitsSemSuporte);
    // Kept local until fully configured: any early exit below destroys it, which closes the port
    // and leaves FSerial empty.
    auto serial = std::make_unique<QSerialPort>();
    serial->setPortName(DispositivoPortaBalanca(FPorta));
    if (!serial->open(QIODevice::ReadWrite))
        return;  // no connection: the reading says so
    static const QSerialPort::Parity paridades[] = {
        QSerialPort::NoParity, QSerialPort::OddParity, QSerialPort::EvenParity,
        QSerialPort::MarkParity, QSerialPort::SpaceParity};
    // Positions 2 and 3 both select hardware control.
    static const QSerialPort::FlowControl fluxos[] = {
        QSerialPort::NoFlowControl, QSerialPort::SoftwareControl, QSerialPort::HardwareControl,
        QSerialPort::HardwareControl};
    const bool ok =
        serial->setBaudRate(FVelocidade) &&
        serial->setDataBits(static_cast<QSerialPort::DataBits>(FDataBits)) &&
        serial->setStopBits(FStopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        serial->setParity(paridades[FParidade]) && serial->setFlowControl(fluxos[FControleFluxo]);
    if (!ok)
        throw EErro(QString::fromUtf8("A porta serial %1 recusou a configuração da balança: %2")
                        .arg(FPorta, serial->errorString()));
    serial->clear();
    FSerial = std::move(serial);
}

double TBalanca::LerPeso(int TimeOutMs) {
    if (!FSerial || !FSerial->isOpen()) {
        FUltimaLeitura = kLeituraSemConexao;
        return FUltimaLeitura;
    }
    // Drops late bytes of an earlier answer, which could otherwise be taken for the answer to this
    // request.
    FSerial->clear(QSerialPort::Input);
    FSerial->write(RequisicaoBalanca(FModelo));
    QElapsedTimer relogio;
    // Started before the write, so sending counts against the limit: with 1000 ms allowed and 400
    // ms gone, the next wait lasts at most 600 ms.
    relogio.start();
    FSerial->waitForBytesWritten(TimeOutMs);
    QByteArray recebido;
    while (true) {
        const qint64 resta = TimeOutMs - relogio.elapsed();
        if (resta <= 0) {
            FUltimaLeitura = kLeituraTempoEsgotado;
            return FUltimaLeitura;
        }
        if (FSerial->bytesAvailable() == 0 && !FSerial->waitForReadyRead(int(resta)))
            continue;  // the time-out check above ends the wait
        // A frame can arrive in pieces, so the bytes accumulate and the whole buffer is
        // interpreted again after each read.
        recebido += FSerial->readAll();
        if (const auto leitura = InterpretarRespostaBalanca(FModelo, recebido)) {
            FUltimaLeitura = *leitura;
            return FUltimaLeitura;
        }
    }
}

void TBalanca::Desativar() {
    if (FSerial) {
        FSerial->close();
        FSerial.reset();
    }
}

std::unique_ptr<TBalanca> CriarBalancaConfigurada(const QString& Arquivo, int& TimeOutMs) {
    auto balanca = std::make_unique<TBalanca>();
    TimeOutMs = 1000;
    bool existe = false;
    const TConfiguracaoBalanca c = LerConfiguracaoBalanca(Arquivo, &existe);
    // Without the file the model stays Nenhuma, which LerPesoBalanca reports as not configured
    // before it touches a port.
    if (!existe)
        return balanca;
    balanca->DefinirModelo(c.Modelo);
    balanca->DefinirPorta(c.Porta);
    balanca->DefinirVelocidade(c.Velocidade);
    balanca->DefinirDataBits(c.DataBits);
    balanca->DefinirStopBits(c.StopBits);
    balanca->DefinirParidade(c.Paridade);
    balanca->DefinirControleFluxo(c.HandShake);
    TimeOutMs = c.TimeOut;
    return balanca;
}

TLeituraPeso LerPesoBalanca(const QString& Arquivo) {
    TLeituraPeso r;
    try {
        int timeout = 1000;
        auto balanca = CriarBalancaConfigurada(Arquivo, timeout);
        if (balanca->Modelo() == TModeloBalanca::Nenhuma) {
            r.Mensagem = kNaoConfigurada;
            return r;
        }
        balanca->Ativar();
        const double peso = balanca->LerPeso(timeout);
        // The codes are whole numbers held in a double; the conversion lets the switch compare
        // them, for example -9.0 as -9.
        const int codigo = static_cast<int>(std::trunc(balanca->UltimaLeitura()));
        balanca->Desativar();
        if (peso > 0) {
            r.Peso = peso;
            return r;
        }
        switch (codigo) {
            // Also reached when the scale answers with a weight of zero; the message asks for the
            // product to be placed on it.
            case 0:
                r.Mensagem = kTempoEsgotado;
                break;
            case -10:
                r.Mensagem = kSobrecarga;
                break;
            case -9:
                r.Mensagem = kSemConexao;
                break;
            case -2:
                r.Mensagem = kNegativo;
                break;
            case -1:
                r.Mensagem = kInstavel;
                break;
            default:
                r.Mensagem = kFalhaLeitura.arg(codigo);
        }
    } catch (const platform::base::EErro& e) {
        r.Mensagem = e.Mensagem();
    } catch (const std::exception& e) {
        r.Mensagem = QString::fromUtf8(e.what());
    }
    return r;
}

}  // namespace products
