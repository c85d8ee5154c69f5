#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace products {

// The scale protocols, by their position in the settings.
enum class TModeloBalanca { Nenhuma = 0, Filizola = 1, Toledo = 2, Urano = 3 };

// The serial scale of one workstation as balanca.cfg keeps it: positions of the dialog's
// lists (data bits 0..3 for 5..8, stop bits 0 = 1, 1 = 1,5, 2 = 2, parity none, odd, even,
// mark, space, flow control none, XON/XOFF, RTS/CTS, DTR/DSR), the port name, the baud rate
// and the reading time-out in milliseconds.
struct TConfiguracaoBalanca {
    int Modelo = 0;
    QString Porta = QStringLiteral("COM1");
    int Velocidade = 9600;
    int DataBits = 3;
    int StopBits = 0;
    int Paridade = 0;
    int HandShake = 0;
    int TimeOut = 1000;
    bool operator==(const TConfiguracaoBalanca&) const = default;
};

// The file's values over the defaults: a missing key or one that is not a whole number keeps
// its default, and a time-out of 0 or less reads as 1000. A missing file gives the defaults
// (no scale) and Existe false.
TConfiguracaoBalanca LerConfiguracaoBalanca(const QString& Arquivo, bool* Existe = nullptr);
// Replaces the file with the eight keys in order, Windows-1252, lines ended by CR LF; a
// failure raises EErro naming the file.
void GravarConfiguracaoBalanca(const QString& Arquivo, const TConfiguracaoBalanca& Config);

// The dialog's fixed lists.
const QStringList& ModelosBalanca();  // "Nenhuma", "Filizola", "Toledo", "Urano"
const QStringList& PortasBalanca();   // "COM1" ... "COM10"
const QList<int>& VelocidadesBalanca();

}  // namespace products
