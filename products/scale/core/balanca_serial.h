#pragma once

#include "products/scale/core/configuracao_balanca.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QSerialPort;

namespace products {

// The last reading of a scale: a weight in kg, or one of these codes.
inline constexpr double kLeituraTempoEsgotado = 0;
inline constexpr double kLeituraInstavel = -1;
inline constexpr double kLeituraNegativa = -2;
inline constexpr double kLeituraSemConexao = -9;
inline constexpr double kLeituraSobrecarga = -10;

// The weighing exchange of a protocol: the request the computer sends and the reading of the
// scale's answer from the bytes received so far (nothing while the frame is incomplete).
// Filizola and Toledo counter scales answer ENQ with STX, five digits of grams and ETX, or
// "IIIII" (unstable), "NNNNN" (negative) and "SSSSS" (overload) in place of the digits. Urano
// answers ENQ with the weight as text with its decimal comma (or the same letters) up to ETX
// or CR.
QByteArray RequisicaoBalanca(TModeloBalanca Modelo);
std::optional<double> InterpretarRespostaBalanca(TModeloBalanca Modelo, const QByteArray& Recebido);

// The device of a port setting: "COM1" to "COM10" name the serial ports ttyS0 to ttyS9; any
// other value is a device file used as it is (USB adapters).
QString DispositivoPortaBalanca(const QString& Porta);

// A serial counter scale: the settings, opening the port, one weighing with a time-out and the
// last reading (a weight, or a code above).
class TBalanca {
public:
    TBalanca();
    ~TBalanca();
    TBalanca(const TBalanca&) = delete;
    TBalanca& operator=(const TBalanca&) = delete;

    // Each setter refuses a value outside its list (EErro).
    void DefinirModelo(int Modelo);
    void DefinirPorta(const QString& Porta) { FPorta = Porta; }
    void DefinirVelocidade(int Velocidade);
    void DefinirDataBits(int Posicao);
    void DefinirStopBits(int Posicao);
    void DefinirParidade(int Posicao);
    void DefinirControleFluxo(int Posicao);

    TModeloBalanca Modelo() const { return FModelo; }
    QString Porta() const { return FPorta; }
    int Velocidade() const { return FVelocidade; }
    int DataBits() const { return FDataBits; }
    int StopBits() const { return FStopBits; }
    int Paridade() const { return FParidade; }
    int ControleFluxo() const { return FControleFluxo; }

    // Opens the port; a port that cannot be opened leaves the scale without connection (the
    // next reading gives -9). Settings the serial layer refuses raise EErro.
    void Ativar();
    // One weighing: the weight in kg, or the code of the reading (0 when the time-out
    // expired).
    double LerPeso(int TimeOutMs);
    double UltimaLeitura() const { return FUltimaLeitura; }
    void Desativar();

private:
    TModeloBalanca FModelo = TModeloBalanca::Nenhuma;
    QString FPorta = QStringLiteral("COM1");
    int FVelocidade = 9600;
    int FDataBits = 8;
    int FStopBits = 0;
    int FParidade = 0;
    int FControleFluxo = 0;
    double FUltimaLeitura = 0;
    std::unique_ptr<QSerialPort> FSerial;
};

// The scale of balanca.cfg with its time-out (1000 ms and no protocol without the file). A
// value the scale refuses raises.
std::unique_ptr<TBalanca> CriarBalancaConfigurada(const QString& Arquivo, int& TimeOutMs);

// One reading for the GS1 label screen: the weight when one above zero was read, else the
// message to show under "Leitura de peso".
struct TLeituraPeso {
    std::optional<double> Peso;
    QString Mensagem;
};
TLeituraPeso LerPesoBalanca(const QString& Arquivo);

namespace mensagens_balanca {
inline const QString kTituloLeitura = QStringLiteral("Leitura de peso");
inline const QString kNaoConfigurada =
    QString::fromUtf8("Comunicação com a balança não foi configurada.");
inline const QString kTempoEsgotado =
    QStringLiteral("Tempo de leitura esgotado. Coloque o produto sobre a balança.");
inline const QString kSobrecarga = QStringLiteral("O peso excede a capacidade da balança.");
inline const QString kSemConexao = QString::fromUtf8("Não foi possível conectar à balança.");
inline const QString kNegativo = QStringLiteral("Peso negativo.");
inline const QString kInstavel = QString::fromUtf8("Peso instável. Faça uma nova leitura.");
inline const QString kFalhaLeitura = QStringLiteral("Falha na leitura do peso (%1).");
inline const QString kStopBitsSemSuporte = QString::fromUtf8(
    "A porta serial desta estação não aceita 1,5 stop bits. Escolha 1 ou 2 stop bits na "
    "configuração da balança.");
}  // namespace mensagens_balanca

}  // namespace products
