/*
 * Checks the scale code from the settings file up to a full reading. The first tests write
 * balanca.cfg into a temporary directory and compare what is read back; a table of raw frames then
 * exercises the parser without a port. The last two tests go through LerPesoBalanca, which gets
 * only the file's path, so model, port and time-out travel through that file. For a working port,
 * BalancaFalsa answers on a pseudo-terminal from its own thread while the test thread waits for
 * the reading.
 */
#include "products/scale/core/balanca_serial.h"

#include "platform/base/erro.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>
#include <atomic>
#include <thread>

namespace products {
namespace {

using namespace mensagens_balanca;

// WriteOnly truncates, so a call leaves only the new content, and f closes on return, before the
// code under test opens the file. A failed ASSERT leaves this helper only; the calling test goes
// on.
void Escrever(const QString& arquivo, const QByteArray& conteudo) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

TEST(ConfiguracaoBalancaTest, MissingOrBadValuesKeepTheirDefaults) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("balanca.cfg"));
    bool existe = true;
    EXPECT_EQ(LerConfiguracaoBalanca(arquivo, &existe), TConfiguracaoBalanca{});
    EXPECT_FALSE(existe);

    Escrever(arquivo, "MODELO=2\r\n");
    TConfiguracaoBalanca esperada;
    esperada.Modelo = 2;
    EXPECT_EQ(LerConfiguracaoBalanca(arquivo, &existe), esperada);
    EXPECT_TRUE(existe);

    // The four values reach 1000 in two ways: 0 and -5 are numbers that the reader replaces, ABC
    // and the empty text are not numbers and keep the default. The lines here end in LF alone,
    // which must read like CR LF.
    for (const char* timeout : {"0", "-5", "ABC", ""}) {
        Escrever(arquivo, QByteArray("MODELO=3\nVELOCIDADE=x\nTIME_OUT=") + timeout + "\n");
        const auto c = LerConfiguracaoBalanca(arquivo);
        EXPECT_EQ(c.TimeOut, 1000) << timeout;
        EXPECT_EQ(c.Velocidade, 9600);
        EXPECT_EQ(c.Modelo, 3);
    }
}

TEST(ConfiguracaoBalancaTest, TheFileIsWrittenInOrderWithCrLf) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("balanca.cfg"));
    TConfiguracaoBalanca c;
    c.Modelo = 1;
    c.Porta = QStringLiteral("COM3");
    c.Velocidade = 4800;
    c.DataBits = 2;
    c.StopBits = 2;
    c.Paridade = 2;
    c.HandShake = 1;
    c.TimeOut = 2500;
    GravarConfiguracaoBalanca(arquivo, c);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              "MODELO=1\r\nPORTA=COM3\r\nVELOCIDADE=4800\r\nDATA_BITS=2\r\nSTOP_BITS=2\r\n"
              "PARIDADE=2\r\nHAND_SHAKE=1\r\nTIME_OUT=2500\r\n");
    EXPECT_EQ(LerConfiguracaoBalanca(arquivo), c);
    EXPECT_THROW(GravarConfiguracaoBalanca(dir.filePath(QStringLiteral("nada/balanca.cfg")), c),
                 platform::base::EErro);
}

