#pragma once
// The data side of the RPS edit tab: one RPS, new or stored, with its seven child lists in
// memory (cached tables with one change log), the lookup lists of the tab, the company's fiscal
// defaults, the draft record for the rules, the write-back of the ISS totals and of the IBS/CBS
// data, and the write of everything in one transaction that first proves nobody changed the
// stored RPS and then that what is stored equals what was edited. The connection is attached
// only while reading or writing.

#include "nfse/rps/core/gravacao_rps.h"
#include "nfse/rps/core/rascunho_rps.h"
#include "platform/db/cached_updates.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace nfse {

// The lookup lists of the edit tab.
enum class TCatalogoRPS : std::uint8_t {
    crTomadores = 0,
    crUsuarios = 1,
    crServicos = 2,
    crMunicipios = 3,
    crTributacaoNacional = 4,
    crNBS = 5,
    crClassificacoesRTC = 6,
    crPaisesExterior = 7,
    crTomadoresExterior = 8,
};

// The child lists of an RPS, in the order they are compared.
enum class TConjuntoRPS : std::uint8_t {
    Itens = 0,
    DocumentosAjuste = 1,
    UnidadesImobiliarias = 2,
    AjustesImobiliarios = 3,
    CobrancasCondominio = 4,
    DetalhesCondominio = 5,
    DescontosCondominio = 6,
};

namespace mensagens_sessao_rps {
inline const QString kIndisponivel = QStringLiteral("O RPS selecionado não está disponível.");
inline const QString kAbraUmRPS = QStringLiteral("Abra um RPS para gravar.");
inline const QString kSomenteNaoEmitido =
    QStringLiteral("A edição é permitida apenas para RPS ainda não emitido.");
inline const QString kMudouEmOutraSessao =
    QStringLiteral("O RPS mudou em outra sessão. Reabra a ficha para conferir os dados.");
inline const QString kEnvioPendente = QStringLiteral(
    "O RPS aguarda a confirmação de um envio. Use Recuperar autorização antes de alterar.");
// The stored RPS is held by another session (being saved, copied or sent elsewhere).
inline const QString kEmUsoEmOutraEstacao =
    QStringLiteral("O RPS está sendo alterado em outra estação. Aguarde e grave novamente.");
inline const QString kFalhaCache = QStringLiteral("Falha ao aplicar o cache do RPS. ");
inline const QString kChaveInvalida =
    QStringLiteral("O RPS gravado não retornou uma chave válida.");
inline const QString kDivergem =
    QStringLiteral("Os dados gravados do RPS divergem do rascunho (%1).");
inline const QString kConfiraGravacao =
    QStringLiteral("Confira a gravação do RPS antes de tentar novamente. ");
inline const QString kConfiraGravacaoAnterior =
    QStringLiteral("Confira a gravação anterior do RPS antes de tentar novamente.");
inline const QString kFalhaRollback = QStringLiteral(" Falha no rollback: ");
inline const QString kFalhaLiberarConexao = QStringLiteral(" Falha ao liberar a conexão: ");
inline const QString kConfirmadaReabra =
    QStringLiteral("Gravação confirmada. Reabra a ficha para atualizar os dados. ");
inline const QString kTomadorNaoConfirmado =
    QStringLiteral("Não foi possível confirmar os dados do tomador do RPS.");
inline const QString kTomadorDiverge =
    QStringLiteral("Os dados gravados do tomador divergem dos dados de origem.");
inline const QString kRTCNaoAplicavel =
    QStringLiteral("RTC não aplicável para competência anterior a 01/01/2026.");
inline const QString kExcluaDetalhes =
    QStringLiteral("Exclua os detalhes antes de excluir a cobranca condominial.");
inline const QString kExcluaAjustes =
    QStringLiteral("Exclua os ajustes da unidade antes de remover o imovel.");
}  // namespace mensagens_sessao_rps

class TSessaoRPSFireDAC : public IGravacaoRPS {
public:
    explicit TSessaoRPSFireDAC(const QString& ADefinicaoConexao);
    ~TSessaoRPSFireDAC() override;
    TSessaoRPSFireDAC(const TSessaoRPSFireDAC&) = delete;
    TSessaoRPSFireDAC& operator=(const TSessaoRPSFireDAC&) = delete;

