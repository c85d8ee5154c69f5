#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/erro.h"
#include "platform/db/errors.h"

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

// The numbering of outgoing notes, the save guard and the services of the note list. Each
// service opens its own connection on the definition given ("DtmConn_Firebird" by default) and
// writes in one "nowait" transaction: a refusal rolls back and raises platform::db::DbError
// with the system's text; a commit whose outcome is lost raises EGravacaoNFSaidaIndeterminada.
namespace invoicing {

// The outcome of a write is unknown: its text always asks to check before repeating.
class EGravacaoNFSaidaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// ---- numbering ----

// The next number of the series in that year inside the caller's transaction (the company row
// stays locked until it ends): above the company's last issued number in the company's own
// series (also when equal with `avancar`), past the inutilised ranges. Another workstation
// numbering at the same time refuses at once with "Outra estação está gravando uma nota
// fiscal. Aguarde e tente novamente." when the transaction does not wait.
int ObterNumeroNFSaida(platform::db::Connection& conexao, int serie, int ano, bool avancar);
int ProximoNumeroNFSaida(platform::db::Connection& conexao, int serie, int ano);
// Raises the company's last issued number to just below the next free number of its own series
// (the current year), before a copy; other series leave it alone.
void AjustarUltimaNFeEmitida(platform::db::Connection& conexao, int serie);
// After a send: the company's last issued number becomes the highest note of its own series.
void AtualizarUltimaNFeEmitida(int serie, const QString& definicao = framework::kDefinicaoConexao);

// ---- save guard ----

class IRepositorioGravacaoNFSaida {
public:
    virtual ~IRepositorioGravacaoNFSaida() = default;
    // Saves the note in one transaction; returns the number it confirmed.
    virtual int Gravar() = 0;
};

// Confirms at most one save: a save running, an unknown outcome or a confirmed number refuse
// the next one with "Confira a situação da nota antes de repetir a gravação.".
class TGravacaoNFSaida {
public:
    explicit TGravacaoNFSaida(std::shared_ptr<IRepositorioGravacaoNFSaida> repositorio);
    int Gravar();

private:
    std::shared_ptr<IRepositorioGravacaoNFSaida> FRepositorio;
    bool FGravando = false;
    bool FIndeterminada = false;
    int FNumeroConfirmado = 0;
};

// ---- reads ----

struct TFiltroManutencaoNFSaida {
    int Numero = 0;
    int Cliente = 0;
    QDateTime Inicio, Fim;
};

// The notes of the filter (a note whose client row is missing is not listed), newest number
// first, with TEM_XML and CORRECOES computed without reading the XML, and CHAVE_LISTA (series
// and number in one value) to keep a row across loads.
void CarregarNotasSaida(platform::db::MemoryTable& tabela, const TFiltroManutencaoNFSaida& filtro,
                        const QString& definicao = framework::kDefinicaoConexao);
// The last row of the batches read so far (Numero 0: none yet).
struct TMarcoListaNFSaida {
    int Numero = 0, Serie = 0;
};
inline constexpr int kLoteListaNFSaida = 500;
// The next `limite` notes of the list after `marco`, which moves to the last one read; true
// when more may follow.
bool CarregarLoteNotasSaida(platform::db::MemoryTable& lote, const TFiltroManutencaoNFSaida& filtro,
                            int limite, TMarcoListaNFSaida& marco,
                            const QString& definicao = framework::kDefinicaoConexao);
void CarregarEventosNFSaida(platform::db::MemoryTable& tabela, int serie, int numero,
                            const QString& definicao = framework::kDefinicaoConexao);
void LerXMLNFSaida(int serie, int numero, QString& xml,
                   const QString& definicao = framework::kDefinicaoConexao);
void LerHabilitacaoNFe(bool& configurada, bool& emiteNFe,
                       const QString& definicao = framework::kDefinicaoConexao);
void CarregarInutilizacoes(platform::db::MemoryTable& tabela, int ano,
                           const QString& definicao = framework::kDefinicaoConexao);

// ---- writes ----

struct TAutorizacaoXMLNFSaida {
    int Serie = 0, Numero = 0, Status = 0;
    QString Chave, CNPJEmitente, Protocolo, Motivo;
    QDateTime RecebidoEm;
};

// The closing of an open note run inside the transaction that links its authorised XML
// (stock, cash book and receivables, as an authorisation found by the query closes it).
using TFecharNFSaidaVinculada = std::function<void(platform::db::Connection&)>;

// Links the authorised XML of a file to the note while it is still in `situacaoEsperada`, which
// must be open ("A") or issued ("E"): an open note is closed by `fechar` in the same
// transaction, so a note authorised from a file moves its stock and bills like any other; a
// cancelled or denied note is never turned back into an issued one.
void VincularXMLAutorizado(int serie, int numero, const QString& situacaoEsperada,
                           const QByteArray& xml, const TAutorizacaoXMLNFSaida& autorizacao,
                           const QString& definicao = framework::kDefinicaoConexao,
                           const TFecharNFSaidaVinculada& fechar = {});
// A copy of the note as a new open note; returns its number.
int ClonarNFSaida(int serie, int numero, const QString& definicao = framework::kDefinicaoConexao);
// Deletes an open note without protocol and releases the document it was made from.
void ExcluirNFSaida(int serie, int numero, const QString& definicao = framework::kDefinicaoConexao);
void GravarInutilizacaoNFe(int ano, int numeroInicial, int numeroFinal, const QDateTime& recebidoEm,
                           const QString& protocolo, const QString& justificativa, int serie,
                           const QString& definicao = framework::kDefinicaoConexao);

// Test hook: runs right before each service's commit (to cut the link in tests).
void DefinirAntesDeConfirmarNFSaida(std::function<void()> passo);

// Runs Escrever in one "nowait" transaction on a connection of its own: a failure before the
// commit rolls back and goes on (a row held by another workstation's writer as
// TextoBloqueio when one is given); a failure of the commit raises
// EGravacaoNFSaidaIndeterminada with TextoIndeterminado (its %1 takes the database's message).
// The step AntesDeConfirmar() holds when the writes are done runs just before the commit.
void EmTransacaoNFSaida(const QString& Definicao, const QString& TextoIndeterminado,
                        const std::function<void(platform::db::Connection&)>& Escrever,
                        std::function<void()>& (*AntesDeConfirmar)(),
                        const QString& TextoBloqueio = QString());

}  // namespace invoicing