TEST(BalancaSerialTest, FramesOfEachProtocolAndPortNames) {
    using M = TModeloBalanca;
    struct Caso {
        M modelo;
        QByteArray recebido;
        std::optional<double> leitura;
    };
    // Digits without a comma count thousandths: 01234 is 1.234. Unstable, negative and overload
    // come back as special values, while nullopt stands for a frame without its end. In the fourth
    // case the short frame 01 is passed over and the next one gives 0.5. STX is a literal of its
    // own before digits because a hex escape would take them in.
    const Caso casos[] = {
        {M::Toledo,
         "\x02"
         "01234\x03",
         1.234},
        {M::Filizola,
         "\x02"
         "15000\x03",
         15.0},
        {M::Toledo,
         "\x02"
         "0123",
         std::nullopt},  // incomplete
        {M::Toledo,
         "\x02"
         "01\x03\x02"
         "00500\x03",
         0.5},
        {M::Toledo, "\x02IIIII\x03", kLeituraInstavel},
        {M::Filizola, "\x02NNNNN\x03", kLeituraNegativa},
        {M::Toledo, "\x02SSSSS\x03", kLeituraSobrecarga},
        {M::Urano, "\x02  1,234kg\x03", 1.234},
        {M::Urano, " 12,5\r", 12.5},
        {M::Urano, "  0,7", std::nullopt},
        {M::Urano, "\x02IIIII\x03", kLeituraInstavel},
        {M::Urano, "-0,150\r", kLeituraNegativa},
    };
    for (const auto& c : casos) {
        const auto r = InterpretarRespostaBalanca(c.modelo, c.recebido);
        ASSERT_EQ(r.has_value(), c.leitura.has_value()) << c.recebido.toHex().toStdString();
        if (r) {
            EXPECT_DOUBLE_EQ(*r, *c.leitura) << c.recebido.toHex().toStdString();
        }
    }
    // The port number less one gives the device, so COM10 is ttyS9; COM11 is outside the range and
    // comes back unchanged, as a device path does.
    EXPECT_EQ(DispositivoPortaBalanca(QStringLiteral("COM1")), "/dev/ttyS0");
    EXPECT_EQ(DispositivoPortaBalanca(QStringLiteral("COM10")), "/dev/ttyS9");
    EXPECT_EQ(DispositivoPortaBalanca(QStringLiteral("/dev/ttyUSB0")), "/dev/ttyUSB0");
    EXPECT_EQ(DispositivoPortaBalanca(QStringLiteral("COM11")), "COM11");
}

// A scale on a pseudo-terminal: answers each ENQ with the given bytes, in two parts, or
// stays silent when there are none.
class BalancaFalsa {
public:
    // The thread starts last because Atender needs the open mestre_. escravo_ stays open for the
    // object's life, so the pseudo-terminal keeps a slave side after the code under test closes
    // its own handle.
    explicit BalancaFalsa(QByteArray resposta) : resposta_(std::move(resposta)) {
        char nome[128] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        dispositivo_ = QString::fromLatin1(nome);
        thread_ = std::thread([this] { Atender(); });
    }
    // The join comes before the closes, so the thread cannot poll a closed descriptor.
    ~BalancaFalsa() {
        parar_ = true;
        thread_.join();
        close(escravo_);
        close(mestre_);
    }
    QString Dispositivo() const { return dispositivo_; }
    int Pedidos() const { return pedidos_; }

private:
    void Atender() {
        while (!parar_) {
            // The 20 ms limit brings the loop back to parar_ when nothing arrives; without it the
            // join in the destructor could wait forever.
            pollfd p{mestre_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            char c = 0;
            if (read(mestre_, &c, 1) == 1 && c == 0x05) {
                // Counted before the check for an empty answer, so the silent scale still reports
                // its request.
                ++pedidos_;
                if (resposta_.isEmpty())
                    continue;
                // A frame of 7 bytes goes out as 3 and then 4 with 20 ms between, so the reader
                // has to keep reading until the frame ends.
                const int metade = int(resposta_.size()) / 2;
                (void)!write(mestre_, resposta_.constData(), metade);
                usleep(20000);
                (void)!write(mestre_, resposta_.constData() + metade, resposta_.size() - metade);
            }
        }
    }
    QByteArray resposta_;
    int mestre_ = -1, escravo_ = -1;
    QString dispositivo_;
    std::thread thread_;
    std::atomic<bool> parar_{false};
    std::atomic<int> pedidos_{0};
};

TEST(BalancaSerialTest, AReadingAgainstAFakeScaleGivesTheWeightOrItsMessage) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("balanca.cfg"));
    struct Caso {
        const char* nome;
        int modelo;
        QByteArray resposta;
        std::optional<double> peso;
        QString mensagem;
    };
    const Caso casos[] = {
        {"Toledo weight",
         2,
         "\x02"
         "03250\x03",
         3.25,
         {}},
        {"Filizola weight",
         1,
         "\x02"
         "00125\x03",
         0.125,
         {}},
        {"Urano weight", 3, "\x02 10,000kg\x03", 10.0, {}},
        {"time-out", 2, "", std::nullopt, kTempoEsgotado},
        {"unstable", 2, "\x02IIIII\x03", std::nullopt, kInstavel},
        {"negative", 1, "\x02NNNNN\x03", std::nullopt, kNegativo},
        {"overload", 2, "\x02SSSSS\x03", std::nullopt, kSobrecarga},
        {"empty scale", 2,
         "\x02"
         "00000\x03",
         std::nullopt, kTempoEsgotado},
    };
    for (const auto& c : casos) {
        BalancaFalsa balanca(c.resposta);
        // A time-out of 300 ms keeps the silent case short yet leaves room for the 20 ms pause
        // inside an answer.
        Escrever(arquivo, QStringLiteral("MODELO=%1\r\nPORTA=%2\r\nTIME_OUT=300\r\n")
                              .arg(c.modelo)
                              .arg(balanca.Dispositivo())
                              .toLatin1());
        const auto r = LerPesoBalanca(arquivo);
        ASSERT_EQ(r.Peso.has_value(), c.peso.has_value())
            << c.nome << " " << r.Mensagem.toStdString();
        if (c.peso) {
            EXPECT_DOUBLE_EQ(*r.Peso, *c.peso) << c.nome;
        }
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(balanca.Pedidos(), 1) << c.nome;
    }
}

