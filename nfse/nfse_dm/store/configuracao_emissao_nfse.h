#pragma once
// The emission data module set up afresh from the database before every fiscal action of the
// NFS-e list: the providing company (TBEMPRESA row 1) and the fiscal configuration row
// (TB_NFELETRONICA_CFG, its passwords stored encrypted) become the two records its Configurar
// takes; and the three operations of the list tab, each on a connection of its own.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "nfse/emission/core/configuracao_fx_nfse.h"
#include "nfse/emission/core/dados_prestador.h"
#include "nfse/emission/core/emissao_fluxo.h"

namespace platform::db {
class Connection;
}

namespace nfse {

class TdmNFSeEmissaoFx;

// The company of row 1. Its city by name and state (a homonym in another state is another
// municipality); the logo: EMP_LOGOMARCA, else the bytes of AArquivoLogo when it exists, one
// character per byte. No row: ERecusa "A empresa prestadora da NFS-e não está
// cadastrada.".
TDadosPrestadorNFSe LerDadosPrestador(platform::db::Connection& AConexao,
                                      const QString& AArquivoLogo, QString& ALogo);

// The component settings from the configuration row and the company; the program folder and
// the workstation's config.ini ([WEBSERVICE], [NFE] FoneSuporte, [NFSE]) as the program sees
// them. No configuration row: ERecusa "Configure o certificado e o ambiente fiscal
// da empresa.". AChave: the installation's key of the stored passwords (empty: read it).
TParametrosConfiguracaoNFSe LerParametrosConfiguracaoNFSe(platform::db::Connection& AConexao,
                                                          TDadosPrestadorNFSe& ADadosPrestador,
                                                          QByteArray AChave = {});

// Reads both records on a connection of its own and configures the module.
void ConfigurarEmissaoNFSe(TdmNFSeEmissaoFx& dm, const QByteArray& AChave = {});
// The module's Emitir and RecuperarAutorizacao on a transactional connection, its
// ConferirRTC on a plain one, each freed in every case.
TResultadoEmissaoNFSe EmitirRPS(TdmNFSeEmissaoFx& dm, std::int32_t ACodigo);
void RecuperarRPS(TdmNFSeEmissaoFx& dm, std::int32_t ACodigo);
QString ConferirRTCEmitida(TdmNFSeEmissaoFx& dm, std::int32_t ACodigo, const QString& AXML);

}  // namespace nfse
