#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "transport/ciot/operacao/core/gravacao_ciot.h"

// The database side of CIOT operations: one operation read whole, a new draft prepared from an
// open road manifest, the lists of the CIOT screens, the lookups that fill declaration fields,
// and the save of a draft under a revision check in one transaction. No state between calls:
// each operation opens its own connection on the definition and frees it, also on failure.
// Refusals of the save are platform::base::ERecusa, the others platform::db::DbError, with the
// system's texts; a lost commit answer is EGravacaoCIOTIndeterminada.

namespace transport {

class TRepositorioCIOT : public IConsultaDadosTransporteCIOT,
                         public IConsultaOperacaoCIOT,
                         public IGravacaoRascunhoCIOT {
public:
    explicit TRepositorioCIOT(const QString& definicao);

    TContatoFavorecidoCIOT BuscarContatoFavorecido(const QString& documento) override;
    QString BuscarRNTRCContratado(const QString& documento, const QString& placa) override;

    TRascunhoCIOT Buscar(std::int64_t id) override;
    TRascunhoCIOT PrepararDoMDFe(int numero, int serie) override;
    bool TemTentativaPendente(std::int64_t id) override;
    QList<TManifestoVinculadoCIOT> ManifestosVinculados(std::int64_t id) override;

    TRascunhoCIOTGravado Gravar(const TRascunhoCIOT& dados, int usuario) override;

    // The screens' lists, with the columns they bind to.
    TResumoHistoricoCIOT CarregarHistorico(std::int64_t id, platform::db::MemoryTable& eventos,
                                           platform::db::MemoryTable& manifestos);
    void Listar(platform::db::MemoryTable& cache);
    void ListarConfiguracoes(platform::db::MemoryTable& cache);
    void ListarMunicipios(platform::db::MemoryTable& cache);

    const QString& Definicao() const { return definicao_; }

private:
    QString definicao_;
};

// Reads one operation on the given connection (the caller's transaction, when one is open).
TRascunhoCIOT BuscarOperacaoCIOT(platform::db::Connection& conexao, std::int64_t id);
// Senders and recipients of the transported documents from their stored authorised XML;
// a document whose XML is missing, ambiguous or does not read keeps its parties.
void CompletarPartesDocumentosCIOT(platform::db::Connection& conexao,
                                   QList<TDocumentoViagemCIOT>& documentos);
// The operation of company 1 in progress (draft or confirmed) for the manifest, by origin or by
// a managed link: 0 for none; two raise the database error.
std::int64_t OperacaoCIOTEmAndamento(platform::db::Connection& conexao, int numero, int serie);

// Tests: runs right before the commit of a draft save (a relay is armed there to lose the
// commit's answer); empty by default.
void DefinirAntesDeConfirmarGravacaoCIOT(std::function<void()> antes);

}  // namespace transport