TEST(BalancaSerialTest, NoScaleAMissingPortAndSettingsThePortRefuses) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("balanca.cfg"));
    EXPECT_EQ(LerPesoBalanca(arquivo).Mensagem, kNaoConfigurada) << "no file";
    Escrever(arquivo, "MODELO=0\r\nPORTA=COM3\r\n");
    EXPECT_EQ(LerPesoBalanca(arquivo).Mensagem, kNaoConfigurada);
    Escrever(arquivo, "MODELO=2\r\nPORTA=/dev/nao-existe-balanca\r\n");
    EXPECT_EQ(LerPesoBalanca(arquivo).Mensagem, kSemConexao);
    // The port is the same missing one as above, yet the stop bits message is expected, so that
    // check must come before the attempt to open the port.
    Escrever(arquivo, "MODELO=2\r\nPORTA=/dev/nao-existe-balanca\r\nSTOP_BITS=1\r\n");
    EXPECT_EQ(LerPesoBalanca(arquivo).Mensagem, kStopBitsSemSuporte);
    // 7 is no model: LerPesoBalanca turns this into a message, while CriarBalancaConfigurada
    // raises EErro.
    Escrever(arquivo, "MODELO=7\r\n");
    EXPECT_FALSE(LerPesoBalanca(arquivo).Mensagem.isEmpty());
    int timeout = 0;
    EXPECT_THROW(CriarBalancaConfigurada(arquivo, timeout), platform::base::EErro);

    // Only MODELO=2: Toledo on COM1, 9600 baud, 8N1, no flow control, 1000 ms.
    Escrever(arquivo, "MODELO=2\r\n");
    auto b = CriarBalancaConfigurada(arquivo, timeout);
    EXPECT_EQ(b->Modelo(), TModeloBalanca::Toledo);
    EXPECT_EQ(b->Porta(), "COM1");
    EXPECT_EQ(b->Velocidade(), 9600);
    // Data bits come out as the real count, 8 for position 3, while the stop bits stay a position,
    // 0 for one stop bit.
    EXPECT_EQ(b->DataBits(), 8);
    EXPECT_EQ(b->StopBits(), 0);
    EXPECT_EQ(b->Paridade(), 0);
    EXPECT_EQ(b->ControleFluxo(), 0);
    EXPECT_EQ(timeout, 1000);
}

}  // namespace
}  // namespace products
