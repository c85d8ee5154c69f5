#pragma once

#include <QString>
#include <QStringList>

namespace platform::base {
class TMemIniFile;
}

// The service-code table the writers and readers share: an INI text with one section per code
// (its digits) and the key "Descricao".

namespace nfse::library {

class IFxNFSeXProvider;

// The lines of the table: the file named (trimmed) when it exists and holds text, else the
// program's "TabServicos".
QStringList CarregarTabelaServicos(const QString& arquivo);

// The description of a service code (its digits): from the outside text table when the
// provider's TabServicosExt is on, else from the table, its INI reloaded from the lines.
// carregadas keeps the lines this call last loaded into the INI: the same lines, unchanged
// since (a change detaches them), are not parsed again, so a list of a thousand items does not
// parse the table two thousand times.
QString DescricaoTabelaServicos(IFxNFSeXProvider* provedor, platform::base::TMemIniFile& ini,
                                const QStringList& linhas, QStringList& carregadas,
                                const QString& codigo);

// The table's lines parsed into ini and kept in carregadas (linhas filled from the provider's
// IniTabServicos file when empty); nothing when somenteUmaVez and carregado is set already.
void CarregarIniTabelaServicos(IFxNFSeXProvider* provedor, bool somenteUmaVez, bool& carregado,
                               QStringList& linhas, platform::base::TMemIniFile& ini,
                               QStringList& carregadas);

// UF and name of an IBGE city in the cities INI; both empty without one or when absent.
void NomeMunicipioUF(const platform::base::TMemIniFile* ini, int codigo, QString& xUF,
                     QString& xMunicipio);

}  // namespace nfse::library