    // The lookup list, read on first use or when asked to be read again (read-only rows).
    platform::db::MemoryTable& Catalogo(TCatalogoRPS ATipo, bool AAtualizar = false);

    // Opens RPS `ACodigo`, or starts a new one (code 0) with the defaults of a new RPS for the
    // user, the reference date-time and the ISS rate. An unknown code raises ERecusa.
    void Abrir(int ACodigo, int AUsuario, platform::base::TDateTime ADataReferencia,
               Currency AAliquotaISS);
    // The company's service codes into a new RPS; its CST and PIS/COFINS rates into any open
    // RPS where they are empty or zero.
    void CarregarPadroesFiscaisEmpresa();
    // EMP_ISS_ALIQUOTA of the company as its decimal value (0 when null or missing).
    Currency AliquotaISSConfigurada();

    TEntradaCalculoNFSe LerEntradaTotais() const;
    void AplicarTotais(const TResultadoCalculoNFSe& ATotais);
    TRascunhoRPS LerRascunho() const;
    // The live IBS/CBS preview: the draft, its federal own debits, the IBS/CBS data written
    // into the master; answers the calculation's message.
    QString AtualizarRTC();
    TResultadoGravacaoRPS GravarRascunho();

    // IGravacaoRPS.
    void LerRascunho(TRascunhoRPS& ARascunho) override;
    void AplicarPreparacao(const TRascunhoRPS& ARascunho,
                           const TResultadoCalculoNFSe& ATotais) override;
    void GravarRascunho(TResultadoGravacaoRPS& AResultado) override;

    // The datasets the tab binds: the master (one row, 0) and the child lists.
    platform::db::CachedTable& Mestre() { return FMestre; }
    platform::db::CachedTable& Conjunto(TConjuntoRPS AConjunto);
    // A new child row with its next number (and, for a condominium detail or a unit
    // adjustment, the charge or unit it belongs to); answers its index.
    int NovaLinha(TConjuntoRPS AConjunto, int AVinculo = 0);
    // Removes a child row; a charge with details or a unit with adjustments is refused with
    // ERecusa and stays.
    void ExcluirLinha(TConjuntoRPS AConjunto, int ALinha);
    // The number the next new row of the list gets.
    int ProximoNumero(TConjuntoRPS AConjunto) const;
    // Whether a write of this session ended undetermined (every later write is refused
    // until the RPS is opened again).
    bool ConfirmacaoIndeterminada() const { return FConfirmacaoIndeterminada; }

private:
    void ExecutarGravacao(TResultadoGravacaoRPS& AResultado);
    QString AplicarRTC(const TRascunhoRPS& ARascunho);
    void ConfirmarTomador(int ACodigo);
    // The first difference between the stored RPS and the given master and lists; empty
    // when equal.
    QString ConferirGravado(int ACodigo, const platform::db::CachedTable& AMestre, bool AComLock,
                            const std::array<const platform::db::CachedTable*, 7>& AConjuntos);
    void Desconectar();

    std::unique_ptr<platform::db::Connection> FConexao;
    platform::db::CachedTable FMestre;
    std::array<platform::db::CachedTable, 7> FConjuntos;
    platform::db::CachedTable FMestreOriginal;
    std::array<platform::db::CachedTable, 7> FConjuntosOriginais;
    std::array<std::unique_ptr<platform::db::MemoryTable>, 9> FCatalogos;
    std::array<int, 7> FProximos{};
    QString FErroCache;
    int FCodigoOriginal = 0;
    bool FConfirmacaoIndeterminada = false;
    bool FAberto = false;
};

std::unique_ptr<TSessaoRPSFireDAC> CriarSessaoRPS(const QString& ADefinicaoConexao);

// A step run right before each commit of a session's write (none by default): the tests cut
// the server link there.
void DefinirAntesDeConfirmarSessaoRPS(std::function<void()> APasso);

}  // namespace nfse
