#pragma once

#include <QString>
#include <QStringList>

namespace platform::fxutil {

// The 27 states with their IBGE codes.
struct UnidadeFederativa {
    const char* sigla;
    int codigoIBGE;
    const char* nome;
};

const QList<UnidadeFederativa>& UnidadesFederativas();
const QStringList& SiglasUF();  // AC, AL, AP, AM, BA, ... in the table's order

// 0 when the abbreviation (exact upper case) is not a state.
int CodigoIBGEDaUF(const QString& uf);
// Empty when the code is not a state; 90 and 91 (the national environment) give "DF" when asked.
QString UFDoCodigoIBGE(int codigo, bool ambienteNacionalComoDF = false);
// One of the 27 abbreviations, exact upper case; "EX" (abroad) only when asked.
bool UFValida(const QString& uf, bool aceitarExterior = false);
QString NomeDaUF(const QString& uf);

}  // namespace platform::fxutil
