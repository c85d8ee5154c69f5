#pragma once
// One stored RPS turned into the DPS of the national layout inside the NFS-e component: the
// RPS and its service lines read on the caller's connection, every check that would make the
// service reject the note or issue it wrong run first, then every group filled into the one
// document the component is left with (the provider writes, signs and checks it at the send).
// Nothing is written to the database.

#include <QString>
#include <cstdint>

#include "nfse/emission/core/dados_prestador.h"

namespace platform::db {
class Connection;
}
namespace nfse::library {
class TFxNFSeX;
}

namespace nfse {

// The homologation DPS series of config.ini beside the program ([NFSE] SerieDPSHomologacao,
// default "900").
QString SerieDPSHomologacaoConfigurada();

class TPreparadorEmissaoNFSe {
public:
    // A missing component raises EArgumentNilException "O componente Fx NFSe nao foi
    // informado.", a missing connection "O banco de dados da NFSe nao foi informado.", a key
    // below 1 EArgumentOutOfRangeException "O numero da RPS deve ser maior que zero.".
    // AEnderecoProducaoV2 is [NFSE] EnderecoProducaoV2 (technical note 009 v1.02 in production).
    TPreparadorEmissaoNFSe(library::TFxNFSeX* AFx, platform::db::Connection* AConexao,
                           std::int32_t ARps, const TDadosPrestadorNFSe& ADadosPrestador,
                           const QString& AEnderecoProducaoV2 = QString(),
                           const QString& ASerieDPSHomologacao = SerieDPSHomologacaoConfigurada());

    // Builds the DPS; every check raises with its message and stops.
    void Preparar();

private:
    library::TFxNFSeX& FFx;
    platform::db::Connection& FConexao;
    std::int32_t FRps;
    TDadosPrestadorNFSe FDadosPrestador;
    QString FEnderecoProducaoV2;
    QString FSerieDPSHomologacao;
};

}  // namespace nfse
