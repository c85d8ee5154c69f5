/*
 * Builds the outgoing NF-e emission flow by joining a table of database callbacks, a session
 * factory and a cancellation transmitter. The table forwards each step of the flow to a store
 * routine and adds the connection definition, which the flow itself does not pass. Composing does
 * no emission work: modules and NF-e components are created only when the flow calls the factory
 * or the transmitter. One definition name runs through the table, the cancellation check and the
 * sessions, so all of them work on the same database.
 */
#include "invoicing/emission/store/composicao_emissao_nfsaida.h"

#include "invoicing/emission/core/sessao_emissao_nfsaida.h"
#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/notes/store/regras_fiscais_nfsaida.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/store/servicos_nfsaida.h"

namespace invoicing {

// Each callback captures `d` by value because the registry outlives this call, and a captured
// reference would dangle. Several routines take their arguments in another order than the callback
// does, often among neighbouring strings, where a swap would still compile.
TRegistroEmissaoNFSaida RegistroEmissaoNFSaida(const QString& d) {
    TRegistroEmissaoNFSaida r;
    r.Consultas.VerificarDisponibilidade = [d](const TIdentidadeNFSaida& n) {
        // Availability comes first: if it throws, the fiscal rules are not evaluated and the
        // caller gets the availability error.
        VerificarDisponibilidadeEnvio(n, d);
        ValidarRegrasFiscaisNotaGravada(n, d);
    };
    r.Consultas.LerPreCondicoes = [d](const TIdentidadeNFSaida& n, TPreCondicoesEmissaoNFSaida& p) {
        LerPreCondicoesEmissao(n, p, d);
    };
    r.Consultas.ExigeEstoque = [d] { return ExigeEstoqueEmissao(d); };
    r.Consultas.ValidarEstoque = [d](const TIdentidadeNFSaida& n) { ValidarEstoqueNFSaida(n, d); };
    r.Consultas.LerXML = [d](const TIdentidadeNFSaida& n, QString& xml) {
        LerXMLNFSaida(n.Serie, n.Numero, xml, d);
    };
    r.Consultas.LerDocumentoEmitente = [d](QString& documento) {
        LerDocumentoEmitente(documento, d);
    };
    r.Gravacao.GuardarXMLRecuperado = [d](const TIdentidadeNFSaida& n, const QString& chave,
                                          const QByteArray& xml) {
        AtualizarXMLNFSaida(n, chave, xml, d);
    };
    r.Gravacao.GravarRetorno = [d](const TIdentidadeNFSaida& n, const QString& lote,
                                   const QString& motivo, int status, int codigoNumerico,
                                   const QString& xml, const QDateTime& recebidoEm,
                                   const QString& protocolo, const QString& chave) {
        // `chave` arrives last but goes in right after `lote`, ahead of `motivo`. All three are
        // strings, so only the position tells them apart.
        GravarRetornoNFSaida(n, lote, chave, motivo, status, codigoNumerico, xml, recebidoEm,
                             protocolo, d);
    };
    r.Gravacao.GravarAutorizacao = [d](const TAutorizacaoNFSaida& a, const QString& usuario,
                                       const QString& terminal) {
        GravarAutorizacaoNFSaida(a, usuario, terminal, d);
    };
    r.Gravacao.RegistrarDenegacao = [d](const TIdentidadeNFSaida& n) {
        RegistrarDenegacaoNFSaida(n, d);
    };
    r.Gravacao.RegistrarCancelamento = [d](const TIdentidadeNFSaida& n, const QString& usuario,
                                           const QString& terminal, const QString& protocolo,
                                           const QDateTime& recebidoEm, const QString& xml,
                                           std::optional<platform::base::Currency> valor,
                                           const TRetornoCancelamentoNFSaida& e) {
        // The tail is reversed here: the callback receives protocol, date, XML, and the routine
        // takes XML, date, protocol.
        RegistrarCancelamentoNFSaida(n, usuario, terminal, e, valor, xml, recebidoEm, protocolo, d);
    };
    r.Gravacao.RegistrarEvento =
        [d](const TIdentidadeNFSaida& n, const QString& tipo, const QString& xml,
            const QString& observacao, const QString& motivo, int status, const QString& protocolo,
            const QDateTime& dataProtocolo, const QString& lote, const QDateTime& dataEvento,
            int sequencia, const QString& descricao) {
            // `descricao` moves from last place to just after `tipo`, which shifts every string
            // that follows.
            RegistrarEventoNFSaida(n, tipo, descricao, xml, observacao, motivo, status, protocolo,
                                   dataProtocolo, lote, dataEvento, sequencia, d);
        };
    r.Lotes.RegistrarRejeicao = [d](const TIdentidadeNFSaida& n, const QString& lote,
                                    const QString& motivo, int status) {
        // Unlike its neighbours, this step hands the routine's result back to the flow.
        return RegistrarRejeicaoLote(n, lote, status, motivo, d);
    };
    r.Lotes.LerLotePendente = [d](const TIdentidadeNFSaida& n, int status, const QString& chave,
                                  QString& lote) {
        LerLotePendenteNFSaida(n, status, chave, lote, d);
    };
    r.Lotes.ReenviarLotePendente = [d](const TIdentidadeNFSaida& n, const QString& chave,
                                       const QString& lote, TRespostaTransmissaoNFSaida& resposta,
                                       bool& gravou, const TTransmitirXMLNFSaida& transmitir) {
        // The routine receives `transmitir` itself, so the sending is done from within it.
        // `resposta` and `gravou` are references that carry the outcome back.
        ReenviarLotePendenteNFSaida(n, chave, lote, resposta, gravou, transmitir, d);
    };
    r.Lotes.AtualizarNumeracao = [d](int serie) { AtualizarUltimaNFeEmitida(serie, d); };
    return r;
}

std::shared_ptr<IFluxoEmissaoNFSaida> ComporEmissaoNFSaida(
    TCriarSessaoEmissaoNFSaida criarSessao, TTransmitirCancelamentoNFSaida transmitirCancelamento,
    const QString& definicao) {
    // Wraps the given transmitter so that every cancellation sent through this flow passes the
    // billing check, whichever overload composed it.
    TTransmitirCancelamentoNFSaida transmitir =
        [definicao, transmitirCancelamento](
            const TSolicitacaoCancelamentoNFSaida& s, const QString& documento, std::int64_t lote,
            const QDateTime& data, TRespostaCancelamentoNFSaida& resposta) {
            // No result is tested, so only an exception from this call keeps the transmission
            // below from running.
            ValidarCancelamentoFaturamento(s.Nota, definicao);
            transmitirCancelamento(s, documento, lote, data, resposta);
        };
    return CriarFluxoEmissaoNFSaida(std::move(criarSessao), RegistroEmissaoNFSaida(definicao),
                                    std::move(transmitir));
}

TCriarSessaoEmissaoNFSaida CriarSessaoFiscal(std::function<void(const QString&)> aoProgresso,
                                             const QString& definicao) {
    // Every call yields a new module, so two operations share no component state.
    return [aoProgresso, definicao]() -> std::shared_ptr<ISessaoEmissaoNFSaida> {
        // Freed with the session, also when the configuration fails.
        auto modulo = std::make_shared<TNFEletronica>(definicao);
        // Set before configuring, so the handler is already in place while `ConfigurarNFe` runs.
        modulo->AoProgresso = aoProgresso;
        modulo->ConfigurarNFe();
        // The filler borrows the module through a plain pointer and must not run after the
        // session, which receives the owning `modulo`, is gone.
        TNFEletronica* m = modulo.get();
        return CriarSessaoEmissaoNFSaida(modulo->FxNFe, modulo, [m](const TIdentidadeNFSaida& n) {
            // Number comes before series, the opposite of `LerXMLNFSaida`: note 123 of series 1
            // becomes (123, 1, true).
            m->PreencherNotaFiscal(n.Numero, n.Serie, true);
        });
    };
}

std::shared_ptr<IFluxoEmissaoNFSaida> ComporEmissaoNFSaida(
    std::function<void(const QString&)> aoProgresso, const QString& definicao) {
    return ComporEmissaoNFSaida(
        CriarSessaoFiscal(aoProgresso, definicao),
        [aoProgresso, definicao](const TSolicitacaoCancelamentoNFSaida& s, const QString& documento,
                                 std::int64_t lote, const QDateTime& data,
                                 TRespostaCancelamentoNFSaida& resposta) {
            // Lives for one cancellation and is destroyed on return or exception, so whatever the
            // flow needs afterwards must be in `resposta`.
            const std::unique_ptr<TSessaoNFeFx> sessao = TSessaoNFeFx::CriarConfigurada(definicao);
            sessao->AoProgresso = aoProgresso;
            TransmitirCancelamentoNFe(sessao->FxNFe, s, documento, data, lote, resposta);
        },
        definicao);
}

}  // namespace invoicing
