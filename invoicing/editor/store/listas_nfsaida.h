#pragma once

#include <QString>
#include <QStringList>

#include <QVariant>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "invoicing/editor/core/cobranca_nfsaida.h"

// The lists of the outgoing-note editor that depend on what the note holds, each read on a
// connection of its own.
namespace invoicing {

// The natures of operation offered for a series and a type ("E" or "S"): those of the earlier
// notes of that series and type, the most recent first.
QStringList CarregarNaturezasOperacao(int serie, const QString& tipo,
                                      const QString& definicao = framework::kDefinicaoConexao);

// The company's and a client's states (upper case, trimmed); `encontrado` is false when the
// client does not exist.
struct TUFsClienteEmpresa {
    bool Encontrado = false;
    QString UFEmpresa, UFCliente;
    bool ContribuinteICMS = false;  // CLI_INDIE = "1"
    bool PessoaFisica = false;      // CLI_TPPESSOA "F", or a CPF (11 digits) as its document
};
TUFsClienteEmpresa LerUFsClienteEmpresa(int cliente,
                                        const QString& definicao = framework::kDefinicaoConexao);

// The editor's fixed lookup lists, read once when the tab is created.
enum class TListaNFSaida {
    lnUFs,
    lnVendedores,
    lnBancos,
    lnTransportadoras,
    lnFabricantesDI,
    lnExportadoresDI,
    lnLocaisDesembaraco,
    lnFinalizadoras,
    lnParcelamentos,
    lnCartoes,
    lnMensagens
};

// One entry of a list: its code and its text (a list of texts only repeats the text as code).
// An instalment plan carries its plan in `Parcelamento`.
struct TOpcaoNFSaida {
    QVariant Codigo;
    QString Texto;
    TParcelamentoNFSaida Parcelamento;
};
std::vector<TOpcaoNFSaida> CarregarListaSeletorNFSaida(
    TListaNFSaida lista, const QString& definicao = framework::kDefinicaoConexao);

// The CFOPs of a note type ("E" or "S") for the operation letter of its destination ("D"
// inside the state, "F" outside it, "E" abroad), with those of any operation ("X"); an empty
// letter lists every CFOP of the type. The text is the code and the short description.
std::vector<TOpcaoNFSaida> CarregarCFOPsOperacao(
    const QString& tipo, const QString& operacao,
    const QString& definicao = framework::kDefinicaoConexao);
// The operation letter of a destination (`NFS_DESTINO` 0, 1, 2); empty for any other value.
QString OperacaoDestinoNFSaida(const QVariant& destino);

// The cities of a state, by name (code = the IBGE code).
std::vector<TOpcaoNFSaida> CarregarCidadesUF(
    const QString& uf, const QString& definicao = framework::kDefinicaoConexao);

}  // namespace invoicing
