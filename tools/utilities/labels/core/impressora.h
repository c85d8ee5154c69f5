#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tools::labels {

// The device layer of raw labels: the ports a label printer is reached through, opened one at
// a time, written as Windows-1252 bytes and closed.
class IImpressora {
public:
    virtual ~IImpressora() = default;
    // The port names the device layer finds.
    virtual QStringList ImpressoraInstaladas() = 0;
    // Opens one of the listed ports (EImpressoraErro otherwise, or when it cannot be opened).
    virtual bool Abrir(const QString& porta) = 0;
    // Closes the port; a print queue's job is submitted here.
    virtual void Fechar() = 0;
    // Closes the port after a failed print: a print queue's job is dropped unsent.
    virtual void Cancelar() = 0;
    // Sends the text as Windows-1252 bytes (EImpressoraErro when the port refuses it).
    virtual bool Enviar(const QString& comando) = 0;
};

// Where the device layer looks: the device folder (its USB printer class "usb/lpN", parallel
// "lpN" and Bluetooth serial "rfcommN" files), the serial ports and the print server of the
// system's queues.
struct TDispositivosImpressora {
    QString PastaDispositivos = QStringLiteral("/dev");
    // The serial ports' device paths (by default those Qt SerialPort lists, numbered up to 64).
    std::function<QStringList()> PortasSeriais;
    // "host:port" of the print server; empty: the system's own.
    QString ServidorImpressao;
    // A write that cannot go on for this long fails (the serial deadlock time-out).
    int TempoLimiteMs = 1000;
};

// The device layer on the label printers' device files and the print queues of CUPS (to which
// the text goes as one raw job). A device is a path of the device folder; a queue its name.
class TImpressora : public IImpressora {
public:
    explicit TImpressora(TDispositivosImpressora dispositivos = {});
    ~TImpressora() override;
    TImpressora(const TImpressora&) = delete;
    TImpressora& operator=(const TImpressora&) = delete;

    QStringList ImpressoraInstaladas() override;
    bool Abrir(const QString& porta) override;
    void Fechar() override;
    void Cancelar() override;
    bool Enviar(const QString& comando) override;

    bool PortaAberta() const { return FDescritor >= 0 || FFila; }
    QString Porta() const { return FPorta; }

    // The system's print queues (of the configured server).
    QStringList FilasImpressao() const;

private:
    QStringList Dispositivos() const;
    void EnviarFila();

    TDispositivosImpressora FDispositivos;
    QStringList FImpressorasInstaladas;
    QString FPorta = QStringLiteral("LPT1");
    int FDescritor = -1;
    bool FFila = false;
    QByteArray FTrabalho;
};

// A device layer for the print dialog.
std::shared_ptr<IImpressora> CriarImpressora();

}  // namespace tools::labels
